// The frame and tick paths allocate nothing: every operator new, malloc, calloc and
// realloc made by the frames' own thread during a few hundred frames of attract and
// play is counted, and the count must stay at zero; so do the sound layer's panned
// plays, the recording's notes of every event and frame, through many writes of its
// buffer, and the keys and frames that hand the kept files' saves over to their worker
// and take the outcomes back. The frames run without a GL context (drawing calls are
// no-ops), so only the game's own code is measured, not the driver's shader compiler.
// The C allocators are interposed here, in the test's own executable, and pass each
// call on to the next definition (the C library's, or the sanitizer's in a sanitizer
// build).

#include <dlfcn.h>
#include <execinfo.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "app/kept_files.h"
#include "app/shell.h"
#include "assets/sound_bank.h"
#include "game/game.h"
#include "game/keys.h"
#include "game/pad.h"
#include "game/random.h"
#include "render/graphics.h"
#include "replay/hall_recording.h"
#include "replay/recorded_lines.h"
#include "replay/recorder.h"
#include "replay/script_text.h"
#include "replay/scripted_game.h"
#include "storage/replay_files.h"
#include "tests/kept_world.h"
#include "tests/support/scratch_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The allocators run before the sanitizers have started (the sanitizer's own start-up
// allocates), so they and their helpers are left uninstrumented.
#define UNINSTRUMENTED __attribute__((no_sanitize("address", "undefined")))

namespace {

// Only the thread running the frames counts: the sound system's own threads are not
// the game's frames.
thread_local bool counting = false;
long allocations = 0;

// In a real window the GL driver, the X library and SDL allocate on the frames' thread
// as they please (a shader compiled for a new state, a reply read from the display):
// with this set, an allocation with one of them on its stack is theirs and not counted.
bool sparingLibraries = false;
thread_local bool attributing = false;
const char* const kLibrariesSpared[] = {"libGL",  "libGLX",     "libGLdispatch", "libglapi",
                                        "/dri/",  "libgallium", "libLLVM",       "libX11",
                                        "libxcb", "libSDL2",    "libdrm",        "libxshmfence"};

UNINSTRUMENTED bool MadeByASparedLibrary() {
  void* frames[64];
  int count = backtrace(frames, 64);
  for (int i = 0; i < count; ++i) {
    Dl_info info;
    if (dladdr(frames[i], &info) == 0 || info.dli_fname == nullptr) continue;
    for (const char* library : kLibrariesSpared) {
      if (strstr(info.dli_fname, library) != nullptr) return true;
    }
  }
  return false;
}

// What the loader keeps of the libraries loaded meanwhile (the unwinder, SDL's and the
// GL driver's as a window opens) is no leak of the test's: their allocations pass
// through this test's allocators, where the leak checker loses sight of them.
void SpareTheLoader(bool spare) {
#if defined(__SANITIZE_ADDRESS__)
  if (spare) {
    __lsan_disable();
  } else {
    __lsan_enable();
  }
#else
  (void)spare;
#endif
}

// The unwinder loads itself on its first use.
void PrimeTheUnwinder() {
  void* frames[4];
  SpareTheLoader(true);
  backtrace(frames, 4);
  SpareTheLoader(false);
}

UNINSTRUMENTED void Count() {
  if (!counting || attributing) return;
  if (sparingLibraries) {
    attributing = true;
    bool spared = MadeByASparedLibrary();
    attributing = false;
    if (spared) return;
  }
  ++allocations;
}

using MallocFn = void* (*)(size_t);
using CallocFn = void* (*)(size_t, size_t);
using ReallocFn = void* (*)(void*, size_t);
using FreeFn = void (*)(void*);
MallocFn nextMalloc = nullptr;
CallocFn nextCalloc = nullptr;
ReallocFn nextRealloc = nullptr;
FreeFn nextFree = nullptr;

// Looking the next allocators up may itself allocate (dlsym's error state): those few
// early blocks come from this arena and are never freed.
constexpr size_t kArenaBytes = 16384;
alignas(std::max_align_t) unsigned char arena[kArenaBytes];
size_t arenaUsed = 0;
bool resolving = false;

UNINSTRUMENTED bool InArena(const void* p) {
  auto* byte = static_cast<const unsigned char*>(p);
  return byte >= arena && byte < arena + kArenaBytes;
}

UNINSTRUMENTED void* FromArena(size_t size) {
  size_t rounded = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  if (arenaUsed + rounded > kArenaBytes) std::abort();
  void* p = arena + arenaUsed;
  arenaUsed += rounded;
  return p;  // zeroed: the arena is static and never reused
}

UNINSTRUMENTED bool ResolveAllocators() {
  if (nextFree != nullptr) return true;
  if (resolving) return false;
  resolving = true;
  nextMalloc = reinterpret_cast<MallocFn>(dlsym(RTLD_NEXT, "malloc"));
  nextCalloc = reinterpret_cast<CallocFn>(dlsym(RTLD_NEXT, "calloc"));
  nextRealloc = reinterpret_cast<ReallocFn>(dlsym(RTLD_NEXT, "realloc"));
  nextFree = reinterpret_cast<FreeFn>(dlsym(RTLD_NEXT, "free"));
  resolving = false;
  if (nextMalloc == nullptr || nextCalloc == nullptr || nextRealloc == nullptr ||
      nextFree == nullptr) {
    std::abort();
  }
  return true;
}

}  // namespace

