// The engine window: name, costs, tech level and the fuel use at warp 1 to 9 of the nine
// engine types, with their curve.
#pragma once

#include <array>
#include <memory>

#include "specs/spec_item_window.h"

namespace Ui {
class EngineDlgBox;
}

namespace vt {

class FuelCurvePanel;

class EngineWindow : public SpecItemWindow {
 public:
  EngineWindow(GameState& game, SpecWindowServices services, QWidget* parent = nullptr);
  ~EngineWindow() override;

  const FuelCurvePanel& curve() const { return *curve_; }

 protected:
  void put(int index) override;
  void get(int index) override;
  std::string listText() const override;
  std::string_view saveTitle() const override;
  void scrolled(int number) override;

 private:
  std::unique_ptr<Ui::EngineDlgBox> ui_;
  FuelCurvePanel* curve_ = nullptr;
  NameField name_;
  std::array<QString, 9> warpShown_;  // what each warp field showed
};

}  // namespace vt
