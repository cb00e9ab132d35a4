// A fuzz input taken apart: an options byte and the files of a game directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vt::fuzz {

// The files of one input follow each other, separated by this token; a part that is
// exactly kNoFile stands for a file that is not there, and so does every file after the
// last part. The tokens are easy for the fuzzer to learn and appear in no game file.
inline constexpr std::string_view kFileSeparator = "#VTFILE#";
inline constexpr std::string_view kNoFile = "#NOFILE#";

class FuzzInput {
 public:
  // withOptions: the input's first byte is an options byte that the target interprets
  // (a role, a layout); the files follow it.
  FuzzInput(const std::uint8_t* data, std::size_t size, bool withOptions);

  std::uint8_t options() const { return options_; }
  // File k of the input, or nothing when it stands for a missing file.
  std::optional<std::string_view> file(std::size_t k) const;
  // How many parts the input has (at least one).
  std::size_t parts() const { return parts_.size(); }
  // The whole input after the options byte.
  std::string_view rest() const { return rest_; }

 private:
  std::uint8_t options_ = 0;
  std::string_view rest_;
  std::vector<std::string_view> parts_;
};

}  // namespace vt::fuzz
