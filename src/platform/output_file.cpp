// Writing a file that a user named for the program's output.
#include "platform/output_file.h"

#include <cerrno>
#include <system_error>

#include "platform/system_files.h"

namespace vt {

namespace {

bool fail(FileError* error, FileStep step, int code) {
  if (error) *error = FileError{step, code, false};
  return false;
}

// Writes every byte to a device or pipe, which has no offsets and no temporary beside it.
bool writeStream(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                 FileError* error) {
  const int fd = sys::Open(file, sys::Access::Write);
  if (fd < 0) return fail(error, FileStep::OpenForWriting, errno);
  for (std::size_t done = 0; done < bytes.size();) {
    int code = FileStepFailure(FileStep::Write, file);
    const long long n = code ? -1 : sys::Write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (!code) code = errno;
      if (code == EINTR) continue;
      sys::Close(fd);
      return fail(error, FileStep::Write, code);
    }
    done += static_cast<std::size_t>(n);
  }
  if (sys::Close(fd) != 0) return fail(error, FileStep::Write, errno);
  return true;
}

}  // namespace

bool WriteOutputFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                     FileError* error) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  const bool stream = !ec && std::filesystem::exists(status) &&
                      !std::filesystem::is_regular_file(status) &&
                      !std::filesystem::is_directory(status);
  return stream ? writeStream(file, bytes, error) : ReplaceFile(file, bytes, error);
}

}  // namespace vt
