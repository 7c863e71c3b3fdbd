#include "app/kept_files.h"

#include <cstdio>

#include "storage/score_keeper.h"
#include "storage/settings_keeper.h"

namespace {

constexpr const char* kNothingKept =
    "neither XDG_DATA_HOME, XDG_CONFIG_HOME nor HOME is set: the Hall of Gromble and the "
    "settings are kept in memory only";

// The places, once chosen; the keepers, once loaded.
bool placesChosen = false;
StoragePlace scoresPlace = {};
StoragePlace settingsPlace = {};
ScoreKeeper scoreKeeper = {};
SettingsKeeper settingsKeeper = {};
// The settings' report that they are kept nowhere waits for the scores' one: when
// neither is kept, one line says so for both.
KeepReport settingsInMemoryOnly = {};

void ChoosePlacesFromEnvironment() {
  if (!placesChosen) ChooseKeptPlaces(ScoresPlace(), SettingsPlace());
}

// A failed save says so on stderr; a save that worked may still tell of a damaged
// file it set aside.
bool Reported(const KeepReport& report) {
  PrintKeepReport(report, stderr);
  return report.outcome != KeepOutcome::Failed;
}

}  // namespace

void ChooseKeptPlaces(const StoragePlace& scores, const StoragePlace& settings) {
  scoresPlace = scores;
  settingsPlace = settings;
  placesChosen = true;
}

void LoadKeptSettings(Settings& settings) {
  ChoosePlacesFromEnvironment();
  KeepReport report = LoadSettings(settingsKeeper, settingsPlace, settings);
  settingsInMemoryOnly = KeepReport{};
  if (report.outcome == KeepOutcome::InMemoryOnly) {
    settingsInMemoryOnly = report;
  } else {
    PrintKeepReport(report, stderr);
  }
}

void LoadKeptScores(HighScoreEntry (&table)[kHighScoreRows]) {
  ChoosePlacesFromEnvironment();
  KeepReport report = LoadScores(scoreKeeper, scoresPlace, table);
  if (report.outcome == KeepOutcome::InMemoryOnly &&
      settingsInMemoryOnly.outcome == KeepOutcome::InMemoryOnly) {
    std::fprintf(stderr, "vorplen: %s\n", kNothingKept);
  } else {
    PrintKeepReport(settingsInMemoryOnly, stderr);
    PrintKeepReport(report, stderr);
  }
  settingsInMemoryOnly = KeepReport{};
}

bool KeepHighScores(HighScoreEntry (&table)[kHighScoreRows]) {
  return Reported(SaveScores(scoreKeeper, table));
}

bool KeepSettings(Settings& settings) {
  return Reported(SaveSettings(settingsKeeper, settings));
}
