// The help window: the guide's HTML pages from the program's resources in a QTextBrowser.
#include "shell/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QVBoxLayout>

// The resources of a static library are registered by hand; the macro must stand outside
// any namespace.
static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace vt {

namespace {

// The pages carry no styles of their own, so they read as plain HTML in any browser too.
constexpr const char* kHelpStyle =
    "body { font-size: 11pt; }"
    "h1 { font-size: 17pt; color: #000080; }"
    "h2 { font-size: 14pt; color: #000080; }"
    "h3 { font-size: 12pt; }"
    "code, pre, kbd { font-family: monospace; }"
    "td, th { padding: 2px 8px 2px 0px; }"
    "th { text-align: left; }";

}  // namespace

void LoadHelpResources() {
  static const bool loaded = (initHelpResources(), true);
  (void)loaded;
}

QUrl HelpPageUrl(std::string_view page) {
  return QUrl(QStringLiteral("qrc:/help/") +
              QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
}

QUrl HelpContextUrl(int context) {
  const HelpTopic* topic = FindHelpTopic(context);
  if (!topic) return HelpPageUrl(kHelpIndexPage);
  QUrl url = HelpPageUrl(topic->page);
  url.setFragment(QStringLiteral("context-%1").arg(context));
  return url;
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      contents_(new QPushButton(QStringLiteral("&Contents"), this)),
      back_(new QPushButton(QStringLiteral("&Back"), this)),
      forward_(new QPushButton(QStringLiteral("&Forward"), this)) {
  LoadHelpResources();
  setWindowTitle(QStringLiteral("Vortanis Help"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);

  browser_->document()->setDefaultStyleSheet(QString::fromUtf8(kHelpStyle));
  // The guide links only to itself; anything else goes to the desktop's own browser.
  browser_->setOpenExternalLinks(true);
  back_->setEnabled(false);
  forward_->setEnabled(false);

  connect(contents_, &QPushButton::clicked, this, &HelpWindow::showIndex);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);

  resize(760, 620);
}

void HelpWindow::showIndex() { openUrl(HelpPageUrl(kHelpIndexPage)); }

void HelpWindow::showContext(int context) { openUrl(HelpContextUrl(context)); }

void HelpWindow::openUrl(const QUrl& url) {
  browser_->setSource(url);
  // setSource scrolls to the anchor only when the page is not loaded yet.
  if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
}

QtHelp::~QtHelp() { delete window_.data(); }

HelpWindow* QtHelp::raiseWindow() {
  if (!window_) {
    window_ = new HelpWindow;
    window_->setAttribute(Qt::WA_DeleteOnClose);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
  return window_.data();
}

void QtHelp::showIndex() { raiseWindow()->showIndex(); }

void QtHelp::showContext(int context) { raiseWindow()->showContext(context); }

}  // namespace vt
