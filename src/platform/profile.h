// INI files with the semantics of the classic profile functions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/game_dir.h"

namespace vt {

// Sections and keys are compared case-insensitively (ASCII) after trimming blanks around
// them, so keys may hold inner blanks ("Scan   1"). A missing file or key reads as its
// default. Writing replaces a key's value in place or appends the key to its section,
// creating the section or the file, and keeps every other line as it was.
class Profile {
 public:
  explicit Profile(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }

  // The value as written, blanks around it trimmed; def when the key is missing.
  std::string getString(std::string_view section, std::string_view key,
                        std::string_view def) const;
  // The value's leading decimal number (optionally signed, after blanks); def when the key
  // is missing or its value does not start with a number.
  int getInt(std::string_view section, std::string_view key, int def) const;

  // Why a file that is there cannot be read: it then reads as all defaults and is never
  // written over. Nothing when it reads, or is missing.
  std::optional<ReadFailure> failure() const;

  // Sets key = value; returns false (and leaves the file whole) when it cannot be written.
  bool writeString(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::filesystem::path file_;
};

}  // namespace vt
