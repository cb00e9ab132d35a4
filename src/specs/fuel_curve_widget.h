// The fuel-use curve of the engine window, painted on its panel 950.
#pragma once

#include <QObject>

#include <array>

#include "gamefiles/records.h"

class QWidget;

namespace vt {

// Paints the curve of one engine on the panel it watches: light grey, a black line two
// pixels wide from the bottom left through the fuel use at warp 1 to 9, a quotient of 900
// reaching the top edge.
class FuelCurvePanel : public QObject {
 public:
  FuelCurvePanel(QWidget* panel, const std::array<ENGSPEC, 9>& engines);
  ~FuelCurvePanel() override;

  int engine() const { return engine_; }
  // Shows engine number (1-based) and paints anew.
  void setEngine(int number);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void paint();

  QWidget* panel_;
  const std::array<ENGSPEC, 9>& engines_;
  int engine_ = 1;
};

}  // namespace vt
