// The font chooser: font descriptions shown in and read back from Qt's font dialog.
#pragma once

#include <QFont>

#include <optional>

#include "platform/canvas.h"

class QWidget;

namespace vt {

// The font the dialog shows for a description: its face (classic faces resolved to the
// installed ones), weight, italic and underline flags, at the description's size in points.
QFont DialogFont(const FontSpec& spec);

// The description of a font chosen in the dialog. The height is the negated point size,
// the character height drawn at that size; the pitch and family byte is the face's
// (PitchAndFamilyOfFace, fixed pitch when its columns line up). The face is named without
// a foundry; the fields the dialog does not show are previous's.
FontSpec SpecOfDialogFont(const QFont& font, const FontSpec& previous);

// Shows Qt's font dialog, with its effects, on initial, owned by owner: the chosen font,
// or nothing when the user cancelled.
std::optional<FontSpec> ChooseFontSpec(const FontSpec& initial, QWidget* owner);

}  // namespace vt
