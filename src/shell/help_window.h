// The help window showing the user's guide, and the Help of the desktop program.
#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <string_view>

#include "platform/help.h"

class QPushButton;
class QTextBrowser;

namespace vt {

// Makes the guide's pages (":/help/...") available; calling it again does no harm.
void LoadHelpResources();

// The address of a page of the guide ("qrc:/help/roles.html"), and of a numbered topic
// ("qrc:/help/roles.html#context-11"); an unknown number gives the contents page.
QUrl HelpPageUrl(std::string_view page);
QUrl HelpContextUrl(int context);

// A top-level window with the guide in a browser and the buttons Contents, Back and Forward.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  void showIndex();
  void showContext(int context);
  void openUrl(const QUrl& url);

  QTextBrowser* browser() const { return browser_; }
  QPushButton* contentsButton() const { return contents_; }
  QPushButton* backButton() const { return back_; }
  QPushButton* forwardButton() const { return forward_; }

 private:
  QTextBrowser* browser_;
  QPushButton* contents_;
  QPushButton* back_;
  QPushButton* forward_;
};

// Opens the one help window of the program (made on first use, brought to the front after).
class QtHelp final : public Help {
 public:
  QtHelp() = default;
  ~QtHelp() override;
  QtHelp(const QtHelp&) = delete;
  QtHelp& operator=(const QtHelp&) = delete;

  void showIndex() override;
  void showContext(int context) override;

  // The window while it is open; nullptr before the first call and after it was closed.
  HelpWindow* window() const { return window_.data(); }

 private:
  HelpWindow* raiseWindow();

  QPointer<HelpWindow> window_;  // deletes itself when the user closes it
};

}  // namespace vt
