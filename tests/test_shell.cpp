// The shell without a display: the window procedure's routing (keys, focus and the
// gamepad), the platform's key map, the clock and the frame-rate measurement.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/shell.h"
#include "game/keys.h"
#include "game/pad.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "tests/support/logic_fixture.h"

namespace {

struct Delivered {
  int key;
  bool down;
  bool operator==(const Delivered&) const = default;
};
std::vector<Delivered> delivered;

void RecordKey(int key, bool down) {
  delivered.push_back({key, down});
}

// Every event waiting in the queue, oldest first.
std::vector<PlatformEventKind> TakeQueuedKinds() {
  std::vector<PlatformEventKind> kinds;
  PlatformEvent event;
  while (PollWindowEvent(nullptr, &event)) kinds.push_back(event.kind);
  return kinds;
}

class ShellTest : public LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    ASSERT_TRUE(StartEventQueue());
    TakeQueuedKinds();
    window = GlWindow{};
    window.game = game.get();
    theGlWindow = &window;
    running = true;
    fullscreenRequest = false;
    delivered.clear();
    SetKeyListener(RecordKey);
  }
  void TearDown() override {
    SetKeyListener(nullptr);
    theGlWindow = nullptr;
    StopEventQueue();
    UseRealClock();
    LogicTest::TearDown();
  }
  void Send(PlatformEventKind kind, int key = 0, int width = 0, int height = 0) {
    HandleEvent(&window, PlatformEvent{kind, key, width, height});
  }

  GlWindow window;
};

struct KeyRoutingCase {
  PlatformEventKind kind;
  int key;
  bool reachesGame;
  bool quits;
  bool toggles;
};

TEST_F(ShellTest, WindowProcedureRoutesKeys) {
  using K = PlatformEventKind;
  const KeyRoutingCase cases[] = {
      {K::KeyDown, 'N', true, false, false},
      {K::KeyUp, 'N', true, false, false},
      {K::KeyDown, kKeySpace, true, false, false},
      {K::KeyDown, kKeyEsc, false, true, false},
      {K::KeyUp, kKeyEsc, true, false, false},
      {K::KeyDown, kKeyF1, false, false, true},
      {K::KeyUp, kKeyF1, true, false, false},
      {K::KeyDown, 255, true, false, false},
      {K::KeyDown, 256, false, false, false},
      {K::KeyDown, 256 + 'N', false, false, false},
      {K::KeyDown, 256 + kKeyEsc, false, false, false},
      {K::KeyUp, 256 + kKeyF1, false, false, false},
      {K::KeyDown, -1, false, false, false},
  };
  for (const KeyRoutingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << (c.kind == K::KeyDown ? " down" : " up"));
    delivered.clear();
    running = true;
    int32_t page = game->screen.attractPage;
    Send(c.kind, c.key);
    std::vector<Delivered> expected;
    if (c.reachesGame) expected.push_back({c.key, c.kind == K::KeyDown});
    EXPECT_EQ(delivered, expected);
    EXPECT_EQ(running, c.quits ? 0 : 1);
    std::vector<PlatformEventKind> queued = TakeQueuedKinds();
    std::vector<PlatformEventKind> wanted;
    if (c.quits) wanted.push_back(K::Quit);
    if (c.toggles) wanted.push_back(K::FullscreenToggle);
    EXPECT_EQ(queued, wanted);
    // A code above 255 is not cut down to a game key.
    if (!c.reachesGame) {
      EXPECT_EQ(game->screen.attractPage, page);
    }
  }
}

TEST_F(ShellTest, ToggleFlipsTheNextModeAndEndsOnlyThePump) {
  const bool cases[][2] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    fullscreenRequest = c[0];
    Send(PlatformEventKind::FullscreenToggle);
    EXPECT_EQ(fullscreenRequest, c[1]) << "from " << c[0];
    EXPECT_TRUE(running);
    EXPECT_EQ(TakeQueuedKinds(), std::vector<PlatformEventKind>{PlatformEventKind::Quit});
  }
}

// On the options page Esc goes back, and the game keeps running; off it, Esc quits.
TEST_F(ShellTest, EscAsksTheGameBeforeItQuits) {
  OnKey(*game, 'O', true);
  ASSERT_TRUE(game->options.open);
  Send(PlatformEventKind::KeyDown, kKeyEsc);
  EXPECT_FALSE(game->options.open);
  EXPECT_TRUE(running);
  EXPECT_TRUE(TakeQueuedKinds().empty());
  Send(PlatformEventKind::KeyDown, kKeyEsc);
  EXPECT_FALSE(running);
}

