/*
 * Gives tests a temporary folder of their own, helpers to write, read and inspect files, and a way
 * to run code without root's powers. A ScratchFolder makes its folder when constructed and removes
 * it when destroyed, after restoring the owner's access throughout. RunAsPlayer hands a tree to an
 * unprivileged user, forks, and turns the child's exit status back into a test result.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kChildPassed = 0;
constexpr int kChildFailed = 1;

// Gives every folder of the tree back to its owner, so the tree can be removed even
// after a test took the write permission away.
void OpenUp(const std::filesystem::path& tree) {
  // Must come before the listing: a folder its owner can't read or search can't be walked.
  std::error_code error;
  std::filesystem::permissions(tree, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  if (!std::filesystem::is_directory(tree, error) || std::filesystem::is_symlink(tree, error)) {
    return;
  }
  for (const auto& entry : std::filesystem::directory_iterator(tree, error)) {
    if (entry.is_directory(error) && !entry.is_symlink(error)) OpenUp(entry.path());
  }
}

}  // namespace

ScratchFolder::ScratchFolder() {
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp") +
      "/vorplen-test-XXXXXX";
  // mkdtemp overwrites the X's in place, so it needs a writable, zero-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    ADD_FAILURE() << "no scratch folder";
    // path_ stays empty, which tells the destructor there is nothing to remove.
    return;
  }
  path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  OpenUp(path_);
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool PathExists(const std::string& path) {
  struct stat status;
  // lstat doesn't follow links, so a dangling link still counts as existing.
  return lstat(path.c_str(), &status) == 0;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

int PathMode(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) return -1;
  // Drops the file type bits: 0100644 becomes 0644.
  return static_cast<int>(status.st_mode & 07777);
}

void RunAsPlayer(const std::string& tree, const std::function<void()>& body) {
  if (geteuid() != 0) {
    body();
    return;
  }
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tree, error)) {
    lchown(entry.path().c_str(), kNobody, kNobody);
  }
  lchown(tree.c_str(), kNobody, kNobody);
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: after setuid the process is no longer root and couldn't change it.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) {
      std::fprintf(stderr, "could not become nobody\n");
      _exit(kChildFailed);
    }
    body();
    std::fflush(stdout);
    std::fflush(stderr);
    // Failures recorded in the child stay in its own memory, so the exit status carries them.
    // _exit skips the exit handlers inherited from the parent.
    _exit(::testing::Test::HasFailure() ? kChildFailed : kChildPassed);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the player's part ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kChildPassed) << "the player's part failed (see above)";
}
