// Finding the base directories and making the game's folders in them.

#include "storage/places.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Turns an environment variable's value, or HOME's when that one cannot be used, into a folder
// path, puts any problem into words, joins paths and makes folders. PlaceFrom makes the choice
// from plain values, and PlaceFromEnvironment only reads the environment for it. A path that does
// not fit its buffer is emptied rather than cut short, and the returned value says so.
constexpr mode_t kPrivateFolderMode = 0700;

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// Writes a formatted path into `out`, or leaves it empty when it does not fit.
template <typename... Parts>
bool FormatPath(PathText& out, const char* format, Parts... parts) {
  // snprintf returns the length the whole text needs, without its end, so a result equal to the
  // buffer's size is already cut: 4095 characters fit, 4096 do not.
  int length = std::snprintf(out.text, sizeof out.text, format, parts...);
  if (length < 0 || static_cast<size_t>(length) >= sizeof out.text) {
    out.text[0] = '\0';
    return false;
  }
  return true;
}

// Puts the folder `parts` name into the place, or says why the value cannot be used.
template <typename... Parts>
PlaceProblem FolderFrom(const char* value, StoragePlace& place, const char* format,
                        Parts... parts) {
  // These checks come before any formatting, because a null value must not reach "%s".
  if (value == nullptr || value[0] == '\0') return PlaceProblem::Unset;
  if (!IsAbsolute(value)) return PlaceProblem::Relative;
  // kLongestFolder is 4096 - 1 - 32 = 4063, so a folder of 4064 characters fits the buffer and is
  // still refused.
  if (!FormatPath(place.folder, format, parts...) ||
      std::strlen(place.folder.text) > kLongestFolder) {
    place.folder.text[0] = '\0';
    return PlaceProblem::TooLong;
  }
  return PlaceProblem::None;
}

const char* ProblemWords(PlaceProblem problem) {
  switch (problem) {
    case PlaceProblem::None: break;
    case PlaceProblem::Unset: return "is not set";
    case PlaceProblem::Relative: return "is not an absolute path";
    case PlaceProblem::TooLong: return "is too long for a folder's path";
  }
  return "";
}

}  // namespace

StoragePlace PlaceFrom(const PlaceRule& rule, const char* variableValue, const char* homeValue) {
  // Zeroing sets both problems to None, so homeProblem also reads None when HOME was never tried;
  // look at variableProblem first.
  StoragePlace place{};
  place.variable = rule.variable;
  place.variableProblem = FolderFrom(variableValue, place, "%s/%s", variableValue, kGameFolder);
  if (place.variableProblem != PlaceProblem::None) {
    place.homeProblem =
        FolderFrom(homeValue, place, "%s/%s/%s", homeValue, rule.underHome, kGameFolder);
  }
  place.known =
      place.variableProblem == PlaceProblem::None || place.homeProblem == PlaceProblem::None;
  return place;
}

StoragePlace PlaceFromEnvironment(const PlaceRule& rule) {
  return PlaceFrom(rule, std::getenv(rule.variable), std::getenv(kHomeVariable));
}

void DescribePlace(const StoragePlace& place, char (&note)[kPlaceNoteCapacity]) {
  note[0] = '\0';
  if (place.variable == nullptr) {
    if (!place.known) std::snprintf(note, sizeof note, "there is no folder to keep it in");
    return;
  }
  if (place.variableProblem == PlaceProblem::None) return;
  if (place.known) {
    // An unset variable with a usable HOME is the ordinary case and leaves the note empty.
    if (place.variableProblem != PlaceProblem::Unset) {
      std::snprintf(note, sizeof note, "%s %s", place.variable,
                    ProblemWords(place.variableProblem));
    }
  } else if (place.variableProblem == PlaceProblem::Unset &&
             place.homeProblem == PlaceProblem::Unset) {
    std::snprintf(note, sizeof note, "neither %s nor %s is set", place.variable, kHomeVariable);
  } else {
    std::snprintf(note, sizeof note, "%s %s and %s %s", place.variable,
                  ProblemWords(place.variableProblem), kHomeVariable,
                  ProblemWords(place.homeProblem));
  }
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
    // For "/a/b", of length 4, folders are made at end 2 ("/a") and end 4 ("/a/b").
    if (end < length && partial.text[end] != '/') continue;
    char saved = partial.text[end];
    partial.text[end] = '\0';
    if (mkdir(partial.text, kPrivateFolderMode) != 0) {
      int error = errno;
      // Trying mkdir first and accepting EEXIST means a folder that another process makes at the
      // same moment is no error.
      if (error != EEXIST) return error;
      if (!FolderExists(partial.text)) return ENOTDIR;
    }
    // The '/' must come back, or every later round would still see the path end here.
    partial.text[end] = saved;
  }
  return 0;
}
