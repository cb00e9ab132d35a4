// Commands 98 and 99 in the main window on the demo game, the recipient choice, and leaving
// the program with the composer open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "demo/demo_game.h"
#include "messages/message_files.h"
#include "messages/read_message_window.h"
#include "messages/select_race_dialog.h"
#include "messages/select_race_ids.h"
#include "messages/send_message_ids.h"
#include "messages/send_message_window.h"
#include "platform/command_ids.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "shell/main_window.h"
#include "support/main_window_rig.h"
#include "support/qt_app.h"

namespace vt {
namespace {

// Drives the reader and the composer through a real main window on the demo game. load() picks the
// player and loads the window, dispatchCommand() opens the message windows, and openWindow() finds
// them again among Qt's top-level widgets. What the composer saves is read back from the player's
// directory after the main window has closed. The last test needs no game and works
// SelectRaceDialog alone, through its buttons and key events.
class MessageCommandsOnDemo : public test::MainWindowOnDemoGame {
 protected:
  MainWindow& load(int player) {
    startAs(player);
    return loadWindow();
  }
  template <typename Window>
  static Window* openWindow() {
    // A hidden window does not count as open, so one that was closed but still waits for its
    // deferred deletion is passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<QDialog*>(w); found && dynamic_cast<Window*>(found) && found->isVisible())
        return dynamic_cast<Window*>(found);
    return nullptr;
  }
};

TEST_F(MessageCommandsOnDemo, TheHostIsRefusedBothWindows) {
  MainWindow& w = load(0);
  w.dispatchCommand(kReadMessagesCommand);
  w.dispatchCommand(kSendMessagesCommand);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>(2, "This command is not available for the host."));
  EXPECT_TRUE(w.windows().empty());
}

TEST_F(MessageCommandsOnDemo, EachWindowOpensOnceAndLeavingSavesTheComposer) {
  MainWindow& w = load(2);
  w.dispatchCommand(kReadMessagesCommand);
  w.dispatchCommand(kReadMessagesCommand);
  w.dispatchCommand(kSendMessagesCommand);
  auto* reader = openWindow<ReadMessageWindow>();
  auto* composer = openWindow<SendMessageWindow>();
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(composer, nullptr);
  int readers = 0;
  // Unlike openWindow(), this counts hidden readers too, so a second one that was built but not
  // shown would also fail the test.
  for (QWidget* top : QApplication::topLevelWidgets()) readers += dynamic_cast<ReadMessageWindow*>(top) != nullptr;
  EXPECT_EQ(readers, 1);
  QTextCursor typing(GetDlgItemAs<QPlainTextEdit>(composer, SendMessageDlgBox::kText)->document());
  typing.select(QTextCursor::Document);
  typing.insertText(QStringLiteral("Before I go"));
  w.close();
  // No event loop runs in the test, so deferred deletions are delivered by hand before the
  // registry is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.windows().empty());
  const auto file = GameDir(dir.path()).readWhole(demo::PlayerDir(2) + "MESS2.DAT", kReadLimit);
  ASSERT_TRUE(file);
  const auto messages = ReadMessageFile(*file);
  ASSERT_FALSE(messages.empty());
  // The typed text has no line end; the stored one ends in "\r".
  EXPECT_EQ(messages[0].stored, EncodeMessageText("Before I go\r"));
}

TEST_F(MessageCommandsOnDemo, OpenWindowsGoBeforeTheMainWindowsRegistry) {
  MainWindow& w = load(1);
  w.dispatchCommand(kReadMessagesCommand);
  w.dispatchCommand(kSendMessagesCommand);
  EXPECT_FALSE(w.windows().empty());
  window.reset();  // without closing: the windows are destroyed with it
  EXPECT_EQ(openWindow<ReadMessageWindow>(), nullptr);
}

TEST(SelectRaceDialog, NamesEachPlayerAndReturnsTheOneChosen) {
  test::TestApp();
  RaceNames names{};
  for (int r = 0; r < kNumRaces; ++r) names[static_cast<std::size_t>(r)][2] = "Race" + std::to_string(r + 1);
  SelectRaceDialog dialog(names);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mail to the ..."));
  // Buttons count from 0 and players from 1: offset 10 is player 11.
  EXPECT_EQ(GetDlgItemText(&dialog, SelectRaceDlgBox::kFirstRace + 10), "Race11");
  const auto press = [&](Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &event);
  };
  GetDlgItemAs<QPushButton>(&dialog, SelectRaceDlgBox::kFirstRace + 3)->click();
  // The result is the player's number, so offset 3 gives 4, and 0 is left to mean that no one was
  // chosen.
  EXPECT_EQ(dialog.result(), 4);
  press(Qt::Key_Return);  // chooses nothing
  EXPECT_EQ(dialog.result(), 4);
  press(Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), 0);
  // Player 11 is chosen first so that the 0 below comes from Cancel and is not left over from
  // Escape.
  GetDlgItemAs<QPushButton>(&dialog, SelectRaceDlgBox::kFirstRace + 10)->click();
  GetDlgItemAs<QPushButton>(&dialog, kCancel)->click();
  EXPECT_EQ(dialog.result(), 0);
}

}  // namespace
}  // namespace vt
