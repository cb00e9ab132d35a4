// Opening the message reader and the message composer.
#include "messages/qt_message_commands.h"

#include <QPointer>

#include <memory>

#include "messages/read_message_window.h"
#include "messages/send_message_window.h"
#include "platform/command_ids.h"

namespace vt {

namespace {

// hReadMessageDlg or hSendMessageDlg: the open window, cleared when it is destroyed.
template <typename Window>
void open(const AppServices& app, const MailServices& services, const std::shared_ptr<QPointer<Window>>& handle) {
  // The QPointer turns null when its window is destroyed, so a window that has been closed and
  // deleted counts as not open here and a new one is made.
  if (*handle) {
    (*handle)->raise();
    (*handle)->activateWindow();
    return;
  }
  if (app.map.game.iPlanetData == 0) {
    app.prompter.warn(szNotForHost);
    return;
  }
  auto* window = new Window(services, app.parent);
  *handle = window;
  window->show();
}

}  // namespace

void RegisterMessageCommands(CommandTable& commands, const AppServices& app, const QFont& messageFont) {
  // The pointer is captured by value because the handler outlives this call and must not refer to
  // the local parameter.
  MapWindow* main = &app.window;
  const MailServices services{app.map.game, app.prompter,  app.help,
                              app.clipboard, app.fileDialogs, app.windows,
                              [main](int id) { main->postCommand(id); }, messageFont};
  // Shared between copies of the handler, so that they all see the same open window; a QPointer
  // captured directly would be const inside the lambda and separate in each copy.
  auto reader = std::make_shared<QPointer<ReadMessageWindow>>();
  auto composer = std::make_shared<QPointer<SendMessageWindow>>();
  commands.add(kReadMessagesCommand, [app, services, reader] { open(app, services, reader); });
  commands.add(kSendMessagesCommand, [app, services, composer] { open(app, services, composer); });
}

}  // namespace vt
