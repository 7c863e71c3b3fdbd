// Finding the base directories and making the game's folders in them.

#include "storage/places.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr mode_t kPrivateFolderMode = 0700;

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// Writes a formatted path into `out`, or leaves it empty when it does not fit.
template <typename... Parts>
bool FormatPath(PathText& out, const char* format, Parts... parts) {
  int length = std::snprintf(out.text, sizeof out.text, format, parts...);
  if (length < 0 || static_cast<size_t>(length) >= sizeof out.text) {
    out.text[0] = '\0';
    return false;
  }
  return true;
}

}  // namespace

StoragePlace PlaceFrom(const PlaceRule& rule, const char* variableValue, const char* homeValue) {
  StoragePlace place{};
  if (IsAbsolute(variableValue)) {
    place.known = FormatPath(place.folder, "%s/%s", variableValue, kGameFolder);
  } else if (IsAbsolute(homeValue)) {
    place.known = FormatPath(place.folder, "%s/%s/%s", homeValue, rule.underHome, kGameFolder);
  }
  return place;
}

StoragePlace PlaceFromEnvironment(const PlaceRule& rule) {
  return PlaceFrom(rule, std::getenv(rule.variable), std::getenv("HOME"));
}

bool JoinPath(PathText& out, const char* folder, const char* name, const char* suffix) {
  return FormatPath(out, "%s/%s%s", folder, name, suffix);
}

bool FolderExists(const char* folder) {
  struct stat status;
  return stat(folder, &status) == 0 && S_ISDIR(status.st_mode);
}

int MakeFolders(const char* folder) {
  PathText partial{};
  size_t length = strnlen(folder, sizeof partial.text);
  if (length == 0 || length >= sizeof partial.text) return ENAMETOOLONG;
  std::memcpy(partial.text, folder, length);
  // Each '/' after the first character ends a folder above the last one.
  for (size_t end = 1; end <= length; ++end) {
    if (end < length && partial.text[end] != '/') continue;
    char saved = partial.text[end];
    partial.text[end] = '\0';
    if (mkdir(partial.text, kPrivateFolderMode) != 0) {
      int error = errno;
      if (error != EEXIST) return error;
      if (!FolderExists(partial.text)) return ENOTDIR;
    }
    partial.text[end] = saved;
  }
  return 0;
}
