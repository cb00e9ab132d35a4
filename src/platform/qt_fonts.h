// The program's fonts: the fixed-pitch message font and the map label font in Qt.
#pragma once

#include <QFont>
#include <QString>

#include "platform/canvas.h"
#include "platform/prompter.h"

namespace vt {

inline constexpr const char* kMessageFontFile = "borte.fon";

// The fixed-pitch font of the message and script windows: the face of "borte.fon" in the
// working directory (workingDir, or the current directory when empty) when that file is
// there and loads; else the system's fixed-pitch font. Only when neither is available is
// the warning "Cannot load font BORTE.FON. This fixed font is needed for
// message-processing!" shown; the best font at hand is returned in every case.
QFont LoadMessageFont(Prompter& prompter, const QString& workingDir = QString());

// Removes the font that LoadMessageFont added to the application, if any.
void UnloadMessageFont();

// Whether the columns of a text line up in font: "i" is as wide as "W". Qt's own flag
// (QFontInfo::fixedPitch) follows the face's declared spacing, which some monospaced faces
// (Noto Sans Mono, with its double-width signs) do not declare.
bool HasEqualAdvances(const QFont& font);

// The fixed-pitch font of lists and message texts: the platform's choice
// (QFontDatabase::FixedFont), or one of the common monospaced faces when the platform's
// does not line up; the platform's choice when none does.
QFont FixedPitchFont();

// The map label font for a device of pixelsPerTwip: the description's height in points
// (negative: character height, positive: cell height) times 20 twips, its weight, italic
// flag and face. Classic faces (Helvetica-Narrow, Helvetica, Arial, Courier, Times) are
// resolved to installed metric-compatible ones; the returned font names the face that is
// really used.
QFont MapQFont(const FontSpec& spec, double pixelsPerTwip);

// The family without the foundry suffix that Qt adds where two foundries share a name
// ("Nimbus Sans [urw]" is "Nimbus Sans").
QString FamilyWithoutFoundry(QString family);

}  // namespace vt
