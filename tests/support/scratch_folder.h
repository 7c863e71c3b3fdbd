#pragma once
// A fresh folder for a test that writes files, removed with all it holds at the end,
// and running a part of a test as an ordinary user.

#include <functional>
#include <string>
#include <vector>

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string Join(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void WriteWholeFile(const std::string& path, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
bool PathExists(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder);
// The permission bits of a path, or -1.
int PathMode(const std::string& path);

// Runs `body` as a user the file modes apply to. Root reads and writes whatever the
// modes say, so under root `body` runs in a child process as the user "nobody", with
// `tree` given to that user first; its failures fail the test. Otherwise it just runs.
void RunAsPlayer(const std::string& tree, const std::function<void()>& body);
