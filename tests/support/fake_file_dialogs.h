// FileDialogs for tests: answers from a script and records what was asked.
#pragma once

#include <deque>
#include <vector>

#include "platform/file_dialogs.h"

namespace vt::test {

class FakeFileDialogs final : public FileDialogs {
 public:
  explicit FakeFileDialogs(Prompter& prompter) : FileDialogs(prompter) {}

  struct Asked {
    FileRequest request;
    Mode mode;
  };

  std::vector<Asked> asked;                               // every dialog shown, in order
  std::deque<std::optional<std::filesystem::path>> answers;  // in turn; nothing is Cancel

 protected:
  std::optional<std::filesystem::path> ask(const FileRequest& request, Mode mode) override {
    asked.push_back({request, mode});
    if (answers.empty()) return std::nullopt;
    std::optional<std::filesystem::path> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace vt::test
