// The temporary game directory a fuzz target writes its input into.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vt::fuzz {

// Created once per process under the system's temporary directory and removed at exit;
// every run overwrites or removes the files it names, so no run sees an earlier run's
// file unless it names it.
class FuzzDir {
 public:
  static const FuzzDir& get();

  const std::filesystem::path& path() const { return path_; }

  // Writes content as the file name (a path below the directory, its folders created);
  // nothing removes the file.
  void put(std::string_view name, std::optional<std::string_view> content) const;

  FuzzDir(const FuzzDir&) = delete;
  FuzzDir& operator=(const FuzzDir&) = delete;
  ~FuzzDir();

 private:
  FuzzDir();
  std::filesystem::path path_;
};

}  // namespace vt::fuzz
