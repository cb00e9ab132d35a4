// Message boxes as QMessageBox, the beep as the application's beep.
#include "platform/qt_prompter.h"

#include <QApplication>
#include <QString>

namespace vt {

namespace {

// Shows a prompt as a modal QMessageBox and turns the outcome into an Answer. messageBox has
// buildBox translate the options into Qt's icon, buttons and modality, runs the box, and passes
// the result to answerFor together with the button set, so that closing the box without a button
// still gives an answer that suits the question.
QString fromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok: break;
  }
  return QMessageBox::Ok;
}

}  // namespace

std::unique_ptr<QMessageBox> QtPrompter::buildBox(QWidget* parent, std::string_view text,
                                                  const PromptOptions& options) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(fromUtf8(options.caption));
  // Messages quote game names and file paths; they are shown as written, never as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(fromUtf8(text));
  box->setIcon(qtIcon(options.icon));
  box->setStandardButtons(qtButtons(options.buttons));
  // The first button is the default one, as in the classic message box.
  const bool yesNo = options.buttons == Buttons::YesNo || options.buttons == Buttons::YesNoCancel;
  // This has to follow setStandardButtons, because the default is looked up among the buttons the
  // box already has.
  box->setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
  if (options.systemModal) {
    box->setWindowModality(Qt::ApplicationModal);
    // setWindowFlags replaces the whole set, so the box's present flags are carried over.
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
  }
  return box;
}

Answer QtPrompter::answerFor(int result, Buttons buttons) {
  switch (result) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: break;
  }
  // Reached when the result is none of the four buttons, such as 0 from a rejected dialog: a YesNo
  // box then answers No, a YesNoCancel box Cancel.
  switch (buttons) {
    case Buttons::OkCancel:
    case Buttons::YesNoCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::No;
    case Buttons::Ok: break;
  }
  return Answer::Ok;
}

Answer QtPrompter::messageBox(std::string_view text, const PromptOptions& options) {
  // If the parent window has been destroyed, the guarded pointer is null and the box is shown
  // without a parent.
  const auto box = buildBox(parent_.data(), text, options);
  return answerFor(box->exec(), options.buttons);
}

void QtPrompter::beep() { QApplication::beep(); }

}  // namespace vt
