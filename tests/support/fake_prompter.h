// A Prompter for tests: records every message and answers from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace vt::test {

class FakePrompter final : public Prompter {
 public:
  struct Shown {
    std::string text;
    PromptOptions options;
    std::string caption;  // options.caption, kept alive
  };

  Answer messageBox(std::string_view text, const PromptOptions& options) override {
    shown.push_back({std::string(text), options, std::string(options.caption)});
    shown.back().options.caption = shown.back().caption;
    if (!answers.empty()) {
      const Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return options.buttons == Buttons::YesNo || options.buttons == Buttons::YesNoCancel
               ? Answer::Yes
               : Answer::Ok;
  }
  void beep() override { ++beeps; }

  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& s : shown) t.push_back(s.text);
    return t;
  }

  std::vector<Shown> shown;
  std::deque<Answer> answers;  // given in turn; then OK or Yes
  int beeps = 0;
};

}  // namespace vt::test
