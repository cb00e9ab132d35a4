// The map script renderer: lines, keywords, the eight commands and their errors.
#include "scripts/script_renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "lib/chars16.h"
#include "lib/codepage.h"
#include "lib/utf8_path.h"
#include "scripts/text_cursor.h"

namespace vt {

namespace {

constexpr std::size_t kMaxPolygonPoints = 100;
// The font height is kept to what a 16-bit height in twips can hold.
constexpr int kMaxFontPoints = 32767 / 20;

std::int32_t Saturate(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The conversion truncates toward zero; the clamp keeps it inside the range of int32.
std::int32_t Truncate(double v) {
  return static_cast<std::int32_t>(std::clamp<double>(v, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

enum class Keyword { Pen, Brush, Circle, Explosion, Polygon, Line, Text, Font };
// The order in which a line's commands run, whatever their order in the line.
constexpr std::array<std::pair<std::string_view, Keyword>, 8> kKeywords{{
    {"pen", Keyword::Pen},
    {"brush", Keyword::Brush},
    {"circle", Keyword::Circle},
    {"explosion", Keyword::Explosion},
    {"polygon", Keyword::Polygon},
    {"line", Keyword::Line},
    {"text", Keyword::Text},
    {"font", Keyword::Font},
}};

// Where each keyword first stands in a line, in kKeywords' order: bit k of found is set
// when kKeywords[k] stands at at[k].
struct KeywordPlaces {
  unsigned found = 0;
  std::array<std::size_t, kKeywords.size()> at;
};

// For each pair of bytes, the keyword that begins with it (its place in kKeywords); no two
// keywords share their first two letters, so a place that begins a keyword's pair begins
// that keyword or none.
constexpr std::size_t PairIndex(char first, char second) {
  return static_cast<unsigned char>(first) | std::size_t(static_cast<unsigned char>(second)) << 8;
}
static_assert([] {
  for (std::size_t k = 0; k < kKeywords.size(); ++k)
    for (std::size_t j = 0; j < k; ++j)
      if (kKeywords[k].first.substr(0, 2) == kKeywords[j].first.substr(0, 2)) return false;
  return true;
}());
constexpr std::array<std::uint8_t, 65536> kKeywordOfPair = [] {
  std::array<std::uint8_t, 65536> pairs{};
  for (std::size_t k = 0; k < kKeywords.size(); ++k)
    pairs[PairIndex(kKeywords[k].first[0], kKeywords[k].first[1])] = static_cast<std::uint8_t>(k);
  return pairs;
}();

// A line is read 16 places at a time, in the text it stands in: the bytes after it are
// readable, and the first of them is its line end (a line too near the end of its text
// is read from a copy followed by zeros instead).
constexpr std::size_t kLinePadding = 16;
static_assert(kLinePadding >= kTextCursorPadding);

// The line as its error messages show it: the letters outside double quotes in lower case
// (each quote toggles the state), as the keywords were looked for.
std::string LowerOutsideQuotes(std::string_view raw) {
  std::string line(raw);
  bool quoted = false;
  for (char& c : line) {
    if (c == '"') quoted = !quoted;
    else if (!quoted && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return line;
}

// The first place of c at or after from in a line followed by kLinePadding readable
// bytes, or npos: the short searches of a line without a call to the library.
std::size_t Find(std::string_view line, char c, std::size_t from) {
  for (std::size_t block = from; block < line.size(); block += kLinePadding) {
    if (const std::uint32_t hits = Bits(LoadChars16(line.data() + block) == static_cast<unsigned char>(c))) {
      const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(hits));
      return at < line.size() ? at : std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// The letters of a block in lower case for comparing with a keyword: a byte becomes a
// lower-case letter this way only if it is a letter.
Chars16 Folded(Chars16 b) { return b | 0x20; }
char Folded(char c) { return static_cast<char>(c | 0x20); }

// For the 16 places of a block starting at p, a mask with bit i set where place i begins a
// keyword's first two letters in either case; one block of a line without a keyword costs
// a few vector operations.
std::uint32_t KeywordStarts(Chars16 first, const char* p) {
  first = Folded(first);
  const Chars16 second = Folded(LoadChars16(p + 1));
  Chars16 hit{};
  for (const auto& keyword : kKeywords)
    hit |= (first == static_cast<unsigned char>(keyword.first[0])) &
           (second == static_cast<unsigned char>(keyword.first[1]));
  return Bits(hit);
}

// A keyword as a block: its letters, and the places beyond it marked all ones.
struct KeywordBlock {
  Chars16 letters{};
  Chars16 beyond{};
};
const std::array<KeywordBlock, kKeywords.size()>& KeywordBlocks() {
  static const auto blocks = [] {
    std::array<KeywordBlock, kKeywords.size()> b{};
    for (std::size_t k = 0; k < kKeywords.size(); ++k)
      for (std::size_t i = 0; i < sizeof(Chars16); ++i) {
        if (i < kKeywords[k].first.size()) b[k].letters[i] = static_cast<unsigned char>(kKeywords[k].first[i]);
        else b[k].beyond[i] = 0xFF;
      }
    return b;
  }();
  return blocks;
}

// Whether the block begins with the keyword.
bool StartsWithKeyword(Chars16 b, const KeywordBlock& keyword) {
  return Bits((b == keyword.letters) | keyword.beyond) == 0xFFFF;
}

// Whether the 16 bits are odd in number.
bool Odd(std::uint32_t bits) {
  bits ^= bits >> 8;
  bits ^= bits >> 4;
  bits ^= bits >> 2;
  bits ^= bits >> 1;
  return bits & 1;
}

// One pass over the line finds what a search for each keyword would in the line with its
// letters outside double quotes in lower case: its first place. Inside quotes a keyword
// counts only as it stands, in lower case.
KeywordPlaces FindKeywords(std::string_view line) {
  KeywordPlaces places;
  const unsigned all = (1u << kKeywords.size()) - 1;
  unsigned missing = all;
  bool quoted = false;  // at the start of the block
  for (std::size_t block = 0; block + 1 < line.size() && missing != 0; block += kLinePadding) {
    const char* const p = line.data() + block;
    const Chars16 chars = LoadChars16(p);
    const std::uint32_t quotes = Bits(chars == static_cast<unsigned char>('"'));
    std::uint32_t starts = KeywordStarts(chars, p);
    // A keyword begins at least two places before the line's end.
    if (line.size() - block < kLinePadding + 1) starts &= (1u << (line.size() - 1 - block)) - 1;
    for (; starts != 0; starts &= starts - 1) {
      const int offset = std::countr_zero(starts);
      const std::size_t i = block + static_cast<std::size_t>(offset);
      const std::size_t k = kKeywordOfPair[PairIndex(Folded(line[i]), Folded(line[i + 1]))];
      if (((missing >> k) & 1) == 0) continue;
      const Chars16 at = LoadChars16(line.data() + i);
      const bool inQuotes = quoted ^ Odd(quotes & ((1u << offset) - 1));
      if (StartsWithKeyword(inQuotes ? at : Folded(at), KeywordBlocks()[k])) {
        places.at[k] = i;
        missing &= ~(1u << k);
      }
    }
    quoted ^= Odd(quotes);
  }
  places.found = all & ~missing;
  return places;
}

// The eight rays of an explosion: at 0, 45, ... 315 degrees from +y, clockwise, the angle
// stepped in single precision as the classic loop did.
struct Ray {
  double dx, dy;
};
const std::array<Ray, 8>& ExplosionRays() {
  static const std::array<Ray, 8> rays = [] {
    std::array<Ray, 8> r{};
    const float step = static_cast<float>(M_PI / 4);
    std::size_t n = 0;
    for (float a = 0; a < 5.890486225480862 && n < r.size(); a += step)
      r[n++] = {std::sin(double(a)), std::cos(double(a))};
    return r;
  }();
  return rays;
}

class Renderer {
 public:
  Renderer(Prompter& prompter, const FontSpec& mapFont, ScriptDrawing& dc, LogicalPalette& pal)
      : prompter_(prompter), mapFont_(mapFont), dc_(dc), pal_(pal) {
    dc_.setPen(PenStyle::Null, RGB(0, 0, 0));
    dc_.setBrush(std::nullopt);
    dc_.setFont(mapFont_);
    dc_.setTextColor(RGB(0, 0, 0));
  }

  void secondFile() { dc_.setFont(mapFont_); }

  // A line of a text that ends at textEnd.
  void line(std::string_view raw, const char* textEnd) {
    ++iLine_;
    if (static_cast<std::size_t>(textEnd - raw.data()) < raw.size() + kLinePadding) {
      buffer_.assign(raw.size() + kLinePadding, '\0');
      std::copy(raw.begin(), raw.end(), buffer_.begin());
      raw = std::string_view(buffer_).substr(0, raw.size());
    }
    line_ = raw;
    if (!line_.empty() && (line_[0] == ':' || line_[0] == ';')) return;
    bool hadPen = false, hadBrush = false;
    const KeywordPlaces places = FindKeywords(line_);
    for (unsigned found = places.found; found != 0; found &= found - 1) {
      const auto k = static_cast<std::size_t>(std::countr_zero(found));
      const Keyword keyword = kKeywords[k].second;
      hadPen |= keyword == Keyword::Pen;
      hadBrush |= keyword == Keyword::Brush;
      run(keyword, places.at[k]);
    }
    // A pen or brush serves only the line it is written on.
    if (hadPen) {
      dc_.setPen(PenStyle::Null, RGB(0, 0, 0));
      dc_.setTextColor(RGB(0, 0, 0));
    }
    if (hadBrush) dc_.setBrush(std::nullopt);
  }

 private:
  void run(Keyword keyword, std::size_t at) {
    switch (keyword) {
      case Keyword::Pen: return pen(at);
      case Keyword::Brush: return brush(at);
      case Keyword::Circle: return circle(at);
      case Keyword::Explosion: return explosion(at);
      case Keyword::Polygon: return polygon(at);
      case Keyword::Line: return polyline(at);
      case Keyword::Text: return text(at);
      case Keyword::Font: return font(at);
    }
  }

  // Shows "<what>\nLine <n>: <the line from the keyword on>". After a few boxes each one
  // offers to skip the rest, so that a hostile script cannot bury the user in boxes.
  void error(std::string_view what, std::size_t at) {
    if (skipErrors_) return;
    std::string text = std::string(what) + "\nLine " + std::to_string(iLine_) + ": " +
                       gameToUtf8(std::string_view(LowerOutsideQuotes(line_)).substr(at));
    const bool offerSkip = ++errors_ > kScriptErrorsBeforeSkip;
    if (offerSkip) text += szSkipScriptErrors;
    const Answer a = prompter_.messageBox(
        text, {.icon = Icon::None, .buttons = offerSkip ? Buttons::OkCancel : Buttons::Ok});
    skipErrors_ = offerSkip && a == Answer::Cancel;
  }

  // The colour as the palette resolves it. The colours already entered are remembered by
  // the low bits of their value: a script draws in a few colours again and again, and the
  // palette's search is then skipped.
  Color colour(int r, int g, int b) {
    const Color requested = RGB(r, g, b);
    Resolved& known = resolved_[(requested ^ requested >> 12) % resolved_.size()];
    if (known.requested != requested)
      known = {requested, ResolvePaletteColor(pal_, EnterPalette(pal_, r, g, b), requested)};
    return known.resolved;
  }

  // "<keyword>(r,g,b)": the keyword directly followed by the colour.
  bool readColour(std::size_t at, std::string_view keyword, Color& c) {
    LineCursor in(line_, at + keyword.size());
    int r = 0, g = 0, b = 0;
    if (!(in.literal('(') && in.integer(r) && in.literal(',') && in.integer(g) &&
          in.literal(',') && in.integer(b)))
      return false;
    c = colour(r, g, b);
    return true;
  }

  // The keyword's word, white space, then "(x,y"; the closing parenthesis is read when
  // it is there. Returns the cursor after what was read.
  bool readFirstPoint(LineCursor& in, Point& p, bool& closed) {
    if (!(in.word() && (in.skipWhite(), true) && in.literal('(') && in.integer(p.x) &&
          in.literal(',') && in.integer(p.y)))
      return false;
    closed = in.literal(')');
    return true;
  }

  // The further points of a line or polygon: each "(" after the first one at or after the
  // keyword that is followed by "x,y)". A point without its closing parenthesis ends them.
  void readFurtherPoints(std::size_t at, std::vector<Point>& points, std::size_t limit) {
    std::size_t from = Find(line_, '(', at);
    while (from != std::string::npos && points.size() < limit) {
      from = Find(line_, '(', from + 1);
      if (from == std::string::npos) break;
      LineCursor in(line_, from + 1);
      Point p;
      if (!(in.integer(p.x) && in.literal(',') && in.integer(p.y) && in.literal(')'))) break;
      points.push_back(p);
    }
  }

  void pen(std::size_t at) {
    Color c;
    if (!readColour(at, "pen", c)) return error("Invalid pen.", at);
    dc_.setPen(PenStyle::Solid, c);
    dc_.setTextColor(c);
  }

  void brush(std::size_t at) {
    Color c;
    if (!readColour(at, "brush", c)) return error("Invalid brush.", at);
    dc_.setBrush(c);
  }

  // "<word> (x,y) r", for circles and explosions.
  bool readCentreAndLength(std::size_t at, Point& p, int& r) {
    LineCursor in(line_, at);
    bool closed = false;
    return readFirstPoint(in, p, closed) && closed && in.integer(r);
  }

  void circle(std::size_t at) {
    Point p;
    int r = 0;
    if (!readCentreAndLength(at, p, r)) return error("Invalid circle parameters.", at);
    dc_.ellipse(Saturate(std::int64_t(p.x) - r), Saturate(std::int64_t(p.y) - r),
                Saturate(std::int64_t(p.x) + r), Saturate(std::int64_t(p.y) + r));
  }

  void explosion(std::size_t at) {
    Point p;
    int r = 0;
    if (!readCentreAndLength(at, p, r)) return error("Invalid circle parameters.", at);
    for (const Ray& ray : ExplosionRays())
      dc_.line(p, {Truncate(p.x + r * ray.dx), Truncate(p.y + r * ray.dy)});
  }

  // The points of a line or polygon into points_, the room of earlier lines kept; false
  // without a first point.
  bool readPoints(std::size_t at, std::size_t limit) {
    LineCursor in(line_, at);
    points_.resize(1);
    bool closed = false;
    if (!readFirstPoint(in, points_[0], closed)) return false;
    readFurtherPoints(at, points_, limit);
    return true;
  }

  void polygon(std::size_t at) {
    if (!readPoints(at, kMaxPolygonPoints)) return error("Invalid polygon parameters.", at);
    dc_.polygon(points_);
  }

  void polyline(std::size_t at) {
    if (!readPoints(at, std::numeric_limits<std::size_t>::max())) return error("Invalid text parameters.", at);
    if (points_.size() >= 2) dc_.polyline(points_);
  }

  // The quoted text after position from: empty without a closing quote, nothing without
  // an opening one.
  std::optional<std::string_view> quoted(std::size_t from, std::size_t limit, std::size_t& open) {
    open = Find(line_, '"', from);
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = Find(line_, '"', open + 1);
    if (close == std::string::npos) return std::string_view();
    return line_.substr(open + 1, std::min(close - open - 1, limit));
  }

  void text(std::size_t at) {
    LineCursor in(line_, at);
    Point p;
    bool closed = false;
    if (!readFirstPoint(in, p, closed)) return error("Invalid text parameters.", at);
    std::size_t open = 0;
    const std::optional<std::string_view> s = quoted(at + 1, kMaxScriptText, open);
    if (!s) return;
    // The mark before the quote chooses the vertical alignment, the one before it the
    // horizontal alignment; so a horizontal mark alone stands where the vertical one goes
    // and gives the baseline, left-aligned.
    const char v = line_[open - 1];
    const char h = line_[open - 2];
    unsigned align = v == '^' ? TA_TOP : v == '_' ? TA_BOTTOM : TA_BASELINE;
    if (h == '|') align |= TA_CENTER;
    else if (h == ']') align |= TA_RIGHT;
    dc_.setTextAlign(align);
    dc_.textOut(p, *s);
  }

  void font(std::size_t at) {
    LineCursor in(line_, at);
    int height = 0, weight = 0, flags = 0, pitch = 0;
    if (!(in.word() && in.integer(height) && in.integer(weight) && in.integer(flags) &&
          in.integer(pitch)))
      return error("Invalid font parameters.", at);
    std::size_t open = 0;
    const std::optional<std::string_view> face = quoted(at + 1, kMaxScriptFace, open);
    if (!face) return error("Face name missing in font specification.", at);
    // Every field is set; the face keeps the room of earlier ones.
    FontSpec& f = font_;
    f.height = std::clamp(height, -kMaxFontPoints, kMaxFontPoints);
    f.weight = weight;
    f.italic = (flags & 0xFF) != 0;
    f.underline = ((flags >> 8) & 0xFF) != 0;
    f.pitchAndFamily = pitch & 0xFF;
    f.face.assign(*face);
    dc_.setFont(f);
  }

  Prompter& prompter_;
  const FontSpec& mapFont_;
  ScriptDrawing& dc_;
  LogicalPalette& pal_;
  std::string buffer_;     // a line near the end of its text, then kLinePadding zeros
  std::string_view line_;  // the line, in its text or in buffer_
  std::vector<Point> points_;
  FontSpec font_;
  struct Resolved {
    Color requested = ~Color(0);  // no colour
    Color resolved = 0;
  };
  std::array<Resolved, 64> resolved_{};
  int iLine_ = 0;
  int errors_ = 0;
  bool skipErrors_ = false;
};

// The place of the first line feed of text, or npos; a line is short, so the search goes
// inline 16 places at a time.
std::size_t FindLineFeed(std::string_view text) {
  std::size_t block = 0;
  for (; block + sizeof(Chars16) <= text.size(); block += sizeof(Chars16))
    if (const unsigned hits = Bits(LoadChars16(text.data() + block) == static_cast<unsigned char>('\n')))
      return block + static_cast<std::size_t>(std::countr_zero(hits));
  return text.find('\n', block);
}

// Calls each with every line of text, a line feed ending a line; a carriage return before
// it belongs to the line end. A last line without a line end is taken whole.
template <typename F>
void ForEachLine(std::string_view text, F&& each) {
  while (!text.empty()) {
    const std::size_t end = FindLineFeed(text);
    std::string_view line = text.substr(0, end);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    each(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

void RenderScript(Prompter& hDlg, std::string_view file1, std::string_view file2,
                  const FontSpec& hfFont, ScriptDrawing& hMetaFile, LogicalPalette& hpal) {
  hMetaFile.clear();
  hpal.entries.clear();
  Renderer renderer(hDlg, hfFont, hMetaFile, hpal);
  ForEachLine(file1, [&](std::string_view line) { renderer.line(line, file1.data() + file1.size()); });
  renderer.secondFile();
  ForEachLine(file2, [&](std::string_view line) { renderer.line(line, file2.data() + file2.size()); });
}

int GetScript(Prompter& hDlg, const GameDir& dir, std::string_view szFileName1,
              std::string_view szFileName2, const FontSpec& hfFont, ScriptDrawing& hMetaFile,
              LogicalPalette& hpal, std::string* hBox) {
  // A file that cannot be opened reads as empty; so does one past the limit, which is named.
  const auto script = [&](std::string_view name) {
    ReadFailure failure{};
    auto bytes = dir.readWhole(name, kReadLimit, &failure);
    if (!bytes && failure == ReadFailure::TooLarge) {
      hDlg.warn("Cannot open script file " + Utf8FromPath(dir.path(name)) + "\n" + std::string(kTooLargeText));
    }
    return std::move(bytes).value_or(Bytes{});
  };
  const Bytes first = script(szFileName1);
  const Bytes second = script(szFileName2);
  auto text = [](const Bytes& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  if (hBox) *hBox = text(first);
  RenderScript(hDlg, text(first), text(second), hfFont, hMetaFile, hpal);
  return 1;
}

}  // namespace vt
