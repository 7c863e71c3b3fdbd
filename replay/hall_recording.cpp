#include "replay/hall_recording.h"

#include <cmath>
#include <cstdint>

#include "app/kept_files.h"
#include "app/shell.h"
#include "game/game.h"
#include "platform/events.h"
#include "replay/fingerprint.h"
#include "replay/recorder.h"
#include "storage/replay_files.h"

namespace {

// A view this close to its home width is at home (the tween leaves it there in float
// steps of its own).
constexpr float kHomeWidthTolerance = 0.01f;
constexpr int64_t kWholeMilliseconds = 1000;

enum class HallTake {
  Idle,       // nothing recorded
  Starting,   // an input came on the attract screen: it may start a game
  Recording,  // a game is being recorded
  Finished,   // the last game's recording waits for its name to be engraved
};

struct HallRecorder {
  HallTake take = HallTake::Idle;
  GameStart start{};
  PlatformEvent startEvent{};
  bool startReplayable = false;
  size_t finishedSize = 0;
};
HallRecorder hall;
char memory[kLongestReplayBytes];

int64_t WholeMs(double seconds) {
  return std::llround(seconds * kWholeMilliseconds);
}

// Whether a fresh game can be brought to this one's attract screen: its view at home
// and still, its options page shut, and its clock far enough on for the frames that
// bring a fresh game's tick count to this one's.
bool ReplayableStart(const Game& game) {
  const View& view = game.view;
  int64_t lastTickMs = WholeMs(game.clock.lastTickTime);
  GameStart start{game.random.State(), lastTickMs, game.clock.ticks};
  return game.screen.mode == GameMode::Attract && !game.options.open && !game.clock.paused &&
         !game.screen.introPending && !view.Tween().active && view.roll == 0.0f &&
         view.fade == 1.0f && std::fabs(view.viewWidth - kHomeViewWidth) < kHomeWidthTolerance &&
         game.clock.ticks > 0 &&
         lastTickMs >= static_cast<int64_t>(kReturnTweenSeconds) * kWholeMilliseconds &&
         GamePrologueFirstTickMs(start) >= 2 * kTickMilliseconds;
}

bool StartsAGame(const PlatformEvent& event) {
  return event.kind == PlatformEventKind::KeyDown || event.kind == PlatformEventKind::PadDown;
}

// The input noted on the attract screen started a game: its recording begins with it.
void BeginTake(const Game& game) {
  hall.take = HallTake::Idle;
  if (!hall.startReplayable) return;
  OpenMemoryRecording(memory, sizeof memory);
  BeginGameRecording(game, hall.start);
  RecorderWatch().eventArrived(hall.startEvent);
  hall.take = HallTake::Recording;
}

// The game is over (name entry, or the attract screen again): what it recorded waits.
void FinishTake() {
  char complaint[kRecordingComplaintSize];
  bool whole = FinishRecording(complaint);
  hall.finishedSize = MemoryRecordingSize();
  hall.take = whole && !MemoryRecordingOverflowed() ? HallTake::Finished : HallTake::Idle;
}

// A game begins with an input on the attract screen, and is seen in play by the next
// input or frame.
void SettleStart(const Game& game) {
  if (hall.take != HallTake::Starting) return;
  if (game.screen.mode == GameMode::Play) {
    BeginTake(game);
  } else if (game.screen.mode == GameMode::Attract) {
    hall.take = HallTake::Idle;
  }
}

bool InAGame(const Game& game) {
  return game.screen.mode == GameMode::Play || game.screen.mode == GameMode::GameOver;
}

void HallEventArrived(const PlatformEvent& event) {
  const Game& game = *theGame;
  SettleStart(game);
  if (hall.take == HallTake::Recording) {
    RecorderWatch().eventArrived(event);
    return;
  }
  if (game.screen.mode != GameMode::Attract || !StartsAGame(event)) return;
  hall.start = GameStart{game.random.State(), WholeMs(game.clock.lastTickTime), game.clock.ticks};
  hall.startEvent = event;
  hall.startReplayable = ReplayableStart(game);
  hall.take = HallTake::Starting;
}

void HallPlayShapeSet(const Game& game) {
  if (hall.take == HallTake::Recording) RecorderWatch().playShapeSet(game);
}

void HallShownChanged(bool shown) {
  if (hall.take == HallTake::Recording) RecorderWatch().shownChanged(shown);
}

void HallFrameBegan(const Game& game) {
  SettleStart(game);
  if (hall.take != HallTake::Recording) return;
  if (!InAGame(game)) {
    FinishTake();
    return;
  }
  RecorderWatch().frameBegan(game);
}

const ShellWatch kHallWatch = {
    .eventArrived = HallEventArrived,
    .playShapeSet = HallPlayShapeSet,
    .shownChanged = HallShownChanged,
    .frameBegan = HallFrameBegan,
    .frameEnded = nullptr,
};

}  // namespace

// The fingerprint of the simulation is worked out (a short game of its own) here, at
// start-up, not as the first game begins.
void RecordHallGames() {
  SimulationFingerprint();
  hall = HallRecorder{};
  shellWatch = &kHallWatch;
  SetGameRecordingSource(TakeHallRecording);
}

// A game engraved while it is still recorded (one the player quit in play) ends its
// recording there.
bool TakeHallRecording(const char** bytes, size_t* size) {
  if (hall.take == HallTake::Recording) FinishTake();
  if (hall.take != HallTake::Finished) return false;
  hall.take = HallTake::Idle;
  *bytes = memory;
  *size = hall.finishedSize;
  return true;
}
