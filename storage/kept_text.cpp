// The lines, header and end line that every kept file shares.

#include "storage/kept_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace kept_text_detail {

// Splits a buffer into lines, judges the header line, keeps the tally of damage, and builds the
// same text form for writing. Reading works on spans that point into the caller's buffer, so
// nothing is copied and the buffer must outlive them. Writing goes through StartKeptText,
// AppendLine and FinishKeptText in that order, with overflow remembered in the writer.
const char* const kCarriageReturn = "line ends in a carriage return";
const char* const kCutShort = "cut short in the middle of a line";
const char* const kNoEndLine = "cut short: no end line";
const char* const kAfterEnd = "text after the end line";

const char* const kGameWord = "vorplen";

namespace {

constexpr size_t kLongestHeader = 64;
const char* const kNotOurs = "not a file of this game";
const char* const kOtherVersion = "written in a version of the file this game does not read";

// Takes "WORD " from the front of `span`.
bool TakeWord(TextSpan& span, const char* word) {
  size_t length = std::strlen(word);
  // The span must be longer than the word, so that reading the character after it stays inside the
  // span. A failed match leaves the span unchanged.
  if (span.length <= length || std::memcmp(span.text, word, length) != 0 ||
      span.text[length] != ' ') {
    return false;
  }
  span.text += length + 1;
  span.length -= length + 1;
  return true;
}

bool AllDigits(TextSpan span) {
  if (span.length == 0) return false;
  for (size_t i = 0; i < span.length; ++i) {
    if (span.text[i] < '0' || span.text[i] > '9') return false;
  }
  return true;
}

}  // namespace

bool NextLine(const char* bytes, size_t size, size_t& offset, Line& line) {
  if (offset >= size) return false;
  const char* start = bytes + offset;
  size_t left = size - offset;
  const void* feed = std::memchr(start, '\n', left);
  size_t length =
      feed != nullptr ? static_cast<size_t>(static_cast<const char*>(feed) - start) : left;
  line.complete = feed != nullptr;
  // The offset moves on before the carriage return is trimmed, so it always passes the whole line.
  // For "ab\r\ncd" the first call gives "ab" with `carriageReturn` set and offset 4, the second
  // gives "cd" as incomplete with offset 6, and the third returns false.
  offset += line.complete ? length + 1 : length;
  line.carriageReturn = line.complete && length > 0 && start[length - 1] == '\r';
  if (line.carriageReturn) length -= 1;
  line.span = TextSpan{start, length};
  return true;
}

HeaderReading ReadHeader(TextSpan line, const KeptTextKind& kind) {
  char ours[kLongestHeader];
  std::snprintf(ours, sizeof ours, "%s %s %d", kGameWord, kind.kind,
                static_cast<int>(kind.version));
  if (SpanIs(line, ours)) return HeaderReading::Ours;
  // Reached only when the line is not exactly ours. If this game reads version 1, "vorplen scores
  // 2" is another version, while "vorplen scores x" is damaged. `line` is a copy, so the words
  // taken here stay in the caller's span.
  if (TakeWord(line, kGameWord) && TakeWord(line, kind.kind) && AllDigits(line)) {
    return HeaderReading::OtherVersion;
  }
  return HeaderReading::Damaged;
}

const char* HeaderReason(HeaderReading reading) {
  return reading == HeaderReading::OtherVersion ? kOtherVersion : kNotOurs;
}

}  // namespace kept_text_detail

bool SpanIs(TextSpan span, const char* word) {
  size_t length = std::strlen(word);
  return span.length == length && std::memcmp(span.text, word, length) == 0;
}

void NoteDamage(Damage& damage, int32_t line, const char* reason) {
  // Only the first problem keeps its line and reason; later ones just raise the count.
  if (damage.problems == 0) {
    damage.firstLine = line;
    damage.firstReason = reason;
  }
  damage.problems += 1;
}

void AddDamage(Damage& damage, const Damage& more) {
  if (more.problems == 0) return;
  if (damage.problems == 0) {
    damage.firstLine = more.firstLine;
    damage.firstReason = more.firstReason;
  }
  damage.problems += more.problems;
}

KeptTextWriter StartKeptText(char* out, size_t capacity, const KeptTextKind& kind) {
  KeptTextWriter writer{out, capacity, 0, false};
  AppendLine(writer, "%s %s %d", kept_text_detail::kGameWord, kind.kind,
             static_cast<int>(kind.version));
  return writer;
}

void AppendLine(KeptTextWriter& writer, const char* format, ...) {
  // Overflow sticks: later lines are dropped too, so a single check in FinishKeptText covers the
  // whole text.
  if (writer.overflowed) return;
  size_t room = writer.capacity - writer.size;
  va_list args;
  va_start(args, format);
  int length = std::vsnprintf(writer.out + writer.size, room, format, args);
  va_end(args);
  // The line and its feed must both fit.
  if (length < 0 || static_cast<size_t>(length) + 1 > room) {
    writer.overflowed = true;
    return;
  }
  writer.size += static_cast<size_t>(length);
  writer.out[writer.size] = '\n';
  writer.size += 1;
}

bool FinishKeptText(KeptTextWriter& writer) {
  AppendLine(writer, "end");
  return !writer.overflowed;
}
