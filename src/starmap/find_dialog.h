// The Find planet dialog: a planet looked up by name or number, selected and brought into view.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "platform/prompter.h"
#include "starmap/map_window.h"
#include "starmap/star_map.h"

class QListWidget;

namespace Ui {
class FindDlgBox;
}

namespace vt {

// Lists the placed planets' names (sorted); choosing one in the list, typing the start of a
// name (102) or a planet number (103) shows its coordinates (110). "&Find" (or a double
// click in the list) selects the planet into map.BarInfo, refreshes the info bar and brings
// the planet into view. When no planet is placed, opening beeps, tells so and the dialog
// ends at once: hasPlanets() is then false and exec() returns without showing it.
class FindDialog : public QDialog {
  Q_OBJECT

 public:
  FindDialog(StarMap& map, MapWindow& hwnd, Prompter& prompter, QWidget* parent = nullptr);
  ~FindDialog() override;

  bool hasPlanets() const { return hasPlanets_; }
  const PLANET& selectedPlanet() const { return SelPlanet_; }

  // Sends command 300 to the info bar; without it the info bar of the parent's window is
  // refreshed.
  std::function<void()> refreshInfoBar;

  // The user's actions, as the controls report them.
  void listSelected();                  // a selection in list 101
  void nameTyped(const QString& text);  // typing in field 102
  void numberTyped(const QString& text);  // typing in field 103
  void find();                          // "&Find" or a double click in the list

 public Q_SLOTS:
  int exec() override;
  void open() override;

 private:
  void fillList();
  void choose(const PLANET& planet);  // shows the planet's coordinates
  bool selectPrefix(const QString& prefix);

  std::unique_ptr<Ui::FindDlgBox> ui_;
  StarMap& map_;
  MapWindow& hwnd_;
  Prompter& prompter_;
  QListWidget* hwndList_ = nullptr;
  PLANET SelPlanet_{};
  bool hasPlanets_ = false;
  bool updating_ = false;  // the dialog's own changes of the controls are no user input
};

}  // namespace vt
