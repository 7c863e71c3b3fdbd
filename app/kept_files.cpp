/*
 * Keeps where the scores and the settings live, and passes their loads and saves to one shared
 * KeptSaver. The places come from ChooseKeptPlaces or, failing that, from the environment at the
 * first call that needs them. Only the loads hand a place to the saver, so they come before the
 * saves. Saves go out through the Keep functions, and the Take functions collect their outcomes
 * later. Settings load before scores, because a settings report may be held back for the scores'
 * load to print.
 */
#include "app/kept_files.h"

#include <cstdio>

#include "storage/kept_saver.h"
#include "storage/replay_files.h"
#include "storage/score_keeper.h"
#include "storage/settings_keeper.h"

namespace {

constexpr const char* kNothingKept =
    "neither XDG_DATA_HOME, XDG_CONFIG_HOME nor HOME is set: the Hall of Gromble and the "
    "settings are kept in memory only";

// The places, once chosen.
bool placesChosen = false;
StoragePlace scoresPlace = {};
StoragePlace settingsPlace = {};
// The settings' report that they are kept nowhere waits for the scores' one: when
// neither is kept because nothing is set, one line says so for both.
KeepReport settingsInMemoryOnly = {};
// While this is null, KeepGameRecording answers kNoReplay.
GameRecordingSource gameRecordingSource = nullptr;

// Made at the first load and never taken down: a worker still at the disk when the
// program ends goes with the process.
KeptSaver& Saver() {
  static KeptSaver* saver = new KeptSaver(stderr);
  return *saver;
}

void ChoosePlacesFromEnvironment() {
  if (!placesChosen) ChooseKeptPlaces(ScoresPlace(), SettingsPlace());
}

// Both the place's own variable and HOME must be unset; a place unknown for another reason keeps
// its separate report.
bool NothingSet(const StoragePlace& place) {
  return !place.known && place.variableProblem == PlaceProblem::Unset &&
         place.homeProblem == PlaceProblem::Unset;
}

// Every outcome but Failed counts as finished, InMemoryOnly included.
SaveNews NewsOf(KeepOutcome outcome) {
  return outcome == KeepOutcome::Failed ? SaveNews::Failed : SaveNews::Finished;
}

}  // namespace

void ChooseKeptPlaces(const StoragePlace& scores, const StoragePlace& settings) {
  scoresPlace = scores;
  settingsPlace = settings;
  placesChosen = true;
}

void LoadKeptSettings(Settings& settings) {
  ChoosePlacesFromEnvironment();
  KeepReport report = Saver().LoadSettings(settingsPlace, settings);
  settingsInMemoryOnly = KeepReport{};
  if (NothingSet(settingsPlace)) {
    settingsInMemoryOnly = report;
  } else {
    PrintKeepReport(report, stderr);
  }
}

bool PathBesideSettings(const char* name, PathText& out) {
  ChoosePlacesFromEnvironment();
  // Emptied first, so that the caller finds no stale path when the settings have no place.
  out.text[0] = '\0';
  return settingsPlace.known && JoinPath(out, settingsPlace.folder.text, name);
}

void LoadKeptScores(HighScoreEntry (&table)[kHighScoreRows]) {
  ChoosePlacesFromEnvironment();
  ScoreTable loaded = TableOfRows(table);
  KeepReport report = Saver().LoadScores(scoresPlace, loaded);
  CopyRows(loaded, table);
  // With only XDG_DATA_HOME set, the scores have a place and the settings do not: the test fails,
  // and the held settings report is printed before the scores' own.
  if (NothingSet(scoresPlace) && settingsInMemoryOnly.outcome == KeepOutcome::InMemoryOnly) {
    std::fprintf(stderr, "vorplen: %s\n", kNothingKept);
  } else {
    PrintKeepReport(settingsInMemoryOnly, stderr);
    PrintKeepReport(report, stderr);
  }
  // Cleared so that a second load of the scores does not print the held report again.
  settingsInMemoryOnly = KeepReport{};
}

void KeepHighScores(const HighScoreEntry (&table)[kHighScoreRows]) {
  Saver().HandScores(TableOfRows(table));
}

SaveNews TakeKeptHighScores(HighScoreEntry (&table)[kHighScoreRows]) {
  ScoreTable current = TableOfRows(table);
  KeepOutcome outcome = KeepOutcome::Kept;
  // With no outcome to take, the table stays untouched; otherwise the rows are copied back, even
  // after a failed save.
  if (!Saver().TakeScores(current, outcome)) return SaveNews::None;
  CopyRows(current, table);
  return NewsOf(outcome);
}

void SetGameRecordingSource(GameRecordingSource source) {
  gameRecordingSource = source;
}

uint64_t KeepGameRecording(const HighScoreEntry&) {
  const char* bytes = nullptr;
  size_t size = 0;
  // The source gives its bytes only once, so it is asked last, when a place is known; the size is
  // valid only after that call.
  if (gameRecordingSource == nullptr || !scoresPlace.known || !gameRecordingSource(&bytes, &size) ||
      size > kLongestReplayBytes) {
    return kNoReplay;
  }
  uint64_t key = MakeReplayKey();
  Saver().HandReplay(key, bytes, size);
  return key;
}

void KeepSettings(const Settings& settings) {
  Saver().HandSettings(settings);
}

SaveNews TakeKeptSettings(Settings& settings) {
  KeepOutcome outcome = KeepOutcome::Kept;
  if (!Saver().TakeSettings(settings, outcome)) return SaveNews::None;
  return NewsOf(outcome);
}

bool SettleKeptFiles(int milliseconds) {
  return Saver().Settle(milliseconds);
}

void FinishKeptFiles() {
  KeptSaver& saver = Saver();
  if (saver.Finish(kQuitSaveWaitMilliseconds)) return;
  bool scores = saver.ScoresUnsaved();
  bool settings = saver.SettingsUnsaved();
  const char* what = scores && settings ? "the Hall of Gromble and the settings"
                     : scores           ? "the Hall of Gromble"
                                        : "the settings";
  std::fprintf(stderr,
               "vorplen: %s still not saved after %d s: quitting without waiting for the disk\n",
               what, kQuitSaveWaitMilliseconds / 1000);
}
