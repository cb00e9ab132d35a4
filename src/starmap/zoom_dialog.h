// The Zoom dialog: the map scale on a scroll bar, with the map and printout sizes.
#pragma once

#include <QDialog>

#include <memory>

#include "starmap/map_window.h"
#include "starmap/navigation.h"
#include "starmap/star_map.h"

namespace Ui {
class ZoomDlgBox;
}

namespace vt {

// Changes map.DisplayOptions.iZoom live: every step repaints the map at once and updates
// the map size (group 202), the printed page size (201) and the page count (200). OK and
// closing both keep the zoom as set.
class ZoomDialog : public QDialog {
  Q_OBJECT

 public:
  ZoomDialog(StarMap& map, MapWindow& hwnd, QWidget* parent = nullptr);
  ~ZoomDialog() override;

  // One action on the scroll bar 204 (thumb: to thumbPos).
  void scroll(ZoomScroll action, int thumbPos = 0);

 private:
  void barAction(int action);
  void updateTexts();

  std::unique_ptr<Ui::ZoomDlgBox> ui_;
  StarMap& map_;
  MapWindow& hwnd_;
  DISPLAY_OPTIONS& pDisOp_;
  PageSize page_;
};

}  // namespace vt
