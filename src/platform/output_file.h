// Writing a file that a user named for the program's output: a picture, a printed document.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/file_replace.h"

namespace vt {

// Gives the named file the bytes as its whole content. A regular file or a missing one gets
// them through ReplaceFile, so a failure leaves an old file whole. An existing device or
// pipe (/dev/stdout, a printer's port) cannot be replaced and is written directly. Returns
// false with the system's reason in error.
bool WriteOutputFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                     FileError* error = nullptr);

}  // namespace vt
