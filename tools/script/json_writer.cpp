/*
 * Writes JSON tokens straight to the stream, keeping only the nesting depth and the comma state.
 * Values and opening brackets pass through BeforeValue, which decides whether a comma is due at
 * the current depth. Nesting is not checked, so the caller must pair each Begin with its End and
 * put a Key before each value in an object.
 */
#include "tools/script/json_writer.h"

#include <cmath>

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

}  // namespace

// In the list [1,2] the first value finds the flag clear and only sets it; the second finds it set
// and writes the comma.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (needsComma_[depth_]) fputc(',', out_);
  needsComma_[depth_] = true;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  fputc('{', out_);
  if (depth_ < kMaxDepth) ++depth_;
  // Clears what an earlier sibling at this depth left behind, or the first item would get a comma.
  needsComma_[depth_] = false;
}

void JsonWriter::EndObject() {
  fputc('}', out_);
  if (depth_ > 0) --depth_;
}

void JsonWriter::BeginList() {
  BeforeValue();
  fputc('[', out_);
  if (depth_ < kMaxDepth) ++depth_;
  needsComma_[depth_] = false;
}

void JsonWriter::EndList() {
  fputc(']', out_);
  if (depth_ > 0) --depth_;
}

void JsonWriter::Key(const char* name) {
  Text(name);
  fputc(':', out_);
  // Set after Text, whose own BeforeValue call would otherwise use it up.
  afterKey_ = true;
}

void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  // Nine significant digits bring back any float exactly, but not every double.
  fprintf(out_, "%.9g", value);
}

void JsonWriter::Integer(int64_t value) {
  BeforeValue();
  fprintf(out_, "%lld", static_cast<long long>(value));
}

void JsonWriter::Flag(bool value) {
  BeforeValue();
  fputs(value ? "true" : "false", out_);
}

void JsonWriter::Null() {
  BeforeValue();
  fputs("null", out_);
}

// Control characters and bytes outside ASCII come out as \u escapes of their byte
// value, so the line is always valid JSON whatever the game's texts hold.
void JsonWriter::Text(const char* text) {
  BeforeValue();
  fputc('"', out_);
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c) {
    switch (*c) {
      case '"': fputs("\\\"", out_); break;
      case '\\': fputs("\\\\", out_); break;
      case '\n': fputs("\\n", out_); break;
      case '\r': fputs("\\r", out_); break;
      case '\t': fputs("\\t", out_); break;
      default:
        if (*c < kFirstPrintable || *c >= kDelete) {
          fprintf(out_, "\\u%04x", *c);
        } else {
          fputc(*c, out_);
        }
        break;
    }
  }
  fputc('"', out_);
}

void JsonWriter::EndLine() {
  fputc('\n', out_);
  fflush(out_);
}
