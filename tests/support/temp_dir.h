// A fresh directory per test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace vt::test {

// A new directory of the given name prefix and a random ending in the temporary directory.
inline std::filesystem::path MakeTempDir(const std::string& prefix) {
  // Seeded once per process from the random device, so test programs running side by side draw
  // different names.
  static std::mt19937_64 random(std::random_device{}());
  const auto temp = std::filesystem::temp_directory_path();
  for (;;) {
    const auto dir = temp / (prefix + std::to_string(random() % 1000000000000ULL));
    std::error_code ec;
    // False with ec clear means a directory of that name already exists, so the loop draws another
    // number. A real error, such as a missing parent, throws below, since retrying would loop
    // forever.
    if (std::filesystem::create_directory(dir, ec)) return dir;
    if (ec) throw std::filesystem::filesystem_error("cannot create a temporary directory", dir, ec);
  }
}

class TempDir {
 public:
  TempDir() {
    path_ = MakeTempDir("vt-test-");
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the test program.
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same directory a second time, possibly while the other object still
  // uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // The name may hold directories, as in "player1/gen1.dat"; they are made first.
  void write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    const auto p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void write(const std::string& name, const std::string& text) const {
    write(name, std::vector<unsigned char>(text.begin(), text.end()));
  }
  // A file that cannot be opened reads as empty.
  std::vector<unsigned char> read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string text(const std::string& name) const {
    const auto bytes = read(name);
    return {bytes.begin(), bytes.end()};
  }

 private:
  std::filesystem::path path_;
};

}  // namespace vt::test
