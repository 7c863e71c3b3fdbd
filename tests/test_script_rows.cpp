// Every field and operation of the Game reaches scripts: the driver's rows are checked
// against the Game's own declaration, so a new field or operation without a row (or a
// row left behind by a removed one) fails here. The few that cannot be written in a
// script line are listed with the reason.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/script/game_fields.h"
#include "tools/script/game_operations.h"

namespace {

// Fields a script cannot set or read as one value, as part.field (or a whole part).
const std::set<std::string> kFieldsWithoutRow = {
    "imports",               // the table of outside calls, chosen by the shell
    "pool.sprites",          // reached by `sprite`, `spawn` and the dump's sprite list
    "odometer",              // its digits, turned by the play frame, and its roll
    "view.directionTable",   // built once from the table of headings
    "settings",              // reached by the rows volume, startIn, smoothMotion, stereo,
                             // display, vsync, windowPlaceX, windowPlaceY, windowPlaceWidth,
                             // windowPlaceHeight, bindings, padBindings and lastName (the
                             // debug keys' setting: the row debugKeys, as the run started
                             // with it)
    "desktop.displayNames",  // the platform's names, which the options page shows
    "director.counts",       // one row per live count: drifterCount, class19Count, ...
    "effects.sparks",        // its counts: the rows sparkCount and burstCount
    "effects.texts",         // its count: the row popupCount
    "effects.shatter",       // the last capture's pixels
    "hall.rows",             // the dump's highScores
    "hall.highlightRow",     // the dump's highlightRow
    "nameEntry",             // typed by keys; the dump's nameBuffer and nameCandidate
    "random",                // `seed` seeds it
    "sounds",                // `sounds` takes the sound log
    "pad",                   // the rows padName, padHeld, padLeader, padCount and
                             // padDefaultButtons
};

// Fields whose rows keep the names scripts have always known them by.
const std::map<std::string, std::string> kRowsNamedOtherwise = {
    {"view.viewWidth", "vw"},
    {"view.viewHeight", "vh"},
    {"view.viewHalfWidth", "vwHalf"},
    {"view.viewHalfHeight", "vhHalf"},
    {"player.ship", "player"},
    {"pool.slotsUsed", "spriteSlotsUsed"},
    {"messages.status", "statusMessage"},
    {"messages.center", "centerMessage"},
    {"messages.volumeShownUntil", "volumeMessageUntil"},
    {"options.open", "optionsOpen"},
    {"options.line", "optionsLine"},
    {"options.wait", "optionsWait"},
    {"options.refusedKey", "optionsRefusedKey"},
};

// Operations whose parameters no script word can carry.
const std::set<std::string> kOperationsWithoutRow = {
    "InitOnce",          // the start-up of the program, run by the shell
    "AddSpark",          // takes a colour as a pointer to four bytes
    "AddPopup",          // takes a text
    "WrappedOffset",     // takes and returns vectors
    "DistanceToCamera",  // returns a vector
    "CenterCameraOn",    // changes its arguments in place
    "OnPadPlugged",      // takes a text: `pad plug` plugs a gamepad in
    "OnPadConnected",    // takes a text, as OnPadPlugged
};

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(VORPLEN_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The statements of a class or struct body, comments dropped, each with whether it is
// public.
struct Statement {
  std::string text;
  bool isPublic;
};

std::vector<Statement> BodyStatements(const std::string& source, const std::string& opening) {
  std::vector<Statement> statements;
  size_t start = source.find(opening);
  if (start == std::string::npos) return statements;
  size_t end = source.find("\n};", start);
  std::string body = source.substr(start + opening.size(), end - start - opening.size());
  const std::regex comment("//.*");
  const std::regex access(R"(^\s*(public|private|protected):)");
  bool isPublic = opening.rfind("struct", 0) == 0;
  std::istringstream lines(body);
  std::string line, statement;
  while (std::getline(lines, line)) {
    line = std::regex_replace(line, comment, "");
    std::smatch match;
    if (std::regex_search(line, match, access)) {
      isPublic = match[1] == "public";
      continue;
    }
    statement += line + " ";
    if (line.find(';') == std::string::npos && line.find('}') == std::string::npos) continue;
    statements.push_back({statement, isPublic});
    statement.clear();
  }
  return statements;
}

// "type a = x, b = y;" names a and b; a statement with a parenthesis names none.
std::vector<std::string> FieldNames(const std::string& statement) {
  std::vector<std::string> names;
  if (statement.find('(') != std::string::npos || statement.find('{') != std::string::npos) {
    return names;
  }
  const std::regex lastWord(R"((\w+)\s*$)");
  std::istringstream parts(statement.substr(0, statement.find(';')));
  std::string part;
  while (std::getline(parts, part, ',')) {
    std::string head = part.substr(0, part.find_first_of("=["));
    std::smatch match;
    if (std::regex_search(head, match, lastWord)) names.push_back(match[1]);
  }
  return names;
}

// The header that declares a part's type.
std::string PartSource(const std::string& type) {
  const char* headers[] = {"game/game.h",         "game/clock.h",   "game/camera.h",
                           "game/director.h",     "sprites/pool.h", "game/odometer.h",
                           "game/options_page.h", "game/pad.h",     "game/high_scores.h",
                           "game/desktop.h"};
  for (const char* header : headers) {
    std::string source = ReadSource(header);
    if (source.find("struct " + type + " {") != std::string::npos ||
        source.find("class " + type + " {") != std::string::npos) {
      return source;
    }
  }
  return "";
}

// The fields of the Game's parts as part.field (a part with no public fields as its own
// name), and the operations game/game.h declares on the Game.
struct Declarations {
  std::set<std::string> fields;
  std::set<std::string> operations;
};

Declarations ReadGameDeclarations() {
  Declarations found;
  std::string game = ReadSource("game/game.h");
  const std::regex member(R"(^\s*(?:const\s+)?(\w+)\*?\s+(\w+)\s*;)");
  for (const Statement& statement : BodyStatements(game, "class Game {")) {
    std::smatch match;
    if (!std::regex_search(statement.text, match, member)) continue;
    std::string type = match[1], part = match[2];
    std::string source = PartSource(type);
    std::vector<Statement> partBody = BodyStatements(source, "struct " + type + " {");
    if (partBody.empty()) partBody = BodyStatements(source, "class " + type + " {");
    bool any = false;
    for (const Statement& inner : partBody) {
      if (!inner.isPublic) continue;
      for (const std::string& name : FieldNames(inner.text)) {
        found.fields.insert(part + "." + name);
        any = true;
      }
    }
    if (!any) found.fields.insert(part);
  }
  const std::regex operation(R"(^[\w:<>*& ]*?\b(\w+)\((?:const )?Game& game)");
  std::istringstream lines(game);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch match;
    if (std::regex_search(line, match, operation)) found.operations.insert(match[1]);
  }
  return found;
}

// A field is left out whole or by its part.
bool WithoutRow(const std::string& field) {
  return kFieldsWithoutRow.count(field) != 0 ||
         kFieldsWithoutRow.count(field.substr(0, field.find('.'))) != 0;
}

TEST(ScriptRows, EveryFieldOfTheGameHasARow) {
  Declarations game = ReadGameDeclarations();
  ASSERT_GT(game.fields.size(), 40u) << "the declaration of Game was not read";
  std::set<std::string> rows;
  for (int i = 0; i < kGameFieldCount; ++i) rows.insert(kGameFields[i].name);
  for (const std::string& field : game.fields) {
    if (WithoutRow(field)) continue;
    auto renamed = kRowsNamedOtherwise.find(field);
    std::string row =
        renamed != kRowsNamedOtherwise.end() ? renamed->second : field.substr(field.find('.') + 1);
    EXPECT_EQ(rows.count(row), 1u) << "Game::" << field << " has no row in kGameFields";
  }
}

TEST(ScriptRows, EveryOperationOfTheGameHasARow) {
  Declarations game = ReadGameDeclarations();
  ASSERT_GT(game.operations.size(), 30u) << "the declaration of Game was not read";
  std::set<std::string> rows;
  for (int i = 0; i < kGameOperationCount; ++i) rows.insert(kGameOperations[i].name);
  for (const std::string& operation : game.operations) {
    if (kOperationsWithoutRow.count(operation) != 0) continue;
    EXPECT_EQ(rows.count(operation), 1u)
        << "Game::" << operation << " has no row in kGameOperations";
  }
  // The exceptions name real operations.
  for (const std::string& operation : kOperationsWithoutRow) {
    EXPECT_EQ(game.operations.count(operation), 1u) << operation << " is no operation of Game";
  }
}

// The simulation's inner steps (tools/script/inner_steps.h) keep the names scripts call them by.
TEST(ScriptRows, EveryInnerStepOfTheSimulationHasARow) {
  std::ifstream in(std::string(VORPLEN_SOURCE_DIR) + "/tools/script/inner_steps.h");
  std::set<std::string> rows;
  for (int i = 0; i < kGameOperationCount; ++i) rows.insert(kGameOperations[i].name);
  const std::regex declaration(R"(^\w[\w&* ]*\s(\w+)\(.*\);)");
  int declared = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::smatch match;
    if (!std::regex_search(line, match, declaration)) continue;
    declared += 1;
    EXPECT_EQ(rows.count(match[1]), 1u) << match[1] << " has no row in kGameOperations";
  }
  EXPECT_GE(declared, 11) << "the inner steps were not read";
}

}  // namespace
