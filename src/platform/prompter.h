// Message boxes and the beep: every message the system shows goes through a Prompter.
#pragma once

#include <string>
#include <string_view>

#include "lib/app_names.h"

namespace vt {

enum class Icon { None, Stop, Exclamation, Question, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
// The values are the classic dialog result ids.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct PromptOptions {
  Icon icon = Icon::Exclamation;
  Buttons buttons = Buttons::Ok;
  std::string_view caption = szAppDescr;
  bool systemModal = false;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Shows text (UTF-8) and returns the button the user chose.
  virtual Answer messageBox(std::string_view text, const PromptOptions& options) = 0;
  virtual void beep() = 0;

  // The common case: a warning with an OK button under the program title.
  void warn(std::string_view text) { messageBox(text, {}); }
};

// For programs without a window: writes "caption: text" to standard error and answers with
// the first button (OK or Yes), never waiting for input.
class StderrPrompter final : public Prompter {
 public:
  Answer messageBox(std::string_view text, const PromptOptions& options) override;
  void beep() override {}
};

}  // namespace vt
