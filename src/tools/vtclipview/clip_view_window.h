// The clipboard viewer's window: what the clipboard holds, kept up to date.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMimeData;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;

namespace vt {

class SvgView;

// The kinds of data the viewer tells apart, in the order it prefers to show them.
enum class ClipKind { Svg, Image, Text, Other, Empty };

// The kinds the data holds that the viewer can show, in order of preference; Other when it
// holds only data of other formats, Empty when it holds nothing.
std::vector<ClipKind> ClipKinds(const QMimeData* data);

inline constexpr const char* kSvgMimeType = "image/svg+xml";

class ClipViewWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit ClipViewWindow(QWidget* parent = nullptr);
  ~ClipViewWindow() override;

  ClipKind shownKind() const { return shown_; }
  QString statusText() const;
  // The text shown (Text), or empty.
  QString shownText() const;

 public Q_SLOTS:
  // Shows the clipboard's content anew; called whenever it changes.
  void refresh();
  // Shows the clipboard's data of this kind, if it holds some, until it changes.
  void display(ClipKind kind);
  // Empties the clipboard.
  void clearClipboard();

 private:
  void showKind(ClipKind kind, const QMimeData* content);
  void updateDisplayMenu(const std::vector<ClipKind>& kinds);

  QStackedWidget* stack_;
  QPlainTextEdit* text_;
  SvgView* svg_;
  QScrollArea* imageArea_;
  QLabel* image_;
  QLabel* message_;
  QLabel* status_;
  QActionGroup* displayGroup_;
  QAction* displaySvg_;
  QAction* displayImage_;
  QAction* displayText_;
  ClipKind shown_ = ClipKind::Empty;
  ClipKind chosen_ = ClipKind::Empty;  // the user's choice in the Display menu, if any
};

}  // namespace vt
