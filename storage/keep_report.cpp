// Building and printing the report of a load or a save.

#include "storage/keep_report.h"

#include <cstdarg>
#include <cstring>

void AddToReport(KeepReport& report, const char* format, ...) {
  size_t used = strnlen(report.message, sizeof report.message);
  if (used + 1 >= sizeof report.message) return;
  if (used > 0) {
    std::snprintf(report.message + used, sizeof report.message - used, "; ");
    used = strnlen(report.message, sizeof report.message);
  }
  va_list args;
  va_start(args, format);
  // A message too long for its buffer is cut: it is only read by the player.
  std::vsnprintf(report.message + used, sizeof report.message - used, format, args);
  va_end(args);
}

void PrintKeepReport(const KeepReport& report, FILE* stream) {
  if (report.message[0] != '\0') std::fprintf(stream, "vorplen: %s\n", report.message);
}
