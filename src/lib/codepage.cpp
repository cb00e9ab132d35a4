// The game's 8-bit codepage: ASCII below 128, the DOS codepage 437 above, to and from UTF-8.
#include "lib/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace vt {

namespace {

// Unicode code points of the bytes 128 to 255 in the DOS codepage 437.
constexpr std::array<char16_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128-135
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136-143
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144-151
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152-159
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160-167
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168-175
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176-183
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184-191
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192-199
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200-207
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208-215
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216-223
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224-231
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232-239
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240-247
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248-255
};

// (code point, byte) pairs of the upper half sorted by code point, for encoding.
using Reverse = std::array<std::pair<char16_t, unsigned char>, 128>;
constexpr Reverse makeReverse() {
  Reverse r{};
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    r[i] = {kHigh[i], static_cast<unsigned char>(128 + i)};
  }
  std::sort(r.begin(), r.end());
  return r;
}
constexpr Reverse kReverse = makeReverse();

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // The codepage holds nothing beyond the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char encodeChar(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp > 0xFFFF) return '?';
  const auto wanted = static_cast<char16_t>(cp);
  const auto it = std::lower_bound(kReverse.begin(), kReverse.end(), wanted,
                                   [](const auto& entry, char16_t c) { return entry.first < c; });
  return it != kReverse.end() && it->first == wanted ? static_cast<char>(it->second) : '?';
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

char32_t gameCharToUnicode(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{kHigh[byte - 0x80]};
}

std::string gameToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) appendUtf8(out, gameCharToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToGame(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // Length and the allowed range of the second byte, which rules out overlong forms,
    // surrogates and code points beyond U+10FFFF.
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    char32_t cp = lead & (0xFF >> (length + 1));
    std::size_t n = 1;
    bool complete = true;
    for (; n < static_cast<std::size_t>(length); ++n) {
      if (i + n >= utf8.size()) {
        complete = false;
        break;
      }
      const auto c = static_cast<unsigned char>(utf8[i + n]);
      const bool ok = n == 1 ? (c >= low && c <= high) : isContinuation(c);
      if (!ok) {
        complete = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // A broken sequence becomes one '?' for the bytes that began it; decoding goes on at
    // the byte that broke it.
    out += complete ? encodeChar(cp) : '?';
    i += n;
  }
  return out;
}

}  // namespace vt
