// Setting a kept file aside without replacing anything.

#include "storage/set_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

bool NameAside(PathText& aside, const char* path, const char* suffix, int number) {
  int length = number == 0
                   ? std::snprintf(aside.text, sizeof aside.text, "%s.%s", path, suffix)
                   : std::snprintf(aside.text, sizeof aside.text, "%s.%s.%d", path, suffix, number);
  return length > 0 && static_cast<size_t>(length) < sizeof aside.text;
}

// Renames without replacing. Where the file system cannot promise that in one step, a
// plain file is linked and unlinked; anything else is renamed when the name is free.
int RenameNoReplace(const char* from, const char* to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  int error = errno;
  if (error != EINVAL && error != ENOSYS) return error;
  struct stat status;
  if (lstat(from, &status) != 0) return errno;
  if (S_ISREG(status.st_mode)) {
    if (link(from, to) != 0) return errno;
    return unlink(from) == 0 ? 0 : errno;
  }
  if (lstat(to, &status) == 0) return EEXIST;
  return rename(from, to) == 0 ? 0 : errno;
}

}  // namespace

int SetAside(const char* path, const char* suffix, PathText& aside) {
  for (int number = 0; number < kMostSetAsideNames; ++number) {
    if (!NameAside(aside, path, suffix, number)) return ENAMETOOLONG;
    int error = RenameNoReplace(path, aside.text);
    if (error != EEXIST && error != ENOTEMPTY) {
      if (error != 0) aside.text[0] = '\0';
      return error;
    }
  }
  aside.text[0] = '\0';
  return EEXIST;
}
