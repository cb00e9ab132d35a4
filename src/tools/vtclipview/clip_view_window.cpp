// The clipboard viewer's window: text, SVG picture or image, with a status line.
#include "clip_view_window.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>

namespace vt {

// An SVG picture scaled to the widget, its proportions kept, on white like paper.
class SvgView : public QWidget {
 public:
  // The widget is the renderer's Qt parent as well as its owner. As a member, the renderer is
  // destroyed before the QWidget base and leaves the child list by itself, so it is not deleted a
  // second time.
  explicit SvgView(QWidget* parent) : QWidget(parent), renderer_(this) {}

  bool load(const QByteArray& svg) { return renderer_.load(svg) && renderer_.isValid(); }
  QSize pictureSize() const { return renderer_.defaultSize(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QSizeF picture = renderer_.viewBoxF().size();
    // The white is already painted here, so a picture that failed to load shows as a blank sheet.
    // An empty view box has no proportions to scale by.
    if (!renderer_.isValid() || picture.isEmpty()) return;
    // A 200 x 100 view box in a 400 x 400 widget becomes 400 x 200, and the corner below lands at
    // (0, 100), which centres it.
    const QSizeF fitted = picture.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QPointF corner((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    renderer_.render(&painter, QRectF(corner, fitted));
  }

 private:
  QSvgRenderer renderer_;
};

namespace {

// The values are the indexes in the window's stack, so the constructor must insert the pages in
// this same order.
enum Page { kMessagePage, kTextPage, kSvgPage, kImagePage };

// The bytes are parsed as well as the format name checked, so a broken SVG is not offered and
// another kind can be chosen instead.
bool holdsSvg(const QMimeData* data) {
  if (!data->hasFormat(QString::fromUtf8(kSvgMimeType))) return false;
  QSvgRenderer renderer(data->data(QString::fromUtf8(kSvgMimeType)));
  return renderer.isValid();
}

const QString kBmpType = QStringLiteral("image/bmp");

// A bitmap as the classic platform's programs exchange it (Vortanis's ship pictures
// among them): the BMP bytes, read with their own depth, which the status line names.
struct Bitmap {
  QImage image;
  int bitsPerPixel = 0;
};

Bitmap bmpOf(const QMimeData* data) {
  if (!data->hasFormat(kBmpType)) return {};
  const QByteArray bmp = data->data(kBmpType);
  Bitmap b{QImage::fromData(bmp, "BMP"), 0};
  // The depth is the little-endian word at offset 28: bytes 24 and 0 give 24. It is taken from the
  // bytes because a decoded QImage may use another pixel format than the file. With fewer than 30
  // bytes the depth stays 0.
  if (bmp.size() >= 30) b.bitsPerPixel = static_cast<unsigned char>(bmp[28]) | static_cast<unsigned char>(bmp[29]) << 8;
  if (b.image.isNull()) return {};
  return b;
}

// The picture to show: the BMP bytes where they can be read, else the image Qt offers.
Bitmap imageOf(const QMimeData* data) {
  if (Bitmap b = bmpOf(data); !b.image.isNull()) return b;
  if (!data->hasImage()) return {};
  const QImage image = qvariant_cast<QImage>(data->imageData());
  // No file header exists here, so the depth is that of the QImage in memory. A failed conversion
  // gives a null image, which holdsImage rejects.
  return {image, image.depth()};
}

bool holdsImage(const QMimeData* data) { return !imageOf(data).image.isNull(); }

QString sizeText(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

}  // namespace

// The order of the result is the order of preference: SVG, then image, then text. The list has at
// least one entry, which refresh relies on when it takes the front one. Empty and Other each stand
// alone in it.
std::vector<ClipKind> ClipKinds(const QMimeData* data) {
  if (!data || data->formats().isEmpty()) return {ClipKind::Empty};
  std::vector<ClipKind> kinds;
  if (holdsSvg(data)) kinds.push_back(ClipKind::Svg);
  if (holdsImage(data)) kinds.push_back(ClipKind::Image);
  if (data->hasText()) kinds.push_back(ClipKind::Text);
  if (kinds.empty()) kinds.push_back(ClipKind::Other);
  return kinds;
}

ClipViewWindow::ClipViewWindow(QWidget* parent)
    : QMainWindow(parent),
      stack_(new QStackedWidget(this)),
      text_(new QPlainTextEdit(stack_)),
      svg_(new SvgView(stack_)),
      imageArea_(new QScrollArea(stack_)),
      image_(new QLabel(imageArea_)),
      message_(new QLabel(stack_)),
      status_(new QLabel(this)),
      displayGroup_(new QActionGroup(this)) {
  setWindowTitle(QStringLiteral("Clipboard viewer"));

  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  imageArea_->setWidget(image_);
  // The label keeps its own size instead of filling the area, so a picture larger than the window
  // gets scroll bars. showKind must therefore resize the label itself.
  imageArea_->setWidgetResizable(false);
  stack_->insertWidget(kMessagePage, message_);
  stack_->insertWidget(kTextPage, text_);
  stack_->insertWidget(kSvgPage, svg_);
  stack_->insertWidget(kImagePage, imageArea_);
  setCentralWidget(stack_);
  statusBar()->addWidget(status_, 1);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* exit = file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  exit->setShortcut(QKeySequence::Quit);
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  QAction* del = edit->addAction(QStringLiteral("&Delete"), this, &ClipViewWindow::clearClipboard);
  del->setShortcut(QKeySequence::Delete);
  QMenu* displayMenu = menuBar()->addMenu(QStringLiteral("&Display"));
  displaySvg_ = displayMenu->addAction(QStringLiteral("&Picture (SVG)"));
  displayImage_ = displayMenu->addAction(QStringLiteral("&Image"));
  displayText_ = displayMenu->addAction(QStringLiteral("&Text"));
  for (QAction* a : {displaySvg_, displayImage_, displayText_}) {
    a->setCheckable(true);
    displayGroup_->addAction(a);
  }
  // The signal is triggered, not toggled: updateDisplayMenu sets the check marks from code, and
  // that must not come back here as a user's choice.
  connect(displaySvg_, &QAction::triggered, this, [this] { display(ClipKind::Svg); });
  connect(displayImage_, &QAction::triggered, this, [this] { display(ClipKind::Image); });
  connect(displayText_, &QAction::triggered, this, [this] { display(ClipKind::Text); });

  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    chosen_ = ClipKind::Empty;  // new data: show its preferred kind again
    refresh();
  });
  resize(640, 480);
  // The clipboard signals only changes, so what it already holds is read once here, after the
  // pages and menu actions that refresh uses exist.
  refresh();
}

ClipViewWindow::~ClipViewWindow() = default;

QString ClipViewWindow::statusText() const { return status_->text(); }

QString ClipViewWindow::shownText() const {
  return shown_ == ClipKind::Text ? text_->toPlainText() : QString();
}

// A chosen kind wins only while the clipboard offers it. With SVG and text present, a choice of
// Text shows the text, while a choice of Image falls back to SVG. The clipboard may give no data
// object; ClipKinds turns that into Empty, whose branch in showKind does not touch the content.
void ClipViewWindow::refresh() {
  const QMimeData* content = QGuiApplication::clipboard()->mimeData();
  const std::vector<ClipKind> kinds = ClipKinds(content);
  const bool chosenThere = std::ranges::find(kinds, chosen_) != kinds.end();
  showKind(chosenThere ? chosen_ : kinds.front(), content);
  updateDisplayMenu(kinds);
}

void ClipViewWindow::display(ClipKind kind) {
  // The choice lasts until the clipboard's data changes, when the handler in the constructor
  // resets it.
  chosen_ = kind;
  refresh();
}

// Nothing is redrawn here; the window follows through the clipboard's dataChanged signal.
void ClipViewWindow::clearClipboard() { QGuiApplication::clipboard()->clear(); }

void ClipViewWindow::showKind(ClipKind kind, const QMimeData* content) {
  // updateDisplayMenu and shownText read this value, so refresh must call showKind before it
  // updates the menu.
  shown_ = kind;
  text_->clear();
  image_->clear();
  switch (kind) {
    case ClipKind::Svg: {
      svg_->load(content->data(QString::fromUtf8(kSvgMimeType)));
      // The SVG page may already be the current one, in which case switching to it repaints
      // nothing, so the new picture needs its own repaint request.
      svg_->update();
      stack_->setCurrentIndex(kSvgPage);
      status_->setText(QStringLiteral("Picture (SVG), %1").arg(sizeText(svg_->pictureSize())));
      break;
    }
    case ClipKind::Image: {
      const Bitmap picture = imageOf(content);
      image_->setPixmap(QPixmap::fromImage(picture.image));
      // Fits the label to the new pixmap, since the scroll area does not resize it.
      image_->adjustSize();
      stack_->setCurrentIndex(kImagePage);
      status_->setText(QStringLiteral("Picture (bitmap), %1 pixels, %2 bits per pixel")
                           .arg(sizeText(picture.image.size()))
                           .arg(picture.bitsPerPixel));
      break;
    }
    case ClipKind::Text: {
      const QString text = content->text();
      text_->setPlainText(text);
      stack_->setCurrentIndex(kTextPage);
      // Line breaks plus one: "a\nb" has 2 lines, and so does "a\n", whose last line is empty. The
      // character count beside it is in UTF-16 units, so a character outside the basic plane
      // counts as 2.
      const qsizetype lines = text.isEmpty() ? 0 : text.count(QLatin1Char('\n')) + 1;
      status_->setText(QStringLiteral("Text, %1 characters in %2 lines").arg(text.size()).arg(lines));
      break;
    }
    case ClipKind::Other: {
      const QString formats = content->formats().join(QStringLiteral(", "));
      message_->setText(QStringLiteral("The clipboard holds data that this viewer cannot show."));
      stack_->setCurrentIndex(kMessagePage);
      status_->setText(QStringLiteral("Other data: %1").arg(formats));
      break;
    }
    case ClipKind::Empty: {
      message_->setText(QString());
      stack_->setCurrentIndex(kMessagePage);
      status_->setText(QStringLiteral("The clipboard is empty"));
      break;
    }
  }
}

void ClipViewWindow::updateDisplayMenu(const std::vector<ClipKind>& kinds) {
  const auto has = [&](ClipKind k) { return std::ranges::find(kinds, k) != kinds.end(); };
  const struct {
    QAction* action;
    ClipKind kind;
  } items[] = {
      {displaySvg_, ClipKind::Svg}, {displayImage_, ClipKind::Image}, {displayText_, ClipKind::Text}};
  for (const auto& item : items) {
    // Kinds the clipboard lacks are greyed out. For Empty or Other no entry matches, so all three
    // are disabled and unchecked.
    item.action->setEnabled(has(item.kind));
    item.action->setChecked(shown_ == item.kind);
  }
}

}  // namespace vt
