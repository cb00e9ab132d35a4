// The window of a planet, starbase or ship view: its template's controls, turned into the
// view's commands, list choices, typing and scrolling; modal, as the views are.
#pragma once

#include <QDialog>

#include <functional>

#include "platform/qt_dialog_controls.h"
#include "views/object_view.h"

namespace vt {

class ViewWindow final : public QDialog {
 public:
  // setupUi builds the template's controls into the window.
  ViewWindow(const std::function<void(QDialog*)>& setupUi, QWidget* parent);

  DialogControls& controls() { return controls_; }
  // Routes the controls to the view; post carries out the commands the view posts.
  void attach(ObjectView& view, std::function<void(int)> post);

  void reject() override;  // Escape and the close button are the view's command 2

 private:
  void apply(ViewStep step);
  void scrolled(int action);

  QtDialogControls controls_;
  ObjectView* view_ = nullptr;
  std::function<void(int)> post_;
};

}  // namespace vt
