// Message boxes and the beep of the desktop program, shown with Qt.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/prompter.h"

namespace vt {

class QtPrompter final : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}

  // Runs the box modally and returns the button the user pressed.
  Answer messageBox(std::string_view text, const PromptOptions& options) override;
  void beep() override;

  // The box as messageBox shows it: caption, icon, buttons and modality set, not yet shown.
  static std::unique_ptr<QMessageBox> buildBox(QWidget* parent, std::string_view text,
                                               const PromptOptions& options);
  // The answer for the button that ended the box (what exec() returned); a box closed
  // without a button gives its escape answer.
  static Answer answerFor(int result, Buttons buttons);

 private:
  QPointer<QWidget> parent_;  // may go away before the prompter
};

}  // namespace vt
