// assetgen: makes every image and sound of the game, deterministically.
//   assetgen <data dir> <docs dir> [font file]
// Writes the ten PNG_*.png images, data/glyph_table.inc, the 26 SND_*.ogg sounds, the
// desktop icons data/icons/vorplen-<size>.png and the contact sheet docs/art.png.

#include <cstdio>
#include <string>

#include "tools/assetgen/art.h"
#include "tools/assetgen/contact_sheet.h"
#include "tools/assetgen/synth.h"

namespace {

// What one image needs to be made. The name is both the file name, without ".png", and the label
// in the progress output.
struct ImageRow {
  const char* name;
  int width, height;
  PngLayout layout;
};

// Makes a fresh canvas of the row's size, lets draw fill it and stores it in the row's layout.
// This overload takes the drawings that need no lettering.
bool WriteImage(const std::string& dir, const ImageRow& row, void (*draw)(Canvas&)) {
  Canvas canvas(row.width, row.height);
  draw(canvas);
  const bool ok = WriteCanvasPng(dir + "/" + row.name + ".png", canvas, row.layout);
  if (ok) std::printf("%-18s %4d x %-4d\n", row.name, row.width, row.height);
  return ok;
}

bool WriteImage(const std::string& dir, const ImageRow& row, const GameFont& font,
                void (*draw)(Canvas&, const GameFont&)) {
  Canvas canvas(row.width, row.height);
  draw(canvas, font);
  const bool ok = WriteCanvasPng(dir + "/" + row.name + ".png", canvas, row.layout);
  if (ok) std::printf("%-18s %4d x %-4d\n", row.name, row.width, row.height);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <data dir> <docs dir> [font file]\n", argv[0]);
    return 2;
  }
  const std::string data = argv[1];
  const std::string docs = argv[2];
  // A font named on the command line wins over VORPLEN_FONT_FILE.
  const std::string fontFile = argc > 3 ? argv[3] : VORPLEN_FONT_FILE;

  GameFont font;
  // Stops before anything is written, since several drawings and the font sheet depend on the
  // font.
  if (!font.Open(fontFile)) return 1;

  // The &= operator does not short-circuit, so each step below runs even after an earlier one
  // failed, and a single failure still makes the exit code 1.
  bool ok = true;
  ok &= WriteImage(data, {"PNG_LOGO", 512, 128, PngLayout::GreyAlpha}, font, DrawLogo);
  ok &= WriteImage(data, {"PNG_COMPANY", 512, 64, PngLayout::Rgba}, font, DrawCompany);
  ok &= WriteImage(data, {"PNG_SPRITES32", 1024, 256, PngLayout::Rgba}, font, DrawSprites32);
  // Sheet widths needn't be multiples of the cell: 21 cells of 48 take 1008 of the 1024 pixels.
  // WriteContactSheet has its height worked out from these sizes.
  ok &= WriteImage(data, {"PNG_SPRITES48", 1024, 512, PngLayout::Rgba}, font, DrawSprites48);
  ok &= WriteImage(data, {"PNG_SPRITES64", 1024, 64, PngLayout::Rgba}, DrawSprites64);
  ok &= WriteImage(data, {"PNG_TEAPOTS", 1024, 256, PngLayout::Rgba}, DrawTeapots);
  ok &= WriteImage(data, {"PNG_SCORENUMBERS", 64, 1024, PngLayout::Rgba}, font, DrawScoreNumbers);
  ok &= WriteImage(data, {"PNG_RADAR", 128, 128, PngLayout::GreyAlpha}, DrawRadar);
  ok &= WriteImage(data, {"PNG_CLOUDS", 512, 256, PngLayout::Rgb}, DrawClouds);
  ok &= WriteFontSheet(font, data + "/PNG_COMIC52.png", data + "/glyph_table.inc");
  if (ok) std::printf("%-18s  256 x 512 and glyph_table.inc\n", "PNG_COMIC52");
  ok &= WriteAllSounds(data);
  ok &= WriteIcons(data + "/icons");
  // Has to stay after the image steps, because it reads their PNG files back from the data
  // directory.
  ok &= WriteContactSheet(font, data, docs + "/art.png");
  if (!ok) {
    std::fprintf(stderr, "assetgen: some files were not written\n");
    return 1;
  }
  return 0;
}
