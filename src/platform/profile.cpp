// INI files read and written with the semantics of the classic profile functions.
#include "platform/profile.h"

#include <climits>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/file_replace.h"
#include "platform/game_dir.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// One line of the file, as offsets into its text.
struct Line {
  enum class Kind { Other, Section, Key };
  Kind kind = Kind::Other;
  std::size_t begin = 0;       // first byte of the line
  std::size_t contentEnd = 0;  // end of the line without its line end
  std::size_t end = 0;         // first byte of the next line
  std::string_view name;       // section name or key, trimmed
  std::size_t valueBegin = 0, valueEnd = 0;  // the value, blanks around it excluded
};

// The file's text split into classified lines. Comments (';'), blank lines and lines of
// no known form are kept as Other: they take no part in lookups and are never changed.
class Document {
 public:
  explicit Document(std::string text) : text_(std::move(text)) { parse(); }

  const std::string& text() const { return text_; }

  // The first line of the key in a section of the name (sections may repeat).
  const Line* findKey(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (const Line& line : lines_) {
      if (line.kind == Line::Kind::Section) {
        inSection = equalsIgnoreCase(line.name, section);
      } else if (inSection && line.kind == Line::Kind::Key && equalsIgnoreCase(line.name, key)) {
        return &line;
      }
    }
    return nullptr;
  }

  // Where a new key of the section goes: after the last key line of the first section of
  // the name, or after its header when it has none.
  std::optional<std::size_t> sectionInsertPoint(std::string_view section) const {
    std::optional<std::size_t> point;
    for (const Line& line : lines_) {
      if (line.kind == Line::Kind::Section) {
        if (point) break;
        if (equalsIgnoreCase(line.name, section)) point = line.end;
      } else if (point && line.kind == Line::Kind::Key) {
        point = line.end;
      }
    }
    return point;
  }

  std::string_view value(const Line& line) const {
    return std::string_view(text_).substr(line.valueBegin, line.valueEnd - line.valueBegin);
  }

  void replaceValue(const Line& line, std::string_view value) {
    text_.replace(line.valueBegin, line.valueEnd - line.valueBegin, value);
  }

  // Inserts a whole line at pos (the start of a line or the end of the text) in the file's
  // line-end style; a last line without a line end gets one first. A lone carriage return
  // ends no line: it gets its line feed, or the new line would run on in the last one.
  std::size_t insertLine(std::size_t pos, std::string_view line) {
    std::string add;
    if (pos > 0 && text_[pos - 1] != '\n') add += text_[pos - 1] == '\r' ? std::string("\n") : eol_;
    add += line;
    add += eol_;
    text_.insert(pos, add);
    return pos + add.size();
  }

 private:
  void parse() {
    const std::string_view all(text_);
    bool styleKnown = false;
    std::size_t pos = 0;
    while (pos < all.size()) {
      Line line;
      line.begin = pos;
      const auto nl = all.find('\n', pos);
      if (nl == std::string_view::npos) {
        line.end = all.size();
        line.contentEnd = all.back() == '\r' ? all.size() - 1 : all.size();
      } else {
        line.end = nl + 1;
        line.contentEnd = nl > pos && all[nl - 1] == '\r' ? nl - 1 : nl;
        if (!styleKnown) {
          eol_ = line.contentEnd < nl ? "\r\n" : "\n";
          styleKnown = true;
        }
      }
      classify(line);
      lines_.push_back(line);
      pos = line.end;
    }
  }

