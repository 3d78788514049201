#include "model/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string_view>

#include <fcntl.h>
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

// Writes all of text to a new file and flushes it to disk; errno on failure.
// The file gets the given permissions, or those of any new file (0666 less
// the umask).
int WriteNewFile(const std::filesystem::path& path, std::string_view text,
                 std::optional<std::filesystem::perms> perms) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  for (std::size_t done = 0; done < text.size() && error == 0;) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  // The mode given to open is narrowed by the umask; the old file's is kept whole.
  if (error == 0 && perms && ::fchmod(fd, static_cast<mode_t>(*perms)) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

int WritePermission::MayReplace(const std::string& nativePath) const {
  return ::access(nativePath.c_str(), W_OK) == 0 ? 0 : errno;
}

const WritePermission& SystemWritePermission() {
  static const WritePermission system;
  return system;
}

bool ReplaceFileSafely(const std::string& path, std::string_view bytes,
                       const WritePermission& permission) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  // Through a link, the file it names is replaced.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    const fs::path real = fs::canonical(target, ec);
    if (!ec) target = real;
  }
  std::optional<fs::perms> perms;  // those of the file replaced
  const fs::file_status status = fs::status(target, ec);
  if (!ec && fs::exists(status)) {
    if (fs::is_directory(status)) {
      errno = EISDIR;
      return false;
    }
    if (const int denied = permission.MayReplace(target.string())) {
      errno = denied;
      return false;
    }
    perms = status.permissions() & fs::perms::mask;
  }
  std::random_device rd;
  fs::path temp = target;
  temp += ".tmp" + std::to_string(rd() % 1000000);
  int error = WriteNewFile(temp, bytes, perms);
  if (error == 0) {
    fs::rename(temp, target, ec);
    if (ec) error = ec.value();
  }
  if (error != 0) {
    fs::remove(temp, ec);
    errno = error;
    return false;
  }
  return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    const WritePermission& permission) {
  return ReplaceFileSafely(path, JoinCrlf(lines), permission);
}

bool AppendTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  std::string text = JoinCrlf(lines);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace cambrel
