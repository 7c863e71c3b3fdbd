// The replay files beside the Hall of Gromble's table.

#include "storage/replay_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <ctime>

#include "storage/atomic_replace.h"
#include "storage/set_aside.h"

namespace {

// Names, checks, writes, removes and sets aside the replay files of a given folder. ReplayPath
// writes a name and KeyOfName reads it back, so the two must agree on the prefix, the number of
// digits and their lower case. EachReplayFile filters the folder through KeyOfName, which keeps
// removal and setting aside away from files with other names. CheckReplayFile decides replayKept
// for the rows that name a replay. The one thing remembered between calls is the count in
// MakeReplayKey.
constexpr size_t kKeyDigits = 16;
// Must equal the length of kReplayFilePrefix: the name buffer and the place of the digits are both
// reckoned from it.
constexpr size_t kPrefixLength = 7;  // "replay-"
constexpr const char* kFreshSuffix = ".new";
constexpr size_t kFreshSuffixLength = 4;
constexpr size_t kHeadBytes = 256;
constexpr int kHexBase = 16;
constexpr int kHexLetterValue = 10;
// splitmix64's steps: every bit of the clock, the process and the count moves every bit
// of the key.
constexpr uint64_t kMixIncrement = 0x9e3779b97f4a7c15ull;
constexpr uint64_t kMixFirst = 0xbf58476d1ce4e5b9ull;
constexpr uint64_t kMixSecond = 0x94d049bb133111ebull;
constexpr int kProcessShift = 32;

// The arithmetic wraps at 64 bits and each step can be undone, so two different values never mix
// to the same result.
uint64_t Mix(uint64_t value) {
  value += kMixIncrement;
  value = (value ^ (value >> 30)) * kMixFirst;
  value = (value ^ (value >> 27)) * kMixSecond;
  return value ^ (value >> 31);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Capitals are refused because ReplayPath writes lower case, which leaves each key one spelling.
  if (c >= 'a' && c <= 'f') return c - 'a' + kHexLetterValue;
  return -1;
}

// The key a replay file's name holds, and whether it is one half-written; false for a
// name that is no replay's.
bool KeyOfName(const char* name, uint64_t& key, bool& fresh) {
  size_t length = std::strlen(name);
  if (length < kPrefixLength + kKeyDigits ||
      std::strncmp(name, kReplayFilePrefix, kPrefixLength) != 0) {
    return false;
  }
  // What follows the digits: a finished name has 7 + 16 = 23 characters and leaves 0, one ending
  // in ".new" has 27 and leaves 4.
  size_t rest = length - kPrefixLength - kKeyDigits;
  fresh = rest == kFreshSuffixLength &&
          std::strcmp(name + kPrefixLength + kKeyDigits, kFreshSuffix) == 0;
  // Other endings are turned away, so a replay set aside as "replay-KEY.old" is not taken for a
  // live one and removed later.
  if (rest != 0 && !fresh) return false;
  uint64_t value = 0;
  for (size_t i = 0; i < kKeyDigits; ++i) {
    int digit = HexValue(name[kPrefixLength + i]);
    if (digit < 0) return false;
    // Sixteen digits of four bits fill the 64 bits exactly, so this cannot overflow.
    value = value * kHexBase + static_cast<uint64_t>(digit);
  }
  key = value;
  return true;
}

bool Listed(const ScoreTable& table, uint64_t key) {
  if (key == kNoReplay) return false;
  for (const HighScoreEntry& row : table.rows) {
    if (row.score > 0 && row.replay == key) return true;
  }
  return false;
}

bool StartsWith(const char* text, size_t length, const char* word) {
  size_t wordLength = std::strlen(word);
  return length >= wordLength && std::memcmp(text, word, wordLength) == 0;
}

// The replay files of a folder, one at a time.
template <typename Visit>
void EachReplayFile(const char* folder, Visit&& visit) {
  DIR* directory = opendir(folder);
  // A folder that cannot be opened is treated as one without replays, so the callers report 0 and
  // no error.
  if (directory == nullptr) return;
  while (const dirent* entry = readdir(directory)) {
    uint64_t key = kNoReplay;
    bool fresh = false;
    if (KeyOfName(entry->d_name, key, fresh)) visit(entry->d_name, key, fresh);
  }
  closedir(directory);
}

}  // namespace

uint64_t MakeReplayKey() {
  static std::atomic<uint64_t> count{0};
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  uint64_t clock =
      static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
  uint64_t process = static_cast<uint64_t>(getpid()) << kProcessShift;
  // The process number sits in the upper 32 bits and the count starts from the lowest. The atomic
  // count keeps keys apart when one process asks twice within the same clock reading.
  uint64_t key = Mix(Mix(clock) ^ process ^ count.fetch_add(1));
  // kNoReplay marks a row without a replay, so a key that happens to equal it is swapped for 1.
  return key == kNoReplay ? 1 : key;
}

