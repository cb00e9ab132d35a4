// A Prompter for fuzz runs: shows nothing and answers with the first button (OK or Yes).
#pragma once

#include "platform/prompter.h"

namespace vt::fuzz {

class SilentPrompter final : public Prompter {
 public:
  Answer messageBox(std::string_view /*text*/, const PromptOptions& options) override {
    return options.buttons == Buttons::YesNo || options.buttons == Buttons::YesNoCancel
               ? Answer::Yes
               : Answer::Ok;
  }
  void beep() override {}
};

}  // namespace vt::fuzz
