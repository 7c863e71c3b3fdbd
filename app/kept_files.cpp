#include "app/kept_files.h"

#include <cstdio>

#include "storage/score_keeper.h"

namespace {

// The places, once chosen; the keepers, once loaded.
bool placesChosen = false;
StoragePlace scoresPlace = {};
ScoreKeeper scoreKeeper = {};

void ChoosePlacesFromEnvironment() {
  if (placesChosen) return;
  ChooseKeptPlaces(ScoresPlace());
}

// A failed save says so on stderr; a save that worked may still tell of a damaged
// file it set aside.
bool Reported(const KeepReport& report) {
  PrintKeepReport(report, stderr);
  return report.outcome != KeepOutcome::Failed;
}

}  // namespace

void ChooseKeptPlaces(const StoragePlace& scores) {
  scoresPlace = scores;
  placesChosen = true;
}

void LoadKeptScores(HighScoreEntry (&table)[kHighScoreRows]) {
  ChoosePlacesFromEnvironment();
  PrintKeepReport(LoadScores(scoreKeeper, scoresPlace, table), stderr);
}

bool KeepHighScores(HighScoreEntry (&table)[kHighScoreRows]) {
  return Reported(SaveScores(scoreKeeper, table));
}