bool ReplayPath(const char* folder, uint64_t key, PathText& out) {
  char name[kPrefixLength + kKeyDigits + 1];
  std::snprintf(name, sizeof name, "%s%016" PRIx64, kReplayFilePrefix, key);
  return JoinPath(out, folder, name);
}

ReplayFileState CheckReplayFile(const char* path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  // Only ENOENT means missing. A symbolic link, which O_NOFOLLOW refuses, or a file that may not
  // be read counts as damaged.
  if (fd < 0) return errno == ENOENT ? ReplayFileState::Missing : ReplayFileState::Damaged;
  struct stat status = {};
  char head[kHeadBytes];
  char last = '\0';
  bool whole = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
               static_cast<uint64_t>(status.st_size) <= kLongestReplayBytes;
  ssize_t headSize = whole ? pread(fd, head, sizeof head, 0) : -1;
  // The size was found to be above 0, so the offset of the last byte is valid. Requiring a newline
  // there catches a recording cut off in the middle of a line.
  whole = whole && headSize > 0 && pread(fd, &last, 1, status.st_size - 1) == 1 && last == '\n';
  close(fd);
  if (!whole) return ReplayFileState::Damaged;
  auto length = static_cast<size_t>(headSize);
  // The first line has to end within the 256 bytes read, or the file counts as damaged.
  const void* firstEnd = std::memchr(head, '\n', length);
  if (!StartsWith(head, length, kReplayFirstLine) || firstEnd == nullptr) {
    return ReplayFileState::Damaged;
  }
  size_t second = static_cast<size_t>(static_cast<const char*>(firstEnd) - head) + 1;
  return StartsWith(head + second, length - second, kReplaySecondLine) ? ReplayFileState::Whole
                                                                       : ReplayFileState::Damaged;
}

int WriteReplayFile(const char* folder, const ReplayBytes& replay) {
  PathText path{}, fresh{};
  if (!ReplayPath(folder, replay.key, path)) return ENAMETOOLONG;
  // This is the name KeyOfName reports as fresh, so a leftover from an interrupted write is found
  // and removed by RemoveUnlistedReplays.
  int length = std::snprintf(fresh.text, sizeof fresh.text, "%s%s", path.text, kFreshSuffix);
  if (length < 0 || static_cast<size_t>(length) >= sizeof fresh.text) return ENAMETOOLONG;
  ReplaceFailure failure = ReplaceFile(folder, path.text, fresh.text, replay.bytes, replay.size);
  return failure.step == nullptr ? 0 : failure.error;
}

void MarkKeptReplays(const char* folder, ScoreTable& table, FILE* complaints) {
  for (HighScoreEntry& row : table.rows) {
    // Cleared first, so that every row skipped below ends up without a replay.
    row.replayKept = false;
    if (row.score <= 0 || row.replay == kNoReplay) continue;
    PathText path{};
    if (!ReplayPath(folder, row.replay, path)) continue;
    ReplayFileState state = CheckReplayFile(path.text);
    row.replayKept = state == ReplayFileState::Whole;
    if (state == ReplayFileState::Damaged && complaints != nullptr) {
      std::fprintf(complaints,
                   "vorplen: the replay of %d \"%.*s\" (%s) is damaged: the row has no replay\n",
                   static_cast<int>(row.score), kNameMaxLength, row.name, path.text);
    }
  }
}

int RemoveUnlistedReplays(const char* folder, const ScoreTable& table) {
  int removed = 0;
  EachReplayFile(folder, [&](const char* name, uint64_t key, bool fresh) {
    // A half-written file goes even when a row names its key, so this must not run while another
    // copy is writing one.
    if (!fresh && Listed(table, key)) return;
    PathText path{};
    if (JoinPath(path, folder, name) && unlink(path.text) == 0) removed += 1;
  });
  return removed;
}

int SetAsideReplays(const char* folder, const char* suffix, PathText& firstAside) {
  int moved = 0;
  int error = 0;
  firstAside.text[0] = '\0';
  EachReplayFile(folder, [&](const char* name, uint64_t, bool fresh) {
    PathText path{}, aside{};
    // After the first failure the walk goes on but touches nothing more; files already moved stay
    // moved.
    if (error != 0 || !JoinPath(path, folder, name)) return;
    if (fresh) {
      unlink(path.text);
      return;
    }
    error = SetAside(path.text, suffix, aside);
    if (error != 0) return;
    if (moved == 0) firstAside = aside;
    moved += 1;
  });
  if (error == 0) return moved;
  // Set last, because closing the directory may change errno.
  errno = error;
  return -1;
}
