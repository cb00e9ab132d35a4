// The message boxes: the Qt box as it is configured, and the one for programs without a window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <iostream>
#include <sstream>

#include "platform/prompter.h"
#include "platform/qt_prompter.h"
#include "support/qt_app.h"

namespace vt {
namespace {

// Reads a QMessageBox that is built but not shown, so its icon, texts, buttons and window flags
// can be compared without anyone pressing a button. Turning a pressed button into an answer is a
// separate static function, tested with plain result numbers outside this fixture. The prompter
// for programs without a window is checked through the text it writes to std::cerr.
class QtPrompterTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite: Qt widgets such as the box can exist only after
  // the application object.
  static void SetUpTestSuite() { test::TestApp(); }
};

TEST_F(QtPrompterTest, TheBoxShowsCaptionTextAndIconAsPlainUtf8) {
  const struct {
    Icon icon;
    QMessageBox::Icon qt;
  } icons[] = {{Icon::Stop, QMessageBox::Critical},
               {Icon::Exclamation, QMessageBox::Warning},
               {Icon::Question, QMessageBox::Question},
               {Icon::Information, QMessageBox::Information},
               {Icon::None, QMessageBox::NoIcon}};
  for (const auto& c : icons) {
    PromptOptions options;
    options.icon = c.icon;
    const auto box = QtPrompter::buildBox(nullptr, "Gr\u00F6\u00DFe <b>\u2500</b>", options);
    EXPECT_EQ(box->icon(), c.qt);
    // The options set no caption here, so the title is the default one.
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Vortanis II v2.02"));
    EXPECT_EQ(box->text(), QString::fromUtf8("Gr\u00F6\u00DFe <b>\u2500</b>"));
    // The text reads back with its tags in any format; only PlainText keeps Qt from taking <b> as
    // markup and showing bold.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
  }
}

TEST_F(QtPrompterTest, TheBoxOffersTheButtonsWithTheFirstAsDefault) {
  using SB = QMessageBox::StandardButton;
  const struct {
    Buttons buttons;
    QMessageBox::StandardButtons qt;
    SB first;
  } cases[] = {{Buttons::Ok, SB::Ok, SB::Ok},
               {Buttons::OkCancel, SB::Ok | SB::Cancel, SB::Ok},
               {Buttons::YesNo, SB::Yes | SB::No, SB::Yes},
               {Buttons::YesNoCancel, SB::Yes | SB::No | SB::Cancel, SB::Yes}};
  for (const auto& c : cases) {
    PromptOptions options;
    options.buttons = c.buttons;
    options.caption = "Correct checksum";
    const auto box = QtPrompter::buildBox(nullptr, "dChecksum must be 0!", options);
    EXPECT_EQ(box->standardButtons(), c.qt);
    EXPECT_EQ(box->defaultButton(), box->button(c.first));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Correct checksum"));
  }
}

TEST_F(QtPrompterTest, ASystemModalBoxIsApplicationModalAndStaysOnTop) {
  QWidget parent;
  PromptOptions options;
  options.icon = Icon::Stop;
  options.systemModal = true;
  const auto box = QtPrompter::buildBox(&parent, "Cannot allocate memory", options);
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(box->parentWidget(), &parent);

  const auto plain = QtPrompter::buildBox(&parent, "text", PromptOptions{});
  EXPECT_FALSE(plain->windowFlags() & Qt::WindowStaysOnTopHint);
}

// A result of 0 must still give an answer that the box offers: Cancel where there is one, No for
// YesNo, and Ok when it is the only button.
TEST(QtPrompterAnswer, PressedButtonsAndClosingGiveTheirAnswers) {
  const struct {
    int result;
    Buttons buttons;
    Answer answer;
  } cases[] = {{QMessageBox::Ok, Buttons::Ok, Answer::Ok},
               {QMessageBox::Cancel, Buttons::OkCancel, Answer::Cancel},
               {QMessageBox::Yes, Buttons::YesNo, Answer::Yes},
               {QMessageBox::No, Buttons::YesNoCancel, Answer::No},
               {0, Buttons::Ok, Answer::Ok},               // closed without a button
               {0, Buttons::OkCancel, Answer::Cancel},
               {0, Buttons::YesNo, Answer::No},
               {0, Buttons::YesNoCancel, Answer::Cancel}};
  for (const auto& c : cases) {
    EXPECT_EQ(QtPrompter::answerFor(c.result, c.buttons), c.answer) << c.result;
  }
}

TEST(StderrPrompter, WritesCaptionAndTextAndAnswersWithTheFirstButton) {
  std::ostringstream captured;
  // The old buffer is kept because captured is a local: std::cerr must not point into it after the
  // test returns.
  auto* old = std::cerr.rdbuf(captured.rdbuf());
  StderrPrompter prompter;
  const Answer ok = prompter.messageBox("Cannot open file", {});
  PromptOptions question;
  question.buttons = Buttons::YesNo;
  question.caption = "Error";
  const Answer yes = prompter.messageBox("Go on?", question);
  // Restored before the checks, so the stream is itself again when a failure is reported.
  std::cerr.rdbuf(old);
  EXPECT_EQ(ok, Answer::Ok);
  EXPECT_EQ(yes, Answer::Yes);
  EXPECT_EQ(captured.str(), "Vortanis II v2.02: Cannot open file\nError: Go on?\n");
}

}  // namespace
}  // namespace vt
