// Player 3 of a small game in a temporary directory, with the fakes the message windows use.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>

#include <string>
#include <vector>

#include "messages/message_files.h"
#include "messages/qt_mail_services.h"
#include "messages/read_message_ids.h"
#include "messages/send_message_ids.h"
#include "platform/qt_dialog_items.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_help.h"
#include "support/fake_prompter.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace vt::test {

class MailFixture : public ::testing::Test {
 protected:
  MailFixture() {
    TestApp();
    game.dir = GameDir(tmp.path());
    for (int p = 1; p <= kNumRaces; ++p) {
      game.dirs.szPlayerDir[static_cast<std::size_t>(p - 1)] = "player" + std::to_string(p) + "/";
      game.szRaceNames[static_cast<std::size_t>(p - 1)] = {"The Long " + std::to_string(p), "Plural" + std::to_string(p),
                                                           "Adj" + std::to_string(p)};
    }
    game.iPlanetData = 3;
    game.iTurn = 12;
  }
  ~MailFixture() override {
    for (const auto& w : opened)
      if (w) delete w.data();
  }

  MailServices services() {
    return {game, prompter, help, clipboard, dialogs, windows, [this](int id) { posted.push_back(id); }, font};
  }
  // A window of the kind, owned by the test until it closes itself.
  template <typename Window>
  Window* open() {
    auto* w = new Window(services());
    opened.emplace_back(w);
    return w;
  }
  static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The message text by default: the reader and the composer give it the same id.
  static_assert(ReadMessageDlgBox::kText == SendMessageDlgBox::kText);
  static QString shown(const QWidget* w, int id = ReadMessageDlgBox::kText) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(GetDlgItem(w, id))) return edit->toPlainText();
    return QString::fromStdString(GetDlgItemText(w, id));
  }
  // Replaces the field's text as typing does (setting the text from code is no edit).
  static void type(QWidget* w, const QString& text) {
    QTextCursor cursor(GetDlgItemAs<QPlainTextEdit>(w, SendMessageDlgBox::kText)->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
  }

  void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    tmp.write(name, std::vector<unsigned char>(bytes.begin(), bytes.end()));
  }
  std::vector<std::uint8_t> readFile(const std::string& name) {
    const auto bytes = tmp.read(name);
    return {bytes.begin(), bytes.end()};
  }

  TempDir tmp;
  GameState game;
  FakePrompter prompter;
  FakeHelp help;
  FakeClipboard clipboard;
  FakeFileDialogs dialogs{prompter};
  WindowRegistry windows;
  std::vector<int> posted;
  QFont font;
  std::vector<QPointer<QWidget>> opened;
};

}  // namespace vt::test
