#pragma once
// Where the player's files live: the freedesktop base directories. The Hall of
// Gromble goes under the data home ($XDG_DATA_HOME, by default ~/.local/share), the
// settings under the config home ($XDG_CONFIG_HOME, by default ~/.config), each in a
// folder of its own named "vorplen".

#include <cstddef>

constexpr size_t kPathCapacity = 4096;  // the longest path the system takes, with its end
// Room kept in a folder's path for the names of the files in it ("/settings.damaged.999",
// "/scores.lock"): a folder longer than this leaves no room for them.
constexpr size_t kLongestNameInFolder = 32;
constexpr size_t kLongestFolder = kPathCapacity - 1 - kLongestNameInFolder;

// A path in a fixed buffer; an empty text means "no path".
struct PathText {
  char text[kPathCapacity];
};

// A base directory's variable and its default under the home directory.
struct PlaceRule {
  const char* variable;   // e.g. XDG_DATA_HOME
  const char* underHome;  // used when the variable cannot be used
};

constexpr PlaceRule kScoresPlaceRule = {"XDG_DATA_HOME", ".local/share"};
constexpr PlaceRule kSettingsPlaceRule = {"XDG_CONFIG_HOME", ".config"};
constexpr const char* kGameFolder = "vorplen";
constexpr const char* kHomeVariable = "HOME";

// What kept a variable's value from naming the place.
enum class PlaceProblem {
  None,      // it named it
  Unset,     // not set, or empty (the rules then mean the default)
  Relative,  // not an absolute path, which the rules ask it to be
  TooLong,   // the folder it names would be longer than kLongestFolder
};

// The folder one kind of file is kept in, and how it was found.
struct StoragePlace {
  bool known;            // false: neither the variable nor HOME says where, so nothing is kept
  PathText folder;       // e.g. /home/ann/.local/share/vorplen
  const char* variable;  // the rule's variable, or null for a place given outright
  PlaceProblem variableProblem;  // None: the folder is under the variable
  PlaceProblem homeProblem;      // when the variable was not used: None, the folder is
                                 // under HOME; else why HOME could not be used either
};

// The place from the values of the rule's variable and of HOME (either may be null). A
// variable that is relative or too long is passed over for HOME, as an unset one is.
StoragePlace PlaceFrom(const PlaceRule& rule, const char* variableValue, const char* homeValue);

// The place from this process's environment.
StoragePlace PlaceFromEnvironment(const PlaceRule& rule);

constexpr size_t kPlaceNoteCapacity = 160;

// What the player should hear about how the place was found, e.g. "XDG_DATA_HOME is not
// an absolute path" (the folder is under HOME instead) or "neither XDG_DATA_HOME nor
// HOME is set" (there is no place); empty when the rules went as they should.
void DescribePlace(const StoragePlace& place, char (&note)[kPlaceNoteCapacity]);

// Joins a folder and a file name (with an optional suffix) into `out`. False when the
// result would not fit, and then `out` is empty.
bool JoinPath(PathText& out, const char* folder, const char* name, const char* suffix = "");

// Makes the folder and any missing folder above it, each with mode 0700. Returns 0, or
// the errno of the step that failed (ENOTDIR when something else is in the way).
int MakeFolders(const char* folder);

// Whether the folder exists (as a folder).
bool FolderExists(const char* folder);
