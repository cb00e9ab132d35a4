// Message boxes of programs without a window: a line on standard error.
#include <iostream>

#include "platform/prompter.h"

namespace vt {

Answer StderrPrompter::messageBox(std::string_view text, const PromptOptions& options) {
  std::cerr << options.caption << ": " << text << '\n';
  // Nobody is there to answer; the first button is the one a box offers by default.
  return options.buttons == Buttons::YesNo || options.buttons == Buttons::YesNoCancel
             ? Answer::Yes
             : Answer::Ok;
}

}  // namespace vt
