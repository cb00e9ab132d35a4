// The generator dialogs: spiral, ellipse, rectangle and the bar-spiral placeholder.
#include "generators/generator_dialog.h"

#include <QPushButton>

#include "generators/ellipse.h"
#include "generators/generator_ids.h"
#include "generators/placement.h"
#include "generators/rectangle.h"
#include "generators/spiral.h"
#include "platform/dialog_ids.h"
#include "platform/qt_dialog_items.h"
#include "ui_BarDlgBox.h"
#include "ui_EllipseDlgBox.h"
#include "ui_RectDlgBox.h"
#include "ui_SpiralDlgBox.h"

namespace vt {

// Runs one shared cycle for the four dialogs: each constructor builds its template's widgets, then
// hands setUp the field rules and, except for the bar-spiral, a closure that moves the planets.
// The Generate button leads to generateGalaxy, which checks the fields, passes their values to the
// closure and counts the planets out of range. The base class sees the game through a const
// reference while the closures write to the same game through map, so the count reflects the new
// positions. Game, prompter, map and draws are held by reference and must outlive the dialog.
GeneratorDialog::GeneratorDialog(const GameState& game, Prompter& prompter, QWidget* parent)
    : QDialog(parent), game_(game), prompter_(prompter) {
  setModal(true);
}

GeneratorDialog::~GeneratorDialog() = default;

// Needs the widgets to exist already, since it fills the centre fields and looks up the buttons by
// id; hence each constructor calls setupUi first.
void GeneratorDialog::setUp(std::vector<FieldRule> rules, Generate generate) {
  rules_ = std::move(rules);
  generate_ = std::move(generate);
  SetDlgItemInt(this, GeneratorDlgBox::kXCenter, (game_.wGalaxyXFrom + game_.wGalaxyXTo) / 2);
  SetDlgItemInt(this, GeneratorDlgBox::kYCenter, (game_.wGalaxyYFrom + game_.wGalaxyYTo) / 2);
  if (auto* b = GetDlgItemAs<QPushButton>(this, kOk))
    connect(b, &QPushButton::clicked, this, &GeneratorDialog::generateGalaxy);
  if (auto* b = GetDlgItemAs<QPushButton>(this, kCancel)) connect(b, &QPushButton::clicked, this, [this] { done(0); });
}

void GeneratorDialog::generateGalaxy() {
  const FieldCheck check = CheckFields(rules_, [this](int id) { return GetDlgItemUnsigned(this, id); });
  if (check.error) {
    prompter_.warn(check.error);
    return;
  }
  // A dialog without a shape of its own (the bar-spiral) moves no planet and stays open.
  if (!generate_) return;
  // Reached only when no field failed, so there is one value per rule and the FromFields functions
  // can index them without checking the size.
  generate_(check.values);
  if (const int outside = PlanetsOutsideRange(game_); outside > 0)
    prompter_.warn(std::to_string(outside) + (outside == 1 ? " planet lies" : " planets lie") +
                   " outside the galaxy range.");
  done(0);
}

SpiralDialog::SpiralDialog(StarMap& map, Prompter& prompter, DrawSource& draws, QWidget* parent)
    : GeneratorDialog(map.game, prompter, parent), ui_(std::make_unique<Ui::SpiralDlgBox>()) {
  ui_->setupUi(this);
  setUp(SpiralFields(map.game), [&map, &draws](std::span<const std::uint16_t> v) {
    GenerateSpiral(map.game, map.BarInfo.dx, SpiralFromFields(v), draws);
  });
}
// Defined here, where the ui header makes Ui::SpiralDlgBox a complete type, which the unique_ptr
// member needs to delete it.
SpiralDialog::~SpiralDialog() = default;

EllipseDialog::EllipseDialog(StarMap& map, Prompter& prompter, DrawSource& draws, QWidget* parent)
    : GeneratorDialog(map.game, prompter, parent), ui_(std::make_unique<Ui::EllipseDlgBox>()) {
  ui_->setupUi(this);
  setUp(EllipseFields(map.game), [&map, &draws](std::span<const std::uint16_t> v) {
    GenerateEllipses(map.game, map.BarInfo.dx, EllipseFromFields(v), draws);
  });
}
EllipseDialog::~EllipseDialog() = default;

RectDialog::RectDialog(StarMap& map, Prompter& prompter, DrawSource& draws, QWidget* parent)
    : GeneratorDialog(map.game, prompter, parent), ui_(std::make_unique<Ui::RectDlgBox>()) {
  ui_->setupUi(this);
  setUp(RectFields(map.game), [&map, &draws](std::span<const std::uint16_t> v) {
    GenerateRectangle(map.game, map.BarInfo.dx, RectFromFields(v), draws);
  });
}
RectDialog::~RectDialog() = default;

BarDialog::BarDialog(StarMap& map, Prompter& prompter, QWidget* parent)
    : GeneratorDialog(map.game, prompter, parent), ui_(std::make_unique<Ui::BarDlgBox>()) {
  ui_->setupUi(this);
  // The empty std::function is what generateGalaxy tests for; calling it would throw
  // std::bad_function_call.
  setUp(RectFields(map.game), {});
}
BarDialog::~BarDialog() = default;

}  // namespace vt
