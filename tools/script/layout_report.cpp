/*
 * Writes the layout log of the last frame as one JSON object, viewport size first and then the
 * boxes in log order, with JsonWriter placing the commas.
 */
#include "tools/script/layout_report.h"

#include "render/layout_log.h"
#include "tools/script/json_writer.h"

void WriteLayout(FILE* out) {
  JsonWriter json(out);
  json.BeginObject();
  json.Key("width");
  json.Integer(LayoutViewportWidth());
  json.Key("height");
  json.Integer(LayoutViewportHeight());
  json.Key("boxes");
  json.BeginList();
  for (int32_t i = 0; i < LayoutBoxCount(); ++i) {
    const LayoutBox& box = LayoutBoxAt(i);
    json.BeginObject();
    json.Key("kind");
    json.Text(LayoutKindName(box.kind));
    json.Key("label");
    json.Text(box.label);
    json.Key("box");
    json.BeginList();
    // Readers tell the four edges apart by position alone, so their order must stay.
    json.Number(box.left);
    json.Number(box.top);
    json.Number(box.right);
    json.Number(box.bottom);
    json.EndList();
    json.EndObject();
  }
  json.EndList();
  json.EndObject();
  json.EndLine();
}
