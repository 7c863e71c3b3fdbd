// The script driver's reading of lines and values: tables of good and bad input, and a
// little fuzzing of every line form and every settable field.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "game/attract_pages.h"
#include "replay/script_text.h"
#include "tests/support/logic_fixture.h"
#include "tools/script/game_fields.h"
#include "tools/script/game_operations.h"
#include "tools/script/json_writer.h"
#include "tools/script/value_kinds.h"

namespace {

// One line of input and the split expected of it. A null first means the line holds no word, so
// words[0] is not looked at; rest is compared in every case, so a blank line must give an empty
// string there and not a null.
struct SplitCase {
  const char* text;
  int words;
  const char* first;
  const char* rest;
};

TEST(ScriptText, SplitsLinesIntoWords) {
  // The "type" row shows what afterFirstWord keeps: the two spaces between "Hello" and "World"
  // stay, while the blanks before "Hello", the comment and the blanks ahead of it go. In the last
  // row the tab inside the value survives too.
  const SplitCase cases[] = {
      {"", 0, nullptr, ""},
      {"   # only a comment", 0, nullptr, ""},
      {"frame", 1, "frame", ""},
      {"frame 3\r\n", 2, "frame", "3"},
      {"  type  Hello  World # typed", 3, "type", "Hello  World"},
      {"set statusMessage a\tb  ", 4, "set", "statusMessage a\tb"},
  };
  for (const SplitCase& c : cases) {
    ScriptLine line;
    ScriptError error;
    // A line that is blank or only a comment is a success with no words, not an error.
    ASSERT_TRUE(SplitLine(c.text, line, error)) << c.text;
    EXPECT_EQ(line.wordCount, c.words) << c.text;
    if (c.first != nullptr) {
      EXPECT_STREQ(line.words[0], c.first) << c.text;
    }
    EXPECT_STREQ(line.afterFirstWord, c.rest) << c.text;
  }
  ScriptLine line;
  ScriptError error;
  // Seventeen words are more than a line takes: the split fails and does not quietly drop the
  // surplus.
  EXPECT_FALSE(SplitLine("a b c d e f g h i j k l m n o p q", line, error));
}

// Serves both the integer and the millisecond tables. The value is compared only when ok is true;
// the 0 in a refused row is a filler.
struct IntegerCase {
  const char* text;
  bool ok;
  int64_t value;
};

TEST(ScriptText, ReadsBoundedNumbers) {
  // Read with the bounds -5 and 100, both of which are themselves allowed: -5 and 100 pass, -6 and
  // 101 do not. The twenty-digit number does not fit an int64_t at all and has to be refused, not
  // wrapped or clamped.
  const IntegerCase integers[] = {
      {"0", true, 0},    {"-5", true, -5},  {"100", true, 100},
      {"101", false, 0}, {"-6", false, 0},  {"12x", false, 0},
      {"", false, 0},    {"1.5", false, 0}, {"99999999999999999999", false, 0},
  };
  for (const IntegerCase& c : integers) {
    int64_t value = 0;
    ScriptError error;
    EXPECT_EQ(ParseInteger(c.text, -5, 100, &value, error), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // C's strtod would take "nan" and "inf" and turn "1e999" into infinity, so a reader built on
  // such a conversion has to check for a finite result and for leftover characters as well.
  const char* notNumbers[] = {"nan", "inf", "-inf", "1e999", "", "1.5.2", "x"};
  for (const char* text : notNumbers) {
    double value = 0.0;
    ScriptError error;
    EXPECT_FALSE(ParseNumber(text, &value, error)) << text;
  }
  // Seconds in, whole milliseconds out, rounded to the nearest: 0.0504 s is 50.4 ms and gives 50,
  // 0.0506 s is 50.6 ms and gives 51. Negative times are refused, and so is 1e7 s, which lies past
  // the upper limit.
  const IntegerCase milliseconds[] = {
      {"0", true, 0},      {"0.0504", true, 50}, {"0.0506", true, 51},
      {"2.5", true, 2500}, {"-0.001", false, 0}, {"1e7", false, 0},
  };
  for (const IntegerCase& c : milliseconds) {
    int64_t value = 0;
    ScriptError error;
    EXPECT_EQ(ParseMilliseconds(c.text, &value, error), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

class ScriptFieldsTest : public LogicTest {};

struct SetCase {
  const char* field;
  const char* value;
  bool ok;
};

TEST_F(ScriptFieldsTest, SetsFieldsAndRefusesWhatTheGameCannotHold) {
  const std::string longest(127, 'x');
  // The rows act on one game in order, so the longest message must stay last for the check after
  // the loop. A mode is taken by number or by name, and 3 is refused although 4 is taken. "1e40"
  // is finite as a double but beyond the largest float, about 3.4e38.
  const SetCase cases[] = {
      {"score", "1234", true},
      {"score", "12 34", false},
      {"mode", "4", true},
      {"mode", "NameEntry", true},
      {"mode", "3", false},
      {"attractPage", "5", true},
      {"attractPage", "6", false},
      {"spriteSlotsUsed", "1001", false},
      {"sparkCount", "10001", false},
      {"burstCount", "65", false},
      {"popupCount", "33", false},
      {"player", "999", true},
      {"player", "1000", false},
      {"player", "-1", true},
      {"showDebug", "yes", true},
      {"showDebug", "maybe", false},
      {"vw", "nan", false},
      {"vw", "1e40", false},
      {"controlBits", "-1", false},
      {"centerMessage", "Two words", true},
      {"centerMessage", longest.c_str(), true},
  };
  for (const SetCase& c : cases) {
    const GameField* field = FindGameField(c.field);
    ASSERT_NE(field, nullptr) << c.field;
    ScriptError error;
    EXPECT_EQ(field->set(*game, c.value, error), c.ok) << c.field << " " << c.value;
  }
  // All 127 characters arrived uncut; the next check shows that one more is refused.
  EXPECT_STREQ(game->messages.center, longest.c_str());
  const GameField* message = FindGameField("centerMessage");
  ScriptError error;
  EXPECT_FALSE(message->set(*game, std::string(128, 'y').c_str(), error));
}

// A script's line, its words cut as the driver cuts them: `set NAME VALUE`, `sprite SLOT
// NAME VALUE` or `call NAME ARGUMENTS...`, done on the game; false with the reason when
// a value is refused.
bool DoLine(Game& game, const char* text, ScriptError& error) {
  static ScriptLine line;
  if (!SplitLine(text, line, error)) return false;
  std::string command = line.words[0];
  if (command == "set") return FindGameField(line.words[1])->set(game, line.words[2], error);
  if (command == "sprite") {
    int32_t slot = 0;
    if (!ParseSlot(line.words[1], &slot, error)) return false;
    return FindSpriteField(line.words[2])->set(game, game.pool.sprites[slot], line.words[3], error);
  }
  const GameOperation* operation = FindGameOperation(line.words[1]);
  // The command and the operation's name are not arguments: "call Reshape 2147483647 2147483647"
  // has four words and so two arguments.
  if (line.wordCount - 2 != operation->argumentCount) return false;
  return operation->run(game, &line.words[2], operation->kinds, error);
}

// The values that once made undefined behaviour as the game went on with them (a tick
// schedule a lifetime ahead, counters at their end, a shot and a muffin far outside the
// world and faster than it is wide, a window of two thousand million pixels) are
// refused with a reason; the edges of what is taken play a few hundred ticks without a
// fault, which the sanitizers would stop on.
TEST_F(ScriptFieldsTest, RefusesValuesThatWouldOverflowAsTheGamePlays) {
  // Refused values stand beside taken ones at or near the same limit. Where a call has several bad
  // arguments the reason names the first: the first FireShot stops at its speed, 3e38, while the
  // second has a speed that passes and so reaches -2147483648.
  const struct {
    const char* line;
    const char* reason;  // the reason's start when refused, or null when taken
  } cases[] = {
      {"set lastTickTime 1e300", "1e300 is outside the game clock's seconds: 0..1e+09"},
      {"set lastTickTime 1e9", nullptr},
      {"set framesSinceSample 2147483647", "2147483647 is outside the counts the game reaches"},
      {"set framesSinceSample 1000000", nullptr},
      {"call FireShot 25 0 0 3e38 3e38 -2147483648 0", "3e38 is outside a world's width a tick"},
      {"call FireShot 25 0 0 3840 0 -2147483648 0", "-2147483648 is outside the counts"},
      {"call FireShot 25 5760 -2880 -3840 1920 1000000000 0", nullptr},
      {"sprite 0 stateTicks 2147483647", "2147483647 is outside the counts the game reaches"},
      {"sprite 0 stateTicks 1000000000", nullptr},
      {"call Reshape 2147483647 2147483647", "2147483647 is outside the edges of a window"},
      {"call SpawnSprite MuffinUpper -3.4e38 0 0 0 0", "-3.4e38 is outside the world across"},
      {"call SpawnSprite MuffinUpper -5760 2880 -3840 1920 0", nullptr},
      {"sprite 1 x -3.4e38", "-3.4e38 is outside the world across: -5760..5760"},
      {"sprite 1 vy 1921", "1921 is outside a world's height a tick"},
      {"set cameraY inf", "'inf' is not a finite number"},
      {"call ResetToAttract 6", "6 is outside the attract screen's pages"},
      {"set score 1000000000", nullptr},
      {"set level 1000000000", nullptr},
  };
  StartGame(*game);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Cleared for each row because a wrong argument count makes DoLine return false without
    // writing a reason, and the checks below read it.
    ScriptError error = {};
    bool taken = DoLine(*game, c.line, error);
    if (c.reason == nullptr) {
      EXPECT_TRUE(taken) << error.reason;
    } else {
      EXPECT_FALSE(taken);
      // rfind with position 0 can match only at the very start, so this asks whether the reason
      // begins with the expected text; whatever follows it, such as the range, is free to differ.
      EXPECT_EQ(std::string(error.reason).rfind(c.reason, 0), 0u) << error.reason;
    }
  }
  // The values taken above are still in the game while these 300 frames move the clock on by 15.3
  // seconds. Nothing is expected of the result; getting through without a fault is the test.
  for (int tick = 0; tick < 300; ++tick) {
    game->clock.now += 0.051;
    UpdateFrame(*game);
  }
}

// The game's newer names of old fields reach the rows scripts have always used.
TEST_F(ScriptFieldsTest, NewNamesOfOldFieldsSetTheSameRows) {
  const struct {
    const char* alias;
    const char* name;
  } cases[] = {{"viewWidth", "vw"},
               {"viewHeight", "vh"},
               {"viewHalfWidth", "vwHalf"},
               {"viewHalfHeight", "vhHalf"},
               {"toasterCount", "class19Count"},
               {"mixerCount", "class23Count"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alias);
    // Compares the rows' addresses, not their contents. Two unknown names would both give null and
    // pass as equal, which is why two of the aliases are also set below and read back from the
    // game.
    EXPECT_EQ(FindGameField(c.alias), FindGameField(c.name));
  }
  ScriptError error;
  ASSERT_TRUE(FindGameField("viewWidth")->set(*game, "900", error));
  EXPECT_FLOAT_EQ(game->view.viewWidth, 900.0f);
  ASSERT_TRUE(FindGameField("mixerCount")->set(*game, "2", error));
  EXPECT_EQ(game->director.counts[kMixerCount], 2);
  EXPECT_EQ(FindGameField("viewWidthh"), nullptr);
}

// Random lines and random values never crash the reader, and the counts and indexes
// the game reaches arrays with stay inside their bounds.
TEST_F(ScriptFieldsTest, RandomInputIsReadSafely) {
  // The seed is fixed and the standard defines this generator's sequence, so a failing round comes
  // back on the next run. Adding or reordering calls to random() changes all the input after that
  // point.
  std::mt19937 random(20240611);
  const char alphabet[] = "0123456789 -+.eE#\t\r\nxXnaifNAIF\"\\\x01\x7f\xff";
  FILE* sink = fopen("/dev/null", "w");
  ASSERT_NE(sink, nullptr);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    int length = static_cast<int>(random() % 40);
    // The -1 leaves out the array's closing null, which would otherwise cut a text short once it
    // is passed as a C string.
    for (int i = 0; i < length; ++i) text += alphabet[random() % (sizeof alphabet - 1)];
    ScriptLine line;
    ScriptError error;
    // Whether a text is taken or refused does not matter here and the results are dropped; what
    // counts is that nothing crashes and that the bounds checked after the loop still hold.
    SplitLine(text.c_str(), line, error);
    const GameField& field = kGameFields[random() % kGameFieldCount];
    field.set(*game, text.c_str(), error);
    const SpriteField& spriteField = kSpriteFields[random() % kSpriteFieldCount];
    spriteField.set(*game, game->pool.sprites[random() % kPoolSize], text.c_str(), error);
    int32_t number = 0;
    ParseClass(text.c_str(), &number, error);
    ParseSlot(text.c_str(), &number, error);
  }
  ASSERT_GE(game->screen.attractPage, 0);
  ASSERT_LT(game->screen.attractPage, kAttractPageCount);
  ASSERT_GE(game->pool.slotsUsed, 0);
  // slotsUsed is a count and may equal the pool's size, whereas attractPage, heading and classId
  // are indexes and must stay strictly below their limits.
  ASSERT_LE(game->pool.slotsUsed, kPoolSize);
  for (const Sprite& sprite : game->pool.sprites) {
    ASSERT_GE(sprite.heading, 0);
    ASSERT_LT(sprite.heading, kDirectionCount);
    ASSERT_GE(sprite.classId, 0);
    ASSERT_LT(sprite.classId, kClassCount);
  }
  // Writes every field with whatever the random rounds left in it. The output goes to /dev/null,
  // so only the writing itself is exercised.
  JsonWriter json(sink);
  json.BeginObject();
  for (int i = 0; i < kGameFieldCount; ++i) {
    json.Key(kGameFields[i].name);
    kGameFields[i].write(json, *game);
  }
  json.EndObject();
  json.EndLine();
  fclose(sink);
}

struct JsonCase {
  const char* text;
  const char* written;
};

TEST(ScriptJson, EscapesTextsAndWritesNonFiniteNumbersAsNull) {
  const JsonCase cases[] = {
      {"plain", "\"plain\""},
      {"a \"b\" \\ c", "\"a \\\"b\\\" \\\\ c\""},
      {"tab\there\nline", "\"tab\\there\\nline\""},
      {"\x01\x7f\xe9", "\"\\u0001\\u007f\\u00e9\""},
  };
  for (const JsonCase& c : cases) {
    char buffer[256] = {};
    FILE* out = fmemopen(buffer, sizeof buffer, "w");
    ASSERT_NE(out, nullptr);
    JsonWriter json(out);
    json.Text(c.text);
    // The stream is buffered, so the text is sure to be in the buffer only once the file is
    // closed; the comparison has to come after.
    fclose(out);
    EXPECT_STREQ(buffer, c.written);
  }
  char buffer[256] = {};
  FILE* out = fmemopen(buffer, sizeof buffer, "w");
  ASSERT_NE(out, nullptr);
  JsonWriter json(out);
  json.BeginList();
  json.Number(1.5);
  // JSON has no notation for NaN or infinity. Writing null keeps the element's place in the list,
  // so the ones after it do not shift.
  json.Number(std::nan(""));
  json.Number(-INFINITY);
  json.BeginObject();
  json.Key("k");
  json.Flag(true);
  json.EndObject();
  json.EndList();
  fclose(out);
  // The commas come from the writer: the calls above never ask for one, and none appears between a
  // key and its value or after an opening bracket.
  EXPECT_STREQ(buffer, "[1.5,null,null,{\"k\":true}]");
}

}  // namespace