// The window's focus and the gamepad reach the game as what they mean to it.
TEST_F(ShellTest, FocusAndGamepadEventsReachTheGame) {
  Send(PlatformEventKind::PadDown, kPadStart);
  Send(PlatformEventKind::PadUp, kPadStart);
  ASSERT_EQ(game->screen.mode, GameMode::Play);
  Send(PlatformEventKind::FocusGained);
  EXPECT_FALSE(game->clock.paused);
  Send(PlatformEventKind::FocusLost);
  EXPECT_TRUE(game->clock.paused);
  Send(PlatformEventKind::FocusGained);
  EXPECT_TRUE(game->clock.paused) << "the focus back leaves the game paused";
  Send(PlatformEventKind::PadDown, kPadStart);
  EXPECT_FALSE(game->clock.paused);
  Send(PlatformEventKind::PadUnplugged);
  EXPECT_TRUE(game->clock.paused);
}

TEST_F(ShellTest, CloseRequestQuits) {
  Send(PlatformEventKind::CloseRequested);
  EXPECT_FALSE(running);
  EXPECT_EQ(TakeQueuedKinds(), std::vector<PlatformEventKind>{PlatformEventKind::Quit});
}

TEST_F(ShellTest, MinimiseStopsFramesAndRestoreReshapes) {
  window.active = true;
  Send(PlatformEventKind::Minimised);
  EXPECT_FALSE(window.active);
  Send(PlatformEventKind::Restored, 0, 800, 600);
  EXPECT_TRUE(window.active);
  EXPECT_EQ(game->view.viewportWidth, 800.0f);
  EXPECT_EQ(game->view.viewportHeight, 600.0f);
  Send(PlatformEventKind::Minimised);
  Send(PlatformEventKind::Resized, 0, 640, 0);
  EXPECT_TRUE(window.active);
  // The game takes a window of no height as one pixel high.
  EXPECT_EQ(game->view.viewportWidth, 640.0f);
  EXPECT_EQ(game->view.viewportHeight, 1.0f);
  EXPECT_TRUE(std::isfinite(game->view.viewHeight));
  EXPECT_TRUE(std::isfinite(game->view.hudHalfHeight));
}

// The command line decides first, then the "start in" setting; only "ask" with neither
// flag asks.
TEST(StartUpQuestion, AskedOnlyWhenNeitherTheCommandLineNorTheSettingDecides) {
  using A = StartAnswer;
  const struct {
    StartAnswer commandLine;
    int32_t startIn;
    StartAnswer start;
  } cases[] = {
      {A::Ask, kStartInAsk, A::Ask},
      {A::Ask, kStartInFullScreen, A::Fullscreen},
      {A::Ask, kStartInWindow, A::Windowed},
      {A::Windowed, kStartInAsk, A::Windowed},
      {A::Windowed, kStartInFullScreen, A::Windowed},
      {A::Fullscreen, kStartInWindow, A::Fullscreen},
      {A::Fullscreen, kStartInAsk, A::Fullscreen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseStart(c.commandLine, c.startIn), c.start)
        << static_cast<int>(c.commandLine) << " with start in " << c.startIn;
  }
}

struct KeyMapCase {
  const char* platformName;
  int virtualKey;
};

TEST(PlatformKeys, MapsPlatformKeysToVirtualKeys) {
  const KeyMapCase cases[] = {
      {"A", 'A'},
      {"M", 'M'},
      {"Z", 'Z'},
      {"0", '0'},
      {"9", '9'},
      {"Space", kKeySpace},
      {"Backspace", kKeyBackspace},
      {"Tab", kKeyTab},
      {"Return", kKeyEnter},
      {"Keypad Enter", kKeyEnter},
      {"Escape", kKeyEsc},
      {"F1", kKeyF1},
      {"Left", kKeyLeft},
      {"Up", kKeyUp},
      {"Right", kKeyRight},
      {"Down", kKeyDown},
      {"Left Shift", kKeyShift},
      {"Right Shift", kKeyShift},
      {"Left Ctrl", kKeyCtrl},
      {"Right Ctrl", kKeyCtrl},
      {"[", kKeyLeftBracket},
      {"]", kKeyRightBracket},
      {"Keypad +", kKeyNumpadPlus},
      {"Keypad -", kKeyNumpadMinus},
      // Alt never reaches the game; keys the game does not know are dropped.
      {"Left Alt", kNoVirtualKey},
      {"Right Alt", kNoVirtualKey},
      {"F2", kNoVirtualKey},
      {"F10", kNoVirtualKey},
      {"Keypad 5", kNoVirtualKey},
      {"Left GUI", kNoVirtualKey},
      {"no such key", kNoVirtualKey},
  };
  for (const KeyMapCase& c : cases) {
    EXPECT_EQ(VirtualKeyForKeyName(c.platformName), c.virtualKey) << c.platformName;
  }
}

struct InjectedKey {
  const char* name;
  bool down;
};

// Repeats are presses; Alt and whatever is pressed with it are system keys.
TEST_F(ShellTest, PlatformKeyEventsReachTheGameWithoutAlt) {
  const InjectedKey keys[] = {
      {"P", true},  {"P", true},         {"P", false},           {"Left Alt", true}, {"Q", true},
      {"Q", false}, {"Left Alt", false}, {"Keypad Enter", true}, {"F2", true},
  };
  for (const InjectedKey& key : keys) ASSERT_TRUE(InjectKeyEvent(nullptr, key.name, key.down));
  std::vector<Delivered> seen;
  PlatformEvent event;
  while (PollWindowEvent(nullptr, &event)) {
    if (event.kind == PlatformEventKind::KeyDown || event.kind == PlatformEventKind::KeyUp) {
      seen.push_back({event.key, event.kind == PlatformEventKind::KeyDown});
    }
  }
  const std::vector<Delivered> expected = {
      {'P', true}, {'P', true}, {'P', false}, {kKeyEnter, true}};
  EXPECT_EQ(seen, expected);
}

