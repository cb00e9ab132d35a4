// Loading the message font and building map fonts with the classic faces resolved.
#include "platform/qt_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "lib/utf8_path.h"
#include "platform/game_dir.h"

namespace vt {

namespace {

constexpr std::string_view kNoMessageFont =
    "Cannot load font BORTE.FON. This fixed font is needed for message-processing!";

int messageFontId = -1;  // the application font added from borte.fon, -1 for none

// Classic printer and Windows faces and the free faces with the same metrics that stand in
// for them; a real face of the name, where installed, is still preferred by Qt.
void InsertClassicSubstitutions() {
  static std::once_flag once;
  std::call_once(once, [] {
    const QStringList narrow = {QStringLiteral("Nimbus Sans Narrow"),
                                QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("DejaVu Sans Condensed")};
    const QStringList sans = {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("DejaVu Sans")};
    const QStringList mono = {QStringLiteral("Nimbus Mono PS"),
                              QStringLiteral("Liberation Mono"),
                              QStringLiteral("DejaVu Sans Mono")};
    const QStringList serif = {QStringLiteral("Nimbus Roman"),
                               QStringLiteral("Liberation Serif"),
                               QStringLiteral("DejaVu Serif")};
    const struct {
      const char* face;
      const QStringList& to;
    } table[] = {{"Helvetica-Narrow", narrow}, {"Helvetica Narrow", narrow},
                 {"Arial Narrow", narrow},     {"Helvetica", sans},
                 {"Arial", sans},              {"Swiss", sans},
                 {"Courier", mono},            {"Courier New", mono},
                 {"Times", serif},             {"Times New Roman", serif},
                 {"Tms Rmn", serif}};
    for (const auto& t : table) QFont::insertSubstitutions(QString::fromLatin1(t.face), t.to);
  });
}

// The family nibble and pitch bits of the pitch-and-family byte as Qt's hints, which guide
// the choice when the face itself is missing.
void ApplyPitchAndFamily(QFont& font, int pitchAndFamily) {
  switch (pitchAndFamily & 0xF0) {
    case 0x10: font.setStyleHint(QFont::Serif); break;        // roman
    case 0x20: font.setStyleHint(QFont::SansSerif); break;    // swiss
    case 0x30: font.setStyleHint(QFont::TypeWriter); break;   // modern
    case 0x40: font.setStyleHint(QFont::Cursive); break;      // script
    case 0x50: font.setStyleHint(QFont::Decorative); break;   // decorative
    default: break;
  }
  if ((pitchAndFamily & 3) == 1) font.setFixedPitch(true);
}

int PixelSize(double pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); }

}  // namespace

QFont LoadMessageFont(Prompter& prompter, const QString& workingDir) {
  UnloadMessageFont();
  const QString dir = workingDir.isEmpty() ? QDir::currentPath() : workingDir;
  // The file may have come from DOS as BORTE.FON.
  if (const auto file = GameDir(PathFromUtf8(dir.toStdString())).find(kMessageFontFile)) {
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file->string()));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id >= 0 && !families.isEmpty()) {
      messageFontId = id;
      QFont font(families.front());
      font.setStyleHint(QFont::TypeWriter);
      font.setFixedPitch(true);
      return font;
    }
    if (id >= 0) QFontDatabase::removeApplicationFont(id);
  }
  const QFont fixed = FixedPitchFont();
  if (!HasEqualAdvances(fixed)) {
    PromptOptions options;
    options.icon = Icon::Exclamation;
    prompter.messageBox(kNoMessageFont, options);
  }
  return fixed;
}

void UnloadMessageFont() {
  if (messageFontId < 0) return;
  QFontDatabase::removeApplicationFont(messageFontId);
  messageFontId = -1;
}

bool HasEqualAdvances(const QFont& font) {
  const QFontMetricsF metrics(font);
  return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

QFont FixedPitchFont() {
  const QFont platform = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (HasEqualAdvances(platform)) return platform;
  for (const char* face : {"monospace", "DejaVu Sans Mono", "Liberation Mono", "Nimbus Mono PS",
                           "Courier New", "Courier"}) {
    QFont candidate(QString::fromLatin1(face));
    candidate.setStyleHint(QFont::TypeWriter);
    candidate.setFixedPitch(true);
    if (HasEqualAdvances(candidate)) return candidate;
  }
  return platform;
}

QFont MapQFont(const FontSpec& spec, double pixelsPerTwip) {
  InsertClassicSubstitutions();
  QFont font(QString::fromUtf8(spec.face.data(), static_cast<qsizetype>(spec.face.size())));
  ApplyPitchAndFamily(font, spec.pitchAndFamily);
  font.setWeight(spec.weight <= 0 ? QFont::Normal
                                  : static_cast<QFont::Weight>(std::clamp(spec.weight, 100, 900)));
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStyleStrategy(QFont::PreferAntialias);
  // Unhinted advances keep text widths proportional to the resolution, so labels are laid
  // out alike on the screen, in pictures and on paper.
  font.setHintingPreference(QFont::PreferVerticalHinting);

  // Height 0 asks for a default size, as the classic font mapper gives one.
  const int points = spec.height == 0 ? FontSpec{}.height : spec.height;
  const double pixels = std::abs(static_cast<double>(points)) * 20.0 * pixelsPerTwip;
  font.setPixelSize(PixelSize(pixels));
  if (points > 0) {
    // A positive height is the cell height (ascent plus descent), not the em size.
    const double cell = QFontMetricsF(font).height();
    if (cell > 0) font.setPixelSize(PixelSize(pixels * font.pixelSize() / cell));
  }

  // Name the face really used, so that pictures written as SVG or PDF carry a face that
  // exists.
  const QString family = FamilyWithoutFoundry(QFontInfo(font).family());
  if (!family.isEmpty()) font.setFamily(family);
  return font;
}

QString FamilyWithoutFoundry(QString family) {
  // "DejaVu Sans [PfEd]": a last bracketed word and the blanks before it go. Plain string
  // steps, since the map's pieces are drawn on several threads at once.
  const qsizetype open = family.lastIndexOf(u'[');
  if (open < 0 || !family.endsWith(u']') || family.indexOf(u']', open) != family.size() - 1) return family;
  family.truncate(open);
  while (!family.isEmpty() && family.back().isSpace()) family.chop(1);
  return family;
}

}  // namespace vt
