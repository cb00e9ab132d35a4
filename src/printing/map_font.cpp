// Keeping the chosen map font in the map and the settings file.
#include "printing/map_font.h"

#include "gamefiles/settings.h"
#include "platform/font_attributes.h"
#include "scripts/map_scripts.h"

namespace vt {

namespace {

// At most kMaxFaceName bytes of the face, never half a UTF-8 character.
void TrimFace(std::string& face) {
  if (face.size() <= kMaxFaceName) return;
  std::size_t end = kMaxFaceName;
  while (end > 0 && (static_cast<unsigned char>(face[end]) & 0xC0) == 0x80) --end;
  face.resize(end);
}

}  // namespace

bool StoreMapFont(Prompter& prompter, StarMap& map, Profile& ini, FontSpec font, Color colour) {
  TrimFace(font.face);
  map.mapFont = font;
  map.crColor = colour;
  RenderMapScript(prompter, map);
  const bool attributes =
      ini.writeString(szOptionsSection, szFontAttributesKey, FormatFontAttributes(font, colour));
  const bool face = ini.writeString(szOptionsSection, szFaceNameKey, font.face);
  return attributes && face;
}

}  // namespace vt
