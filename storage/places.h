#pragma once
// Where the player's files live: the freedesktop base directories. The Hall of
// Gromble goes under the data home ($XDG_DATA_HOME, by default ~/.local/share), the
// settings under the config home ($XDG_CONFIG_HOME, by default ~/.config), each in a
// folder of its own named "vorplen".

#include <cstddef>

constexpr size_t kPathCapacity = 4096;  // the longest path the system takes, with its end

// A path in a fixed buffer; an empty text means "no path".
struct PathText {
  char text[kPathCapacity];
};

// A base directory's variable and its default under the home directory.
struct PlaceRule {
  const char* variable;   // e.g. XDG_DATA_HOME
  const char* underHome;  // used when the variable is unset, empty or not absolute
};

constexpr PlaceRule kScoresPlaceRule = {"XDG_DATA_HOME", ".local/share"};
constexpr PlaceRule kSettingsPlaceRule = {"XDG_CONFIG_HOME", ".config"};
constexpr const char* kGameFolder = "vorplen";

// The folder one kind of file is kept in.
struct StoragePlace {
  bool known;       // false: neither the variable nor HOME says where, so nothing is kept
  PathText folder;  // e.g. /home/ann/.local/share/vorplen
};

// The place from the values of the rule's variable and of HOME (either may be null).
// Relative values are ignored, as the base-directory rules ask.
StoragePlace PlaceFrom(const PlaceRule& rule, const char* variableValue, const char* homeValue);

// The place from this process's environment.
StoragePlace PlaceFromEnvironment(const PlaceRule& rule);

// Joins a folder and a file name (with an optional suffix) into `out`. False when the
// result would not fit, and then `out` is empty.
bool JoinPath(PathText& out, const char* folder, const char* name, const char* suffix = "");

// Makes the folder and any missing folder above it, each with mode 0700. Returns 0, or
// the errno of the step that failed (ENOTDIR when something else is in the way).
int MakeFolders(const char* folder);

// Whether the folder exists (as a folder).
bool FolderExists(const char* folder);