extern "C" UNINSTRUMENTED void* malloc(size_t size) {
  if (!ResolveAllocators()) return FromArena(size);
  Count();
  return nextMalloc(size);
}

extern "C" UNINSTRUMENTED void* calloc(size_t count, size_t size) {
  if (!ResolveAllocators()) return FromArena(count * size);
  Count();
  return nextCalloc(count, size);
}

extern "C" UNINSTRUMENTED void* realloc(void* p, size_t size) {
  if (InArena(p)) {
    void* moved = malloc(size);
    size_t kept = static_cast<size_t>(arena + kArenaBytes - static_cast<unsigned char*>(p));
    if (moved != nullptr) std::memcpy(moved, p, size < kept ? size : kept);
    return moved;
  }
  if (!ResolveAllocators()) return FromArena(size);
  Count();
  return nextRealloc(p, size);
}

extern "C" UNINSTRUMENTED void free(void* p) {
  if (p == nullptr || InArena(p)) return;
  if (ResolveAllocators()) nextFree(p);
}

// operator new goes through malloc, which counts it.
void* operator new(std::size_t size) {
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// Runs frames 17 ms apart, counting allocations only inside the frames.
void RunFrames(Game& game, int frames, int& clockMs) {
  for (int i = 0; i < frames; ++i) {
    clockMs += 17;
    game.clock.now = static_cast<float>(clockMs) * 0.001f;
    counting = true;
    UpdateFrame(game);
    counting = false;
  }
}

// The count sees every way of allocating, each through its own call (called through
// volatile pointers, so the compiler cannot drop a pair it sees freed at once).
TEST(NoAllocation, EveryAllocatorIsCounted) {
  void* (*volatile allocate)(size_t) = std::malloc;
  void* (*volatile allocateZeroed)(size_t, size_t) = std::calloc;
  void* (*volatile reallocate)(void*, size_t) = std::realloc;
  void (*volatile release)(void*) = std::free;
  struct Case {
    const char* what;
    void* (*make)(void* (*)(size_t), void* (*)(size_t, size_t), void* (*)(void*, size_t));
  };
  const Case cases[] = {
      {"malloc", [](auto m, auto, auto) { return m(24); }},
      {"calloc", [](auto, auto c, auto) { return c(3, 8); }},
      {"realloc of nothing", [](auto, auto, auto r) { return r(nullptr, 24); }},
      {"operator new", [](auto, auto, auto) { return static_cast<void*>(new char[24]); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    allocations = 0;
    counting = true;
    void* p = c.make(allocate, allocateZeroed, reallocate);
    counting = false;
    EXPECT_EQ(allocations, 1);
    release(p);
  }
  void* p = allocate(8);
  allocations = 0;
  counting = true;
  p = reallocate(p, 4096);
  counting = false;
  EXPECT_EQ(allocations, 1) << "realloc";
  release(p);
  allocations = 0;
}

TEST(NoAllocation, AttractAndPlayFramesAllocateNothing) {
  auto* game = new Game();
  InitOnce(*game);
  OpenGraphics(*game);
  game->random.Seed(99);
  int clockMs = 0;
  RunFrames(*game, 400, clockMs);  // intro and attract pages
  OnKey(*game, 'P', true);
  OnKey(*game, 'P', false);
  // Play with the fire and thrust keys held and the ship turning.
  OnKey(*game, kKeySpace, true);
  OnKey(*game, kKeyShift, true);
  OnKey(*game, kKeyLeft, true);
  RunFrames(*game, 600, clockMs);
  OnKey(*game, 'Q', true);  // game over, and on to the attract screen
  RunFrames(*game, 400, clockMs);
  EXPECT_EQ(allocations, 0);
  ReleaseGraphics();
  CloseSounds();
  delete game;
}

// The real sound layer (SDL's dummy driver) starts sounds, panned across the ears,
// stealing channels once all are busy, without allocating: the sounds of a tick cost
// no memory.
TEST(NoAllocation, PlayingPannedSoundsAllocatesNothing) {
  // Opening the sound device has SDL load libdbus, and the loader's bookkeeping then
  // comes through the allocators here: the leak checker tells the loader's own blocks by
  // their caller, which is now this file's malloc, so it is told to pass over what the
  // loading keeps.
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
  LoadSounds();
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  constexpr int kPlays = 400;
  allocations = 0;
  counting = true;
  for (int i = 0; i < kPlays; ++i) {
    float pan = static_cast<float>(i % 9 - 4) * 0.25f;
    PlayBankSound(static_cast<SoundId>(i % kSoundCount), pan);
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
  CloseSounds();
}

// A name engraved and the volume changed, with the real kept files in a scratch folder:
// the key that hands each save over, the frames while the worker saves, and the frame
// that takes its outcome back allocate nothing (the worker's own thread may).
TEST(NoAllocation, HandingSavesOverAndTakingThemBackAllocatesNothing) {
  ScratchFolder scratch;
  ChooseKeptPlaces(kept_world::PlaceIn(scratch.Join("data/vorplen")),
                   kept_world::PlaceIn(scratch.Join("config/vorplen")));
  GameImports imports = NullImports();
  imports.keepHighScores = KeepHighScores;
  imports.takeKeptHighScores = TakeKeptHighScores;
  imports.keepSettings = KeepSettings;
  imports.takeKeptSettings = TakeKeptSettings;
  auto* game = new Game();
  game->imports = &imports;
  InitOnce(*game);
  LoadKeptSettings(game->settings);  // start-up: the worker starts here
  LoadKeptScores(game->hall.rows);
  int clockMs = 0;
  RunFrames(*game, 100, clockMs);
  StartGame(*game);
  AddScore(*game, 500);
  EndGame(*game);
  while (game->screen.mode != GameMode::NameEntry && clockMs < 60000) RunFrames(*game, 1, clockMs);
  ASSERT_EQ(game->screen.mode, GameMode::NameEntry);
  allocations = 0;
  counting = true;
  const int keys[] = {'A', 'C', 'E', kKeyEnter};
  for (int key : keys) OnKey(*game, key, true);
  OnKey(*game, '3', true);
  counting = false;
  RunFrames(*game, 5, clockMs);
  ASSERT_TRUE(SettleKeptFiles(10000));
  RunFrames(*game, 5, clockMs);  // the outcomes come back
  ASSERT_TRUE(SettleKeptFiles(10000));
  RunFrames(*game, 5, clockMs);
  EXPECT_EQ(allocations, 0);
  FinishKeptFiles();
  EXPECT_NE(ReadWholeFile(scratch.Join("data/vorplen/scores")).find("500 \"ACE\""),
            std::string::npos);
  EXPECT_NE(ReadWholeFile(scratch.Join("config/vorplen/settings")).find("volume = 3"),
            std::string::npos);
  delete game;
}

// What the shell hands a recording beside the keys, each frame in turn: the gamepad, the
// focus, the close, the view's shape and the window's showing.
void NoteShellChanges(Game& game, int frame) {
  const PlatformEvent events[] = {
      {PlatformEventKind::PadPlugged, 0, 0, 0},   {PlatformEventKind::PadDown, kPadA, 0, 0},
      {PlatformEventKind::PadUp, kPadA, 0, 0},    {PlatformEventKind::PadDown, kPadStickLeft, 0, 0},
      {PlatformEventKind::PadUnplugged, 0, 0, 0}, {PlatformEventKind::FocusLost, 0, 0, 0},
      {PlatformEventKind::FocusGained, 0, 0, 0},  {PlatformEventKind::CloseRequested, 0, 0, 0},
  };
  shellWatch->eventArrived(events[frame % 8]);
  game.view.viewportWidth = static_cast<float>(640 + frame % 5);
  shellWatch->playShapeSet(game);
  shellWatch->shownChanged(frame % 2 == 0);
}

// A recording notes each key and frame as the shell hands them over; its buffer goes to
// the file many times over on the way, and what it wrote replays the keys in order.
TEST(NoAllocation, ARecordingAllocatesNothingOnItsFrames) {
  auto* game = new Game();
  char path[] = "/tmp/vorplen-recording-XXXXXX";
  int made = mkstemp(path);
  ASSERT_GE(made, 0);
  close(made);
  char complaint[kRecordingComplaintSize];
  ASSERT_TRUE(OpenRecording(path, complaint)) << complaint;
  BeginRecording(*game, false);
  ASSERT_NE(shellWatch, nullptr);
  constexpr int kFrames = 20000;  // several times the buffer's worth of lines
  const int keys[] = {kKeySpace, kKeyLeft, 'P', kKeyF1, kKeyEsc, 200};
  counting = true;
  for (int frame = 0; frame < kFrames; ++frame) {
    game->clock.now = (frame * 17 + frame % 3) * 0.001;
    shellWatch->frameBegan(*game);
    PlatformEvent event = {frame % 2 == 0 ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp,
                           keys[(frame / 2) % 6], 0, 0};
    shellWatch->eventArrived(event);
    NoteShellChanges(*game, frame);
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
  ASSERT_TRUE(FinishRecording(complaint)) << complaint;
  EXPECT_EQ(shellWatch, nullptr);
  FILE* in = fopen(path, "r");
  ASSERT_NE(in, nullptr);
  char line[256];
  int keyLines = 0;
  // The keys by their script names; a code with no name is written as its number.
  const char* const names[] = {"SPACE", "LEFT", "P", "F1", "ESC", "200"};
  while (fgets(line, sizeof line, in) != nullptr) {
    if (strncmp(line, "key ", 4) != 0) continue;
    line[strcspn(line, "\n")] = '\0';
    char want[64];
    snprintf(want, sizeof want, "key %s %s", names[(keyLines / 2) % 6],
             keyLines % 2 == 0 ? "down" : "up");
    ASSERT_STREQ(line, want) << "key line " << keyLines;
    ++keyLines;
  }
  fclose(in);
  EXPECT_EQ(keyLines, kFrames);
  unlink(path);
  delete game;
}

// Into memory: the recording fills its bound and stops there, allocating nothing, and
// what it kept ends with a whole line.
TEST(NoAllocation, AMemoryRecordingAllocatesNothingAndStopsAtItsBound) {
  auto* game = new Game();
  static char memory[256 * 1024];
  OpenMemoryRecording(memory, sizeof memory);
  BeginRecording(*game, true);
  counting = true;
  for (int frame = 0; frame < 100000 && !MemoryRecordingOverflowed(); ++frame) {
    game->clock.now = (frame * 17 + frame % 3) * 0.001;
    shellWatch->frameBegan(*game);
    PlatformEvent event = {frame % 2 == 0 ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp,
                           kKeySpace, 0, 0};
    shellWatch->eventArrived(event);
    NoteShellChanges(*game, frame);
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_TRUE(MemoryRecordingOverflowed());
  size_t kept = MemoryRecordingSize();
  ASSERT_GT(kept, sizeof memory / 2);
  ASSERT_LE(kept, sizeof memory);
  EXPECT_EQ(memory[kept - 1], '\n');
  EXPECT_EQ(std::string(memory, 2), "# ");
  char complaint[kRecordingComplaintSize];
  EXPECT_FALSE(FinishRecording(complaint));
  EXPECT_NE(std::string(complaint).find("outgrew"), std::string::npos) << complaint;
  delete game;
}

// The Hall's recording of a game played on the real window: from the key that starts
// it on the attract screen, through its frames and keys, to its end and the name that
// keeps it with the table, nothing allocates; what it kept opens as a replay of the game
// does and holds the keys of play.
TEST(NoAllocation, TheHallsRecordingOfAGameAllocatesNothing) {
  ScratchFolder scratch;
  ChooseKeptPlaces(kept_world::PlaceIn(scratch.Join("data/vorplen")),
                   kept_world::PlaceIn(scratch.Join("config/vorplen")));
  GameImports imports = NullImports();
  imports.keepHighScores = KeepHighScores;
  imports.takeKeptHighScores = TakeKeptHighScores;
  imports.keepGameRecording = KeepGameRecording;
  auto* game = new Game();
  game->imports = &imports;
  InitOnce(*game);
  LoadKeptScores(game->hall.rows);  // start-up: the worker starts here
  theGame = game;
  RecordHallGames();
  int clockMs = 5000;
  RunFrames(*game, 300, clockMs);  // the intro's tween is over: the start can be replayed
  ASSERT_EQ(game->screen.mode, GameMode::Attract);
  ASSERT_GT(game->clock.ticks, 0u);
  allocations = 0;
  counting = true;
  PlatformEvent start = {PlatformEventKind::KeyDown, 'P', 0, 0};
  shellWatch->eventArrived(start);
  OnKey(*game, 'P', true);
  // Ships to spare: the game must still be in play when it is ended below, whatever its
  // random draws do to the ship meanwhile.
  game->player.lives = 50;
  const int keys[] = {kKeySpace, kKeyLeft, kKeyShift};
  for (int frame = 0; frame < 2000; ++frame) {
    PlatformEvent event = {frame % 2 == 0 ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp,
                           keys[(frame / 2) % 3], 0, 0};
    shellWatch->eventArrived(event);
    OnKey(*game, event.key, event.kind == PlatformEventKind::KeyDown);
    clockMs += 17;
    game->clock.now = clockMs / 1000.0;
    shellWatch->frameBegan(*game);
    UpdateFrame(*game);
  }
  AddScore(*game, 500);
  EndGame(*game);
  while (game->screen.mode != GameMode::NameEntry && clockMs < 120000) {
    clockMs += 17;
    game->clock.now = clockMs / 1000.0;
    shellWatch->frameBegan(*game);
    UpdateFrame(*game);
  }
  ASSERT_EQ(game->screen.mode, GameMode::NameEntry);
  const int nameKeys[] = {'A', 'C', 'E', kKeyEnter};
  for (int key : nameKeys) OnKey(*game, key, true);
  counting = false;
  EXPECT_EQ(allocations, 0);
  ASSERT_EQ(game->screen.mode, GameMode::Attract);
  ASSERT_GE(game->hall.highlightRow, 0);
  ASSERT_LT(game->hall.highlightRow, kHighScoreRows);
  const HighScoreEntry& row = game->hall.rows[game->hall.highlightRow];
  EXPECT_NE(row.replay, kNoReplay) << "the row keeps its game's recording";
  ASSERT_TRUE(SettleKeptFiles(10000));
  PathText path{};
  ASSERT_TRUE(ReplayPath(scratch.Join("data/vorplen").c_str(), row.replay, path));
  std::string kept = ReadWholeFile(path.text);
  EXPECT_EQ(kept.rfind("# vorplen ", 0), 0u);
  EXPECT_NE(kept.find("\nrecorded-by vorplen "), std::string::npos);
  EXPECT_NE(kept.find("\nseed "), std::string::npos);
  EXPECT_NE(kept.find("\nkey P down\nkey SPACE down\n"), std::string::npos);
  EXPECT_NE(kept.find("key SHIFT up"), std::string::npos);
  shellWatch = nullptr;
  theGame = nullptr;
  FinishKeptFiles();
  delete game;
}

// The replayer: a scripted game in a real window playing a recording's lines (keys, the
// virtual gamepad, focus, the view's shape, the window hidden and shown, and frames)
// allocates nothing once its first frames have run; what the GL driver, the X library
// and SDL allocate beneath it is theirs.
TEST(NoAllocation, ReplayingARecordingAllocatesNothing) {
  PrimeTheUnwinder();
  sparingLibraries = true;
  int exitCode = 0;
  SpareTheLoader(true);
  ASSERT_TRUE(StartScriptedGame(ScriptUse::Script, &exitCode)) << exitCode;
  static ScriptLine line;
  auto run = [](const char* text) {
    ScriptError error = {};
    ASSERT_TRUE(SplitLine(text, line, error)) << text;
    ASSERT_EQ(RunRecordedLine(line, error), ScriptOutcome::Continue)
        << text << ": " << error.reason;
  };
  const char* const warmUp[] = {
      "seed 4",     "fullscreen no", "resize 640 480", "advance 0.016 200",
      "key P down", "key P up",      "pad plug",       "advance 0.016 300"};
  for (const char* text : warmUp) run(text);
  SpareTheLoader(false);
  const char* const played[] = {
      "key SPACE down",   "advance 0.016 20", "pad 1 a down",  "pad 1 leftx 1",
      "advance 0.017 30", "pad 1 a up",       "pad 1 leftx 0", "focus lost",
      "advance 0.016 10", "focus gained",     "key P down",    "key P up",
      "resize 800 500",   "advance 0.016 40", "minimise",      "restore",
      "key SPACE up",     "advance 0.033 60", "now 30",        "frame",
      "advance 20.012",   "advance 0.016 40",
  };
  allocations = 0;
  counting = true;
  for (int round = 0; round < 3; ++round) {
    for (const char* text : played) run(text);
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
  sparingLibraries = false;
  EndScriptedGame();
}

}  // namespace
