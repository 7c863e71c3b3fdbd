// The Hall of Gromble's file read and written in memory: its exact form, every kind
// of damage a file can come with, and random damage that must never upset the reader.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "storage/scores_text.h"
#include "tests/kept_world.h"

using namespace kept_world;
using namespace std::string_literals;

namespace {

// The two fixed lines are spelled out here instead of being taken from the writer, so a change to
// the file's form fails these tests.
const std::string kHeader = "vorplen scores 1\n";
const std::string kEnd = "end\n";

// The length goes along with the bytes, so a NUL inside the text does not cut short what the
// reader is given.
ScoresReading Read(const std::string& text) {
  ScoresReading reading;
  ReadScoresText(text.data(), text.size(), reading);
  return reading;
}

// Checked in both directions: first the exact bytes written for the defaults, then tables that go
// out as text and come back.
TEST(ScoresFile, WritesTheTableAsOneRowALineAndReadsItBack) {
  EXPECT_EQ(ScoresText(DefaultTable()),
            kHeader +
                "777770 \"wexo\"\n4800 \"wexo\"\n4600 \"wexo\"\n4400 \"wexo\"\n4200 \"wexo\"\n"
                "4000 \"wexo\"\n3800 \"wexo\"\n3600 \"wexo\"\n" +
                kEnd);

  // Names keep their spaces, an empty name stays empty, the highest score fits.
  ScoreTable table = TableOf({Row(2147483647, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"),
                              Row(900, " A B "), Row(900, ""), Row(1, "Z")});
  // The first name has 32 characters, the longest a row may carry, and its score is the largest an
  // int32_t holds. The two rows of 900 must come back in the order they had.
  ScoresReading reading = Read(ScoresText(table));
  EXPECT_EQ(reading.damage.problems, 0) << reading.damage.firstReason;
  EXPECT_EQ(reading.rows, 4);
  EXPECT_EQ(RowTexts(reading.table), RowTexts(table));
  // Compared with the literal, so the outer spaces are proved to survive and not merely to match
  // in two listings.
  EXPECT_STREQ(reading.table.rows[1].name, " A B ");

  // An empty table is a whole file too.
  reading = Read(kHeader + kEnd);
  EXPECT_EQ(reading.damage.problems, 0);
  EXPECT_EQ(reading.rows, 0);
}

// One damaged text and what must be left of it. The kept rows are listed in table order, highest
// first, which need not be their order in the file.
struct DamageCase {
  const char* what;
  std::string text;
  std::vector<std::string> rowsKept;
  const char* firstReason;  // a part of it
};

TEST(ScoresFile, KeepsTheReadableRowsOfADamagedFile) {
  // The seed is fixed, so every run reads the same noise.
  std::mt19937 random(11);
  std::string noise;
  for (int i = 0; i < 600; ++i) noise.push_back(static_cast<char>(random()));
  std::string twelveRows;
  // Twelve rows from 1200 down to 100, already in order, so their number is the only damage; the
  // ten best, down to 300, must stay.
  for (int row = 12; row >= 1; --row) twelveRows += std::to_string(row * 100) + " \"R\"\n";

  // An unknown version keeps no rows, while an unknown first line still lets the rows below it be
  // read. Equal scores stay in file order, as LOW before LOW2. In the NUL case the s suffix keeps
  // the bytes after a NUL, and "8\0000" is an 8, a NUL and a 0, because an octal escape takes at
  // most three digits.
  const DamageCase cases[] = {
      {"cut short in a row", kHeader + "500 \"ACE\"\n400 \"BO", {"500 ACE"}, "middle of a line"},
      {"cut short at a line end",
       kHeader + "500 \"ACE\"\n400 \"BOB\"\n",
       {"500 ACE", "400 BOB"},
       "no end line"},
      {"empty", "", {}, "no end line"},
      {"random bytes", noise, {}, ""},
      {"a later version", "vorplen scores 2\n500 \"ACE\"\nend\n", {}, "version"},
      {"another first line", "vorplen hiscores 1\n500 \"ACE\"\nend\n", {"500 ACE"}, "not a file"},
      {"absurd and overflowing scores",
       kHeader +
           "-5 \"NEG\"\n0 \"ZERO\"\n007 \"BOND\"\n99999999999 \"HUGE\"\n2147483648 \"OVER\"\n"
           "2147483647 \"TOP\"\n+5 \"PLUS\"\n5.5 \"HALF\"\n" +
           kEnd,
       {"2147483647 TOP"},
       "not a score"},
      {"names too long or with other characters",
       kHeader +
           "900 \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456\"\n800 \"A!\"\n700 \"\xc3\x84\"\n"
           "600 ACE\n500 \"A\"B\"\n400 \"A\tB\"\n300 \"OK\"\n" +
           kEnd,
       {"300 OK"},
       "longer than 32"},
      {"NUL bytes",
       kHeader + "900 \"A\0B\"\n8\0000 \"C\"\n700 \"D\"\n"s + kEnd,
       {"700 D"},
       "cannot type"},
      {"CRLF line ends",
       "vorplen scores 1\r\n500 \"ACE\"\r\n400 \"BOB\"\r\nend\r\n",
       {"500 ACE", "400 BOB"},
       "carriage return"},
      {"rows out of order",
       kHeader + "100 \"LOW\"\n500 \"HIGH\"\n100 \"LOW2\"\n" + kEnd,
       {"500 HIGH", "100 LOW", "100 LOW2"},
       "out of order"},
      {"more rows than the table holds",
       kHeader + twelveRows + kEnd,
       {"1200 R", "1100 R", "1000 R", "900 R", "800 R", "700 R", "600 R", "500 R", "400 R",
        "300 R"},
       "more rows"},
      {"text after the end line",
       kHeader + "500 \"ACE\"\n" + kEnd + "400 \"BOB\"\n",
       {"500 ACE"},
       "after the end"},
      {"blank and stray lines",
       kHeader + "\n500 \"ACE\"\n  \nhello\n" + kEnd,
       {"500 ACE"},
       "not a score"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScoresReading reading = Read(c.text);
    EXPECT_GT(reading.damage.problems, 0);
    // This must stop the test on null, because the next check builds a string from the reason.
    ASSERT_NE(reading.damage.firstReason, nullptr);
    EXPECT_NE(std::string(reading.damage.firstReason).find(c.firstReason), std::string::npos)
        << reading.damage.firstReason;
    EXPECT_EQ(RowTexts(reading.table), c.rowsKept);
    EXPECT_EQ(reading.rows, static_cast<int32_t>(c.rowsKept.size()));
  }
}

TEST(ScoresFile, NeverWritesWhatItCouldNotReadBack) {
  // The last check offers only 40 bytes of this buffer. The header takes 17, the first row 14 and
  // the second 12, 43 in all, so the space runs out inside the second row.
  char text[kKeptFileCapacity];
  // In turn: a name with an exclamation mark, a lower score above a higher one, an empty row
  // between filled ones, and a score below zero.
  const ScoreTable unwritable[] = {
      TableOf({Row(500, "ace!")}),
      TableOf({Row(500, "A"), Row(600, "B")}),
      TableOf({Row(500, "A"), Row(0, ""), Row(400, "B")}),
      TableOf({Row(-5, "A")}),
  };
  for (const ScoreTable& table : unwritable) {
    EXPECT_EQ(WriteScoresText(table, text, sizeof text), 0u) << RowTexts(table)[0];
  }
  // A buffer too small for the whole text gives nothing rather than a cut file.
  EXPECT_EQ(WriteScoresText(DefaultTable(), text, 40), 0u);
}

// Flips, inserts, removes and cuts bytes of a whole file many times over; every
// reading must give a valid table, and a whole reading gives back the same bytes.
TEST(ScoresFile, RandomDamageAlwaysReadsAsAValidTable) {
  // The table holds a tie, a name with a space and an empty name, so the changes strike these
  // forms too.
  const std::string whole = ScoresText(TableOf(
      {Row(777770, "wexo"), Row(5000, "ACE"), Row(5000, "A B"), Row(42, ""), Row(7, "Z9")}));
  std::mt19937 random(2024);
  // Mostly characters the format itself uses, so that many changes come close to a valid file. The
  // array has a NUL in its middle, so its length must come from sizeof, less one for the closing
  // NUL; strlen would stop early.
  const char alphabet[] = "0123456789 \"\n\r\0AZaz!end-vorplenscores";
  int wholeReadings = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text = whole;
    int changes = 1 + static_cast<int>(random() % 4);
    // A cut or removal can empty the text, and the remainder by its size below would then divide
    // by zero.
    for (int change = 0; change < changes && !text.empty(); ++change) {
      size_t at = random() % text.size();
      char byte =
          random() % 2 ? alphabet[random() % (sizeof alphabet - 1)] : static_cast<char>(random());
      switch (random() % 4) {
        case 0: text[at] = byte; break;
        case 1: text.insert(text.begin() + static_cast<long>(at), byte); break;
        // Removes one to three bytes; near the end erase takes only what is left.
        case 2: text.erase(at, 1 + random() % 3); break;
        case 3: text.resize(at); break;
      }
    }
    ScoresReading reading = Read(text);
    ASSERT_LE(reading.rows, kHighScoreRows);
    for (int row = 0; row < kHighScoreRows; ++row) {
      const HighScoreEntry& entry = reading.table.rows[row];
      // The filled rows must be exactly the first ones, with no gap and no score after them.
      ASSERT_EQ(entry.score > 0, row < reading.rows) << text;
      // The count stops at kNameCapacity, so a name without its closing NUL fails here and does
      // not run on.
      ASSERT_LE(strnlen(entry.name, kNameCapacity), static_cast<size_t>(kNameMaxLength)) << text;
      if (row > 0) {
        ASSERT_LE(entry.score, reading.table.rows[row - 1].score) << text;
      }
    }
    // What was read can always be written, and reads back whole and the same.
    std::string rewritten = ScoresText(reading.table);
    ASSERT_FALSE(rewritten.empty()) << text;
    ScoresReading again = Read(rewritten);
    ASSERT_EQ(again.damage.problems, 0) << text;
    ASSERT_EQ(RowTexts(again.table), RowTexts(reading.table)) << text;
    // Stricter than the round trip above: a reader that quietly accepted another spelling of a
    // row, such as a score with leading zeros, would fail here, since the rewritten text would
    // differ.
    if (reading.damage.problems == 0) {
      wholeReadings += 1;
      ASSERT_EQ(rewritten, text) << "a whole file is exactly what the game writes";
    }
  }
  // Without this, the byte-for-byte check could pass by never having run.
  EXPECT_GT(wholeReadings, 0) << "some changes leave a whole file (a name letter changed)";
}

}  // namespace
