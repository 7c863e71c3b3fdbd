#pragma once
// The text form every kept file shares: a first line naming the kind of file and its
// version ("vorplen scores 1"), one entry a line, and a last line "end", each line
// ended by a line feed. A file that lacks its end line was cut short.
//
// The reader walks a byte buffer of any content and never reads past it; what it
// cannot read it notes as damage, and it goes on with the next line.

#include <cstddef>
#include <cstdint>

constexpr size_t kKeptFileCapacity = 4096;  // the longest kept file read or written

// A span of the buffer being read: not zero-terminated.
struct TextSpan {
  const char* text;
  size_t length;
};

bool SpanIs(TextSpan span, const char* word);

// What was wrong with a file: its first problem and how many there were.
struct Damage {
  int32_t problems;         // 0: the file is whole
  int32_t firstLine;        // the line of the first problem, from 1; 0 for the whole file
  const char* firstReason;  // a static text, e.g. "name longer than 32 characters"
};

void NoteDamage(Damage& damage, int32_t line, const char* reason);
// Adds the problems of `more` after those already noted.
void AddDamage(Damage& damage, const Damage& more);

// The first line of a kind of kept file.
struct KeptTextKind {
  const char* kind;  // "scores", "settings"
  int32_t version;   // the only version this game reads and writes
};

// How a reading of the header went: a wrong version means the body is not ours to read.
enum class HeaderReading { Ours, Damaged, OtherVersion };

// Walks the lines of a kept file. `readEntry(line, lineNumber)` is called for each entry
// line between the header and the end line and returns null when it took the line, or
// the reason it could not. Line-level damage (a carriage return before the line feed, a
// line without its feed, text after the end line, a missing end line) is noted here.
template <typename ReadEntry>
void ReadKeptText(const char* bytes, size_t size, const KeptTextKind& kind, Damage& damage,
                  ReadEntry&& readEntry);

// Appends a kept file's text to a fixed buffer; `overflowed` tells that it did not fit.
struct KeptTextWriter {
  char* out;
  size_t capacity;
  size_t size;
  bool overflowed;
};

KeptTextWriter StartKeptText(char* out, size_t capacity, const KeptTextKind& kind);
void AppendLine(KeptTextWriter& writer, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Adds the end line; false when the text did not fit.
bool FinishKeptText(KeptTextWriter& writer);

// ---- the line walk, shared by every kind of file

namespace kept_text_detail {

extern const char* const kGameWord;  // the first word of every kept file
extern const char* const kCarriageReturn;
extern const char* const kCutShort;
extern const char* const kNoEndLine;
extern const char* const kAfterEnd;

// One line of the buffer; `complete` is false for a last line without its line feed.
struct Line {
  TextSpan span;
  bool complete;
  bool carriageReturn;  // a CR stood before the line feed (not part of span)
};

// Takes the next line at `offset`; false at the end of the buffer.
bool NextLine(const char* bytes, size_t size, size_t& offset, Line& line);

HeaderReading ReadHeader(TextSpan line, const KeptTextKind& kind);
const char* HeaderReason(HeaderReading reading);

}  // namespace kept_text_detail

template <typename ReadEntry>
void ReadKeptText(const char* bytes, size_t size, const KeptTextKind& kind, Damage& damage,
                  ReadEntry&& readEntry) {
  using namespace kept_text_detail;
  size_t offset = 0;
  int32_t lineNumber = 0;
  bool ended = false;
  Line line;
  while (NextLine(bytes, size, offset, line)) {
    lineNumber += 1;
    if (!line.complete) {
      // A last line without its line feed is a fragment of what was there.
      NoteDamage(damage, lineNumber, kCutShort);
      return;
    }
    if (line.carriageReturn) NoteDamage(damage, lineNumber, kCarriageReturn);
    if (lineNumber == 1) {
      HeaderReading header = ReadHeader(line.span, kind);
      if (header != HeaderReading::Ours) NoteDamage(damage, lineNumber, HeaderReason(header));
      if (header == HeaderReading::OtherVersion) return;
      continue;
    }
    if (ended) {
      NoteDamage(damage, lineNumber, kAfterEnd);
      return;
    }
    if (SpanIs(line.span, "end")) {
      ended = true;
      continue;
    }
    const char* reason = readEntry(line.span, lineNumber);
    if (reason != nullptr) NoteDamage(damage, lineNumber, reason);
  }
  if (!ended) NoteDamage(damage, lineNumber + 1, kNoEndLine);
}