struct ClockCase {
  int64_t origin;
  int64_t counter;
  int64_t frequency;
  int64_t milliseconds;
};

TEST_F(ShellTest, ClockCountsWholeMillisecondsFromItsOrigin) {
  const ClockCase cases[] = {
      {5000, 5016, 1000, 16},
      {0, 1, 3, 333},  // truncated, not rounded
      {100, 100 + 2999999, 3000000, 999},
      {7, 7 + 12345678901, 1000000000, 12345},
      {0, INT64_MAX / 2, 1000000000, INT64_MAX / 2 / 1000000},  // no overflow
  };
  for (const ClockCase& c : cases) {
    SetManualClock(c.origin, c.frequency);
    clockStarted = false;
    InitClock();
    SetManualClock(c.counter + 1, c.frequency);
    InitClock();  // the first call wins
    EXPECT_EQ(clockOrigin, c.origin);
    SetManualClock(c.counter, c.frequency);
    UpdateClock(*game);
    EXPECT_EQ(game->clock.now, static_cast<double>(c.milliseconds) / 1000.0)
        << c.counter << " at " << c.frequency;
  }
}

// Frames every 16 ms: the sample is taken on the first frame at or after 1 s and counts
// the 62 frames before it.
TEST_F(ShellTest, FrameRateIsSampledEverySecond) {
  SetManualClock(0, 1000);
  clockStarted = false;
  InitClock();
  for (int frame = 1; frame <= 62; ++frame) {
    SetManualClock(16 * frame, 1000);
    UpdateClock(*game);
  }
  EXPECT_EQ(game->clock.fps, 0.0f);
  EXPECT_EQ(game->clock.framesSinceSample, 62);
  SetManualClock(16 * 63, 1000);
  UpdateClock(*game);
  EXPECT_NEAR(game->clock.fps, 62.0f / 1.008f, 1e-3f);
  EXPECT_EQ(game->clock.framesSinceSample, 0);
  EXPECT_DOUBLE_EQ(game->clock.fpsSampleTime, 1.008);
}

// Frames one refresh of a 60 Hz display apart, read through the shell's clock: ten
// seconds of play (from a frame that ticks) give 200 ticks, a week after the clock's
// origin as in its first minute.
TEST_F(ShellTest, AClockAWeekOldTicksAsOftenAsANewOne) {
  constexpr int64_t kRefreshHz = 60;
  constexpr int64_t kMinuteSeconds = 60;
  constexpr int64_t kWeekSeconds = 7 * 24 * 60 * 60;
  constexpr int64_t kTenSecondsOfFrames = 10 * kRefreshHz;
  SetManualClock(0, kRefreshHz);
  clockStarted = false;
  InitClock();
  UpdateFrame(*game);  // the intro
  StartGame(*game);
  for (int64_t startSeconds : {kMinuteSeconds, kWeekSeconds}) {
    SCOPED_TRACE(startSeconds);
    uint32_t before = game->clock.ticks;
    for (int64_t frame = 0; frame < kTenSecondsOfFrames; ++frame) {
      SetManualClock(startSeconds * kRefreshHz + frame, kRefreshHz);
      UpdateClock(*game);
      UpdateFrame(*game);
    }
    EXPECT_EQ(game->clock.ticks - before, 200u);
  }
}

// Frames paced to a 60 Hz display on a microsecond clock: a frame drawn faster waits
// until a refresh after the last one, one whose swap waited for the display (about on
// time) or came late waits for nothing.
TEST(FramePacing, FramesThatComeEarlyWaitOutTheirRefresh) {
  constexpr int64_t kRefresh = 1000000 / 60;  // 16666 counts
  struct Case {
    const char* what;
    int64_t frameEnd;
    int64_t waitsUntil;
  };
  const Case cases[] = {
      {"the first frame", 0, 0},
      {"drawn in a millisecond", 1000, kRefresh},
      {"drawn in a millisecond again", kRefresh + 1000, 2 * kRefresh},
      {"a swap that waited for the display", 2 * kRefresh + 16500, 2 * kRefresh + 16500},
      {"late", 2 * kRefresh + 16500 + 20000, 2 * kRefresh + 16500 + 20000},
      {"early after a late one", 2 * kRefresh + 41500, 3 * kRefresh + 36500},
  };
  FramePacer pacer = {};
  for (const Case& c : cases) {
    EXPECT_EQ(PacedFrameEnd(pacer, c.frameEnd, kRefresh), c.waitsUntil) << c.what;
  }
}

}  // namespace