  void classify(Line& line) const {
    const std::string_view all(text_);
    const std::string_view content = all.substr(line.begin, line.contentEnd - line.begin);
    const std::string_view t = trim(content);
    if (t.empty() || t.front() == ';') return;
    if (t.front() == '[') {
      const auto close = t.rfind(']');
      if (close == std::string_view::npos || close == 0) return;
      line.kind = Line::Kind::Section;
      line.name = trim(t.substr(1, close - 1));
      return;
    }
    const auto eq = content.find('=');
    if (eq == std::string_view::npos) return;
    line.name = trim(content.substr(0, eq));
    if (line.name.empty()) return;
    line.kind = Line::Kind::Key;
    const std::string_view rest = content.substr(eq + 1);
    const auto first = rest.find_first_not_of(kBlanks);
    const auto last = rest.find_last_not_of(kBlanks);
    line.valueBegin = line.begin + eq + 1 + (first == std::string_view::npos ? rest.size() : first);
    line.valueEnd = first == std::string_view::npos ? line.valueBegin
                                                     : line.begin + eq + 1 + last + 1;
  }

  std::string text_;
  std::vector<Line> lines_;
  std::string eol_ = "\n";
};

enum class ReadResult { Ok, Missing, Failed };

ReadResult readFile(const fs::path& file, std::string& text, ReadFailure* failure = nullptr) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return ec ? ReadResult::Failed : ReadResult::Missing;
  // A file past the limit is no settings file: it reads as failed, so nothing overwrites it.
  const auto bytes = ReadWholeFile(file, kReadLimit, failure);
  if (!bytes) return ReadResult::Failed;
  text.assign(bytes->begin(), bytes->end());
  return ReadResult::Ok;
}

std::optional<std::string> lookup(const fs::path& file, std::string_view section,
                                  std::string_view key) {
  std::string text;
  if (readFile(file, text) != ReadResult::Ok) return std::nullopt;
  const Document doc(std::move(text));
  const Line* line = doc.findKey(trim(section), trim(key));
  if (!line) return std::nullopt;
  return std::string(doc.value(*line));
}

bool holdsLineBreak(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::optional<ReadFailure> Profile::failure() const {
  std::string text;
  ReadFailure failure = ReadFailure::CannotOpen;
  if (readFile(file_, text, &failure) != ReadResult::Failed) return std::nullopt;
  return failure;
}

std::string Profile::getString(std::string_view section, std::string_view key,
                               std::string_view def) const {
  return lookup(file_, section, key).value_or(std::string(def));
}

int Profile::getInt(std::string_view section, std::string_view key, int def) const {
  const auto value = lookup(file_, section, key);
  if (!value) return def;
  std::string_view s = trim(*value);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.front() < '0' || s.front() > '9') return def;
  // A number too large for an int is held at the nearest limit.
  long long n = 0;
  for (std::size_t i = 0; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    n = n * 10 + (s[i] - '0');
    if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) return static_cast<int>(-n);
  return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

bool Profile::writeString(std::string_view section, std::string_view key,
                          std::string_view value) {
  section = trim(section);
  key = trim(key);
  // A line break would split the entry and plant other lines in the file; a key with '='
  // or without text could not be read back.
  if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value) || key.empty() ||
      key.find('=') != std::string_view::npos) {
    return false;
  }

  // A linked INI file stays a link: the file it names is the one replaced.
  std::error_code ec;
  fs::path target = file_;
  if (fs::exists(file_, ec)) target = fs::canonical(file_, ec);
  if (ec) return false;

  std::string text;
  const ReadResult read = readFile(target, text);
  if (read == ReadResult::Failed) return false;  // never overwrite what could not be read
  const std::string original = text;
  Document doc(std::move(text));

  if (const Line* line = doc.findKey(section, key)) {
    doc.replaceValue(*line, value);
  } else {
    const std::string entry = std::string(key) + "=" + std::string(value);
    if (const auto point = doc.sectionInsertPoint(section)) {
      doc.insertLine(*point, entry);
    } else {
      const std::size_t after = doc.insertLine(doc.text().size(), "[" + std::string(section) + "]");
      doc.insertLine(after, entry);
    }
  }
  if (read == ReadResult::Ok && doc.text() == original) return true;

  const auto& out = doc.text();
  return ReplaceFile(target,
                     std::span(reinterpret_cast<const std::uint8_t*>(out.data()), out.size()));
}

}  // namespace vt
