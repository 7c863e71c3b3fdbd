// Built into each test executable. Tests never need a sound card, so SDL's dummy sound
// driver is the default (a run that wants another driver sets it first). And no test
// reads or writes the kept files of whoever runs it: the home folder and the base
// directories of the data and the settings point into a fresh folder of this process,
// removed when it exits.

#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const int kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 0);

// A plain array, so it outlives every destructor that runs at exit.
char scratchHome[PATH_MAX] = "";
pid_t scratchOwner = 0;

// Only the process that made the folder removes it; a forked child leaves it be.
void RemoveScratchHome() {
  if (scratchHome[0] == '\0' || getpid() != scratchOwner) return;
  std::error_code error;
  std::filesystem::remove_all(scratchHome, error);
}

bool MakeScratchHome() {
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp") +
      "/vorplen-home-XXXXXX";
  if (pattern.size() >= sizeof scratchHome || mkdtemp(pattern.data()) == nullptr) {
    std::perror("vorplen tests: no scratch home folder");
    std::abort();
  }
  pattern.copy(scratchHome, pattern.size());
  scratchOwner = getpid();
  setenv("HOME", pattern.c_str(), 1);
  setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
  std::atexit(RemoveScratchHome);
  return true;
}

const bool kScratchHome = MakeScratchHome();

}  // namespace
