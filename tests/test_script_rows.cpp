// Every field and operation of the Game reaches scripts: the driver's rows are checked
// against the Game's own declaration, so a new field or operation without a row (or a
// row left behind by a removed one) fails here. The few that cannot be written in a
// script line are listed with the reason.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tools/script/game_fields.h"
#include "tools/script/game_operations.h"

namespace {

// Fields a script cannot set or read as one value.
const std::set<std::string> kFieldsWithoutRow = {
    "imports",         // the table of outside calls, chosen by the shell
    "sprites",         // reached by `sprite`, `spawn` and the dump's sprite list
    "scoreDigits",     // the odometer's records, turned by the HUD as it draws
    "directionTable",  // built once from the table of headings
    "settings",        // reached by the rows volume, startIn and bindings
};

// Operations whose parameters no script word can carry.
const std::set<std::string> kOperationsWithoutRow = {
    "InitOnce",          // the start-up of the program, run by the shell
    "SetStatusMessage",  // printf formats: `set statusMessage` sets the line
    "SetCenterMessage",  // printf formats: `set centerMessage` sets the line
    "AddSpark",          // takes a colour as a pointer to four bytes
    "AddPopup",          // takes a text
    "WrappedOffset",     // takes and returns vectors
    "DistanceToCamera",  // returns a vector
    "CenterCameraOn",    // changes its arguments in place
    "OnPadPlugged",      // takes a text: `pad plug` plugs a gamepad in
};

// The public declarations of class Game in game/game.h, as names of fields and of
// operations.
struct Declarations {
  std::set<std::string> fields;
  std::set<std::string> operations;
};

Declarations ReadGameDeclarations() {
  std::ifstream in(std::string(VORPLEN_SOURCE_DIR) + "/game/game.h");
  std::stringstream text;
  text << in.rdbuf();
  std::string source = text.str();
  size_t start = source.find("class Game {");
  size_t end = source.find("\n};", start);
  EXPECT_NE(start, std::string::npos);
  std::string body = source.substr(start, end - start);

  Declarations found;
  const std::regex comment("//.*");
  const std::regex operation(R"(([A-Z]\w*)\()");
  const std::regex lastWord(R"((\w+)\s*$)");
  std::istringstream lines(body);
  std::string line, statement;
  while (std::getline(lines, line)) {
    line = std::regex_replace(line, comment, "");
    statement += line + " ";
    if (line.find(';') == std::string::npos) continue;
    std::smatch match;
    if (statement.find('(') != std::string::npos) {
      // An operation; the constructors and assignment name none.
      if (std::regex_search(statement, match, operation) && match[1] != "Game") {
        found.operations.insert(match[1]);
      }
    } else {
      // A field statement: "type a = x, b = y;" names a and b.
      std::istringstream parts(statement.substr(0, statement.find(';')));
      std::string part;
      while (std::getline(parts, part, ',')) {
        std::string head = part.substr(0, part.find_first_of("=["));
        if (std::regex_search(head, match, lastWord)) found.fields.insert(match[1]);
      }
    }
    statement.clear();
  }
  return found;
}

TEST(ScriptRows, EveryFieldOfTheGameHasARow) {
  Declarations game = ReadGameDeclarations();
  ASSERT_GT(game.fields.size(), 40u) << "the declaration of Game was not read";
  std::set<std::string> rows;
  for (int i = 0; i < kGameFieldCount; ++i) rows.insert(kGameFields[i].name);
  for (const std::string& field : game.fields) {
    if (kFieldsWithoutRow.count(field) != 0) continue;
    EXPECT_EQ(rows.count(field), 1u) << "Game::" << field << " has no row in kGameFields";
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

// The simulation's inner steps (game/game_local.h) keep the names scripts call them by.
TEST(ScriptRows, EveryInnerStepOfTheSimulationHasARow) {
  std::ifstream in(std::string(VORPLEN_SOURCE_DIR) + "/game/game_local.h");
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
