#include "model/TextFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cambrel {

std::vector<std::string> SplitLines(const std::string& text) { return TextLines(text).Strings(); }

namespace {

// The file's bytes; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& text) {
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  try {
    // A file of known size is read in one call. A folder opens, and its first
    // read fails with an exception.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size < text.max_size()) {
      text.resize(static_cast<std::size_t>(size));
      in.read(text.data(), static_cast<std::streamsize>(text.size()));
      text.resize(static_cast<std::size_t>(in.gcount()));
      // A file that grew since its size was taken is read to its end.
      if (in) text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      else in.clear(in.rdstate() & std::ios::badbit);
    } else {
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  } catch (const std::ios_base::failure&) {
    return false;
  }
  return !in.bad();
}

}  // namespace

bool ReadTextLines(const std::string& path, TextLines& lines) {
  std::string text;
  if (!ReadFileBytes(path, text)) return false;
  lines = TextLines(std::move(text));
  return true;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  TextLines read;
  if (!ReadTextLines(path, read)) return false;
  lines = read.Strings();
  return true;
}

namespace {

std::string JoinCrlf(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& l : lines) size += l.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& l : lines) {
    text += l;
    text += "\r\n";
  }
  return text;
}

// Writes all of text to fd; errno on failure.
int WriteAll(int fd, std::string_view text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno != EINTR) return errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes all of text to a new file and flushes it to disk; errno on failure.
// The file gets the given permissions, or those of any new file (0666 less
// the umask).
int WriteNewFile(const std::filesystem::path& path, std::string_view text,
                 std::optional<std::filesystem::perms> perms) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = WriteAll(fd, text);
  // The mode given to open is narrowed by the umask; the old file's is kept whole.
  if (error == 0 && perms && ::fchmod(fd, static_cast<mode_t>(*perms)) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// A reader that goes away while a pipe is written ends the write with EPIPE,
// not the program with SIGPIPE: the signal is held while this lives, and one
// it raised is taken before it is let go.
class BrokenPipeHeld {
 public:
  BrokenPipeHeld() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
    held_ = pthread_sigmask(SIG_BLOCK, &pipe, &before_) == 0;
  }
  ~BrokenPipeHeld() {
    if (!held_) return;
    sigset_t pipe, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigpending(&pending);
    if (!pendingBefore_ && sigismember(&pending, SIGPIPE) == 1) {
      const timespec now{0, 0};
      while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  BrokenPipeHeld(const BrokenPipeHeld&) = delete;
  BrokenPipeHeld& operator=(const BrokenPipeHeld&) = delete;

 private:
  sigset_t before_{};
  bool held_ = false, pendingBefore_ = false;
};

// Writes text into what the path names, where it stands: a device, a pipe or
// a terminal keeps what it is; a file is cut to the text. errno on failure.
int WriteInPlace(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat status {};
  int error = ::fstat(fd, &status) == 0 ? 0 : errno;
  const bool file = error == 0 && S_ISREG(status.st_mode);
  if (error == 0 && file && ::ftruncate(fd, 0) != 0) error = errno;
  if (error == 0) {
    const BrokenPipeHeld held;
    error = WriteAll(fd, text);
  }
  if (error == 0 && file && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Writes text to a temporary file beside the target and renames it over the
// target, which keeps its permissions; errno on failure, with the target as
// it was and the temporary gone.
int ReplaceFile(const std::string& target, std::string_view text, std::optional<std::filesystem::perms> perms) {
  namespace fs = std::filesystem;
  std::random_device rd;
  fs::path temp = target;
  temp += ".tmp" + std::to_string(rd() % 1000000);
  int error = WriteNewFile(temp, text, perms);
  if (error == 0) {
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) error = ec.value();
  }
  if (error != 0) {
    std::error_code ec;
    fs::remove(temp, ec);
  }
  return error;
}

// The name at the end of the path's links, followed one by one as the
// system follows them (a relative link from the folder it stands in); the
// last name need not exist. errno when a link cannot be read or the links
// run in a loop.
bool EndOfLinks(const std::string& path, std::string& name) {
  namespace fs = std::filesystem;
  fs::path at(path);
  for (int links = 0;; ++links) {
    struct stat status {};
    if (::lstat(at.c_str(), &status) != 0) {
      if (errno != ENOENT) return false;
      break;
    }
    if (!S_ISLNK(status.st_mode)) break;
    if (links == 40) {
      errno = ELOOP;
      return false;
    }
    std::error_code ec;
    const fs::path to = fs::read_symlink(at, ec);
    if (ec) {
      errno = ec.value();
      return false;
    }
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  name = at.string();
  return true;
}

SaveTarget Refusal(int error) {
  SaveTarget target;
  target.Error = error;
  return target;
}

}  // namespace

int WritePermission::MayReplace(const std::string& nativePath) const {
  return ::access(nativePath.c_str(), W_OK) == 0 ? 0 : errno;
}

const WritePermission& SystemWritePermission() {
  static const WritePermission system;
  return system;
}

SaveTarget FindSaveTarget(const std::string& path) {
  SaveTarget target;
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno != ENOENT) return Refusal(errno);
    // A new file, perhaps named through a link that leads nowhere yet: it
    // is made where the links end, and the links stay.
    if (!EndOfLinks(path, target.Name)) return Refusal(errno);
    target.Route = SaveRoute::Replace;
    return target;
  }
  if (S_ISREG(status.st_mode)) {
    // Through links the file they lead to is replaced. A file that no name
    // leads to any more (a descriptor's link to a deleted file) can only be
    // written where it is.
    struct stat end {};
    if (EndOfLinks(path, target.Name) && ::stat(target.Name.c_str(), &end) == 0 && end.st_dev == status.st_dev &&
        end.st_ino == status.st_ino) {
      target.Route = SaveRoute::Replace;
      target.Existing = true;
      return target;
    }
    target.Name = path;
    target.Route = SaveRoute::InPlace;
    return target;
  }
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISFIFO(status.st_mode)) {
    target.Name = path;
    target.Route = SaveRoute::InPlace;
    return target;
  }
  // What opening it for writing would say.
  return Refusal(S_ISDIR(status.st_mode) ? EISDIR : ENXIO);
}

bool SaveFileBytes(const std::string& path, std::string_view bytes, const WritePermission& permission) {
  namespace fs = std::filesystem;
  const SaveTarget target = FindSaveTarget(path);
  int error = target.Error;
  if (target.Route == SaveRoute::InPlace) {
    error = WriteInPlace(target.Name, bytes);
  } else if (target.Route == SaveRoute::Replace) {
    std::optional<fs::perms> perms;  // those of the file replaced
    if (target.Existing) {
      std::error_code ec;
      const fs::file_status status = fs::status(target.Name, ec);
      error = ec ? ec.value() : permission.MayReplace(target.Name);
      if (error == 0) perms = status.permissions() & fs::perms::mask;
    }
    if (error == 0) error = ReplaceFile(target.Name, bytes, perms);
  }
  if (error == 0) return true;
  errno = error;
  return false;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    const WritePermission& permission) {
  return SaveFileBytes(path, JoinCrlf(lines), permission);
}

bool AppendTextLines(const std::string& path, const std::vector<std::string>& lines) {
  // A file is saved whole with its new lines; a pipe or a device takes only them.
  const SaveTarget target = FindSaveTarget(path);
  std::string text;
  if (target.Route == SaveRoute::Replace && target.Existing && !ReadFileBytes(target.Name, text)) return false;
  return SaveFileBytes(path, text + JoinCrlf(lines));
}

}  // namespace cambrel
