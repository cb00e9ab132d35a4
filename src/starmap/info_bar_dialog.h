// The info bar: a strip over the top of the main window showing the selection.
#pragma once

#include <QBoxLayout>
#include <QList>
#include <QWidget>

#include <memory>
#include <string>

#include "starmap/map_window.h"
#include "starmap/star_map.h"

namespace Ui {
class InfoDlgBox;
class InfoDlgBox2;
}  // namespace Ui

namespace vt {

// A modeless child of the main window without caption, two rows high, spanning the
// parent's width at its top (laid out by the parent's layout, or laid over a parent
// without one): the host's template "InfoDlgBox" (role 0) or a player's
// "InfoDlgBox2". Its fields keep the template's control ids, so galaxy editing reads the
// typed name and coordinates (101, 102, 103) and the galaxy name (123) from it. A bar that
// goes away (at a change of role) leaves a galaxy name typed into it in the planet table,
// where the next bar reads it.
// A bar narrower than its rows need moves the ship's fields to a third row of their own, so
// that they stay readable in a small window.
class InfoBarDialog : public QWidget {
  Q_OBJECT

 public:
  InfoBarDialog(StarMap& map, MapWindow& hwnd, int role, QWidget* parent = nullptr);
  ~InfoBarDialog() override;

  // kRefreshCommand: refresh every field from the selection. kInfoBarPlaceCommand and
  // kRemovePlanetCommand (the Place and Remove buttons): post "place the selected planet"
  // (which reads the fields as typed and refreshes the bar) or "remove it" to the main
  // window. Other ids do nothing.
  void command(int id);

  // The galaxy name as typed in field 123 (game text).
  std::string galaxyName() const;
  // Field 123 shows the galaxy name the planet table holds, as if nothing had been typed.
  void showGalaxyName();

  // The map point under the pointer during a right-button drag (fields 102 and 103).
  void setCoordinates(unsigned X, unsigned Y);
  // The drag's checksum text (field 104; the host's bar only).
  void setChecksumText(const std::string& text);

  bool isHost() const { return role_ == 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  void fitToParent();
  void setUpShipRow();
  void placeShipFields(bool ownRow);

  StarMap& map_;
  MapWindow& hwnd_;
  int role_;
  std::unique_ptr<Ui::InfoDlgBox> hostUi_;
  std::unique_ptr<Ui::InfoDlgBox2> playerUi_;
  QBoxLayout* fieldRow_ = nullptr;  // the second row, where the ship's fields stand by default
  QBoxLayout* shipRow_ = nullptr;   // the third row, holding them when the bar is narrow
  QList<QWidget*> shipFields_;
  int wideWidth_ = 0;               // the width the bar needs with the ship's fields in row two
  bool shipRowUsed_ = false;
};

}  // namespace vt
