// The generator dialogs: spiral, ellipse, rectangle and the bar-spiral placeholder.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "generators/draw_source.h"
#include "generators/field_rules.h"
#include "platform/prompter.h"
#include "starmap/star_map.h"

namespace Ui {
class SpiralDlgBox;
class EllipseDlgBox;
class RectDlgBox;
class BarDlgBox;
}  // namespace Ui

namespace vt {

// A modal dialog whose defaults are its template's texts, except the centre: it is offered
// in the middle of the current galaxy range, so that the default shape lies in the galaxy.
// "Generate galaxy" (1) checks the fields in order and names the first that fails in a
// warning, the dialog staying open with no planet moved; when all pass it gives the 500
// planets their new positions, says how many of them lie outside the galaxy range when any
// do, and closes. "Cancel" (2) closes. Either way it ends with result 0.
class GeneratorDialog : public QDialog {
  Q_OBJECT

 public:
  ~GeneratorDialog() override;
  // Button 1.
  void generateGalaxy();

 protected:
  using Generate = std::function<void(std::span<const std::uint16_t> values)>;
  // generate is empty for a dialog that only checks its fields.
  GeneratorDialog(const GameState& game, Prompter& prompter, QWidget* parent);
  // Called once the template is set up.
  void setUp(std::vector<FieldRule> rules, Generate generate);

 private:
  const GameState& game_;
  Prompter& prompter_;
  std::vector<FieldRule> rules_;
  Generate generate_;
};

// "SpiralDlgBox", command 1001.
class SpiralDialog final : public GeneratorDialog {
  Q_OBJECT
 public:
  SpiralDialog(StarMap& map, Prompter& prompter, DrawSource& draws, QWidget* parent = nullptr);
  ~SpiralDialog() override;

 private:
  std::unique_ptr<Ui::SpiralDlgBox> ui_;
};

// "EllipseDlgBox", command 1002.
class EllipseDialog final : public GeneratorDialog {
  Q_OBJECT
 public:
  EllipseDialog(StarMap& map, Prompter& prompter, DrawSource& draws, QWidget* parent = nullptr);
  ~EllipseDialog() override;

 private:
  std::unique_ptr<Ui::EllipseDlgBox> ui_;
};

// "RectDlgBox", command 1003.
class RectDialog final : public GeneratorDialog {
  Q_OBJECT
 public:
  RectDialog(StarMap& map, Prompter& prompter, DrawSource& draws, QWidget* parent = nullptr);
  ~RectDialog() override;

 private:
  std::unique_ptr<Ui::RectDlgBox> ui_;
};

// "BarDlgBox", command 1004: a placeholder without a shape of its own. Its button checks the
// centre and then a width and height as the rectangle does; the dialog has no width field,
// so it always ends in the width's message and no planet moves.
class BarDialog final : public GeneratorDialog {
  Q_OBJECT
 public:
  BarDialog(StarMap& map, Prompter& prompter, QWidget* parent = nullptr);
  ~BarDialog() override;

 private:
  std::unique_ptr<Ui::BarDlgBox> ui_;
};

}  // namespace vt
