// The font chooser: a font description picked in Qt's font dialog.
#pragma once

#include <QFont>

#include <optional>

#include "platform/canvas.h"

class QWidget;

namespace vt {

// A font description as the chooser offers it: the height taken as points (negative or
// positive alike), weight, italic, underline, the pitch-and-family byte as style hints and
// the face as given.
QFont ChooserQFont(const FontSpec& spec);

// The description of a chosen font: the height in points, negative (the character height,
// as the font descriptions of the map and the scripts give it), the weight on the classic
// 100 to 900 scale, italic, underline, the pitch-and-family byte (fixed or variable pitch,
// and the family its style hint names) and the family name.
FontSpec FontSpecOf(const QFont& font);

// Shows Qt's font dialog, with its effects, on initial, owned by owner: the chosen font,
// or nothing when the user cancelled.
std::optional<FontSpec> ChooseFontSpec(const FontSpec& initial, QWidget* owner);

}  // namespace vt
