// The torpedo and beam windows: name, costs, mass, kill and explosion values and tech
// level of the ten torpedo and ten beam types.
#pragma once

#include <memory>

#include "specs/spec_item_window.h"

namespace Ui {
class TorpDlgBox;
class BeamDlgBox;
}  // namespace Ui

namespace vt {

class TorpWindow : public SpecItemWindow {
 public:
  TorpWindow(GameState& game, SpecWindowServices services, QWidget* parent = nullptr);
  ~TorpWindow() override;

 protected:
  void put(int index) override;
  void get(int index) override;
  std::string listText() const override;
  std::string_view saveTitle() const override;

 private:
  std::unique_ptr<Ui::TorpDlgBox> ui_;
  NameField name_;
};

class BeamWindow : public SpecItemWindow {
 public:
  BeamWindow(GameState& game, SpecWindowServices services, QWidget* parent = nullptr);
  ~BeamWindow() override;

 protected:
  void put(int index) override;
  void get(int index) override;
  std::string listText() const override;
  std::string_view saveTitle() const override;

 private:
  std::unique_ptr<Ui::BeamDlgBox> ui_;
  NameField name_;
};

}  // namespace vt
