/*
 * Plays a recorded game inside the running game's window, in two steps joined by one shared
 * request slot. The watcher callback only fills the slot; the hook run after a pump turn empties
 * it, reads and checks the recording, rebuilds the separate watch game and plays the lines through
 * before it returns. The window is borrowed between BeginWatchInWindow and EndWatchInWindow, and
 * the live game is told of the end on success and failure alike.
 */
#include "replay/watched_replays.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "app/real_imports.h"
#include "app/replay_watch.h"
#include "app/shell.h"
#include "game/game.h"
#include "game/imports.h"
#include "replay/demos.h"
#include "replay/scripted_game.h"
#include "storage/replay_files.h"
#include "storage/score_keeper.h"

namespace {

constexpr int64_t kAttractReplayMilliseconds = 60000;
constexpr const char* kCalmDemo = "calm";
constexpr const char* kRowDemoName = "the Hall of Gromble's replay";
constexpr const char* kCannotPlay = "That replay cannot be played";
constexpr const char* kEscToStop = "Esc to stop";

struct Request {
  bool pending = false;
  bool ownDemo = false;  // the calm demo, not a row's replay
  ReplayWatch watch = ReplayWatch::Chosen;
  HighScoreEntry row{};
};
Request request;

// The game the replay plays in, made once; and a replay file's bytes.
Game* watchGame = nullptr;
// The spare byte tells an oversized file from one of exactly the longest length: only the former
// can fill it.
char replayText[kLongestReplayBytes + 1];

// A replay keeps nothing, sets no volume of the player's and asks for no replay: the
// game's own drawing and sound, with the null imports in those places.
GameImports WatchImports() {
  const GameImports& quiet = NullImports();
  GameImports imports = RealImports();
  imports.startClock = quiet.startClock;
  imports.loadSounds = quiet.loadSounds;
  imports.setSoundVolume = quiet.setSoundVolume;
  imports.keepHighScores = quiet.keepHighScores;
  imports.takeKeptHighScores = quiet.takeKeptHighScores;
  imports.keepSettings = quiet.keepSettings;
  imports.takeKeptSettings = quiet.takeKeptSettings;
  imports.keepGameRecording = quiet.keepGameRecording;
  imports.watchReplay = quiet.watchReplay;
  return imports;
}
GameImports watchImports;

// Takes one request at a time and refuses while another waits. The row is copied because it is
// read only later, after the caller has returned; a null row asks for the calm demo.
bool Requested(const HighScoreEntry* row, ReplayWatch watch) {
  if (request.pending || watchGame == nullptr) return false;
  request.pending = true;
  request.watch = watch;
  request.ownDemo = row == nullptr;
  request.row = row != nullptr ? *row : HighScoreEntry{};
  return true;
}

// The row's replay file, read whole into replayText.
bool ReadRowReplay(const HighScoreEntry& row, size_t* size) {
  StoragePlace place = ScoresPlace();
  PathText path{};
  if (!place.known || !ReplayPath(place.folder.text, row.replay, path)) return false;
  FILE* in = std::fopen(path.text, "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "vorplen: cannot open the replay %s: %s\n", path.text,
                 std::strerror(errno));
    return false;
  }
  *size = std::fread(replayText, 1, sizeof replayText, in);
  bool whole = std::ferror(in) == 0 && *size <= kLongestReplayBytes;
  std::fclose(in);
  if (!whole) std::fprintf(stderr, "vorplen: cannot read the replay %s\n", path.text);
  return whole;
}

// A fresh game for the replay, in the window's graphics, with its caption.
void MakeWatchGame() {
  // Rebuilt in the same storage, so the watchGame pointer stays good and nothing of the previous
  // replay carries over.
  watchGame->~Game();
  new (watchGame) Game();
  watchGame->imports = &watchImports;
  InitOnce(*watchGame);
  BuildDirectionTable(*watchGame);
  UpdateViewExtents(*watchGame);
  char(&caption)[kCaptionLines][kMessageSize] = watchGame->screen.caption;
  if (request.ownDemo) {
    std::snprintf(caption[0], kMessageSize, "%s \u00b7 demo", kCalmDemo);
  } else {
    // The precision caps the name at kNameMaxLength characters, so it needs no terminator when it
    // fills its field.
    std::snprintf(caption[0], kMessageSize, "%.*s \u00b7 %d \u00b7 replay", kNameMaxLength,
                  request.row.name, static_cast<int>(request.row.score));
  }
  if (request.watch == ReplayWatch::Chosen)
    std::snprintf(caption[1], kMessageSize, "%s", kEscToStop);
}

void RunRequestedWatch() {
  if (!request.pending) return;
  // Cleared before anything can fail, so an unplayable replay does not block the next request.
  request.pending = false;
  // Taken now, because BeginWatchInWindow points the window at the watch game.
  Game& live = *theGlWindow->game;
  const char* bytes = replayText;
  size_t size = 0;
  const char* name = request.ownDemo ? kCalmDemo : kRowDemoName;
  bool readable =
      request.ownDemo ? FindGameDemo(kCalmDemo, &bytes, &size) : ReadRowReplay(request.row, &size);
  // Checked before the window changes hands, so a bad recording costs the live game only a status
  // message.
  if (!readable || !CheckDemoText(name, bytes, size, request.ownDemo)) {
    live.messages.SetStatus("%s", kCannotPlay);
    EndReplayWatch(live);
    return;
  }
  MakeWatchGame();
  bool attract = request.watch == ReplayWatch::AttractPage;
  BeginWatchInWindow(*watchGame, attract, attract ? kAttractReplayMilliseconds : 0);
  RunDemoLines(name, bytes, size);
  bool closed = EndWatchInWindow();
  EndReplayWatch(live);
  // Comes last because EndWatchInWindow sets running to true and drains the waiting events, which
  // could swallow an earlier quit.
  if (closed) RequestQuit();
}

}  // namespace

void WatchReplaysInWindow() {
  if (watchGame == nullptr) watchGame = new Game();
  watchImports = WatchImports();
  SetReplayWatcher(Requested);
  afterPumpTurn = RunRequestedWatch;
}
