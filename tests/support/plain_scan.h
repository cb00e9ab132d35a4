// The message scanner written the plain way, a character at a time over the text in its
// form for matching, with no index, word list or bit mask: what the fast matcher must
// agree with, message for message and definition for definition.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/game_state.h"
#include "messages/message_files.h"
#include "scripts/action_format.h"
#include "scripts/message_scanner.h"
#include "scripts/scan_definitions.h"
#include "scripts/scan_matcher.h"
#include "scripts/text_cursor.h"

namespace vt::plain {

inline bool Blanked(char c) {
  return c == '\0' || IsWhite(c) || std::string_view("?!.;:'`~/,").find(c) != std::string_view::npos;
}

// The message in its form for matching, the end mark appended.
inline std::string Form(std::string_view decoded) {
  std::string t;
  for (const char c : decoded)
    t += Blanked(c) ? ' ' : c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return t + std::string(kScanEndMark);
}

// One definition (upper-cased, with its end mark) over one decoded message.
inline bool Match(std::string_view pattern, std::string_view decoded, ScanValues& v) {
  v.clear();
  const std::string t = Form(decoded);
  const std::size_t endMark = t.size() - 1;
  const auto wordEnd = [&](std::size_t at) {
    while (at < t.size() && t[at] != ' ') ++at;
    return at;
  };
  const auto skipBlanks = [&](std::size_t at) {
    while (at < t.size() && t[at] == ' ') ++at;
    return at;
  };
  const auto read = [&](std::size_t at) { return std::string_view(t).substr(at, wordEnd(at) - at); };
  const auto number = [&](std::size_t at, std::optional<int>& into) {
    int n = 0;
    TextCursor in(read(at));
    if (!in.integer(n)) return false;
    into = n;
    return true;
  };

  std::vector<std::string> words;  // the pattern's, up to its end mark
  for (TextCursor in(pattern);;) {
    in.skipWhite();
    const std::size_t from = in.pos();
    if (!in.word()) break;
    const std::string_view w = pattern.substr(from, in.pos() - from);
    if (w.starts_with('s')) break;
    words.emplace_back(w);
  }

  std::size_t m = skipBlanks(0), mBack = m, s = 0, sBack = 0;
  for (;;) {
    if (s == words.size()) return true;
    if (m >= endMark) return false;
    std::string_view w = words[s];
    const bool anchor = w.starts_with('/');
    if (anchor) {
      w.remove_prefix(1);
      mBack = m;
      sBack = s;
    }
    const bool special = w.size() == 1 && std::string_view("XYMPCS").find(w[0]) != std::string_view::npos;
    if (anchor && !w.empty() && !special) {
      // Searched for from m on, word by word.
      std::size_t at = m;
      while (at < endMark && read(at) != w) at = skipBlanks(wordEnd(at));
      if (at >= endMark) return false;
      mBack = at;
      m = skipBlanks(wordEnd(at));
      ++s;
      continue;
    }
    bool found = false;
    if (w.empty()) {
      found = false;
    } else if (!special) {
      found = read(m) == w;
    } else if (w[0] == 'X') {
      found = number(m, v.x);
    } else if (w[0] == 'Y') {
      found = number(m, v.y);
    } else if (w[0] == 'M') {
      found = number(m, v.mines);
    } else if (w[0] == 'P') {
      found = number(m, v.p);
    } else if (w[0] == 'S') {
      v.szString.clear();
      for (const char c : read(m)) v.szString += c == '"' ? '\'' : c;
      found = true;
    } else {
      const std::size_t open = t.find('(', m);
      if (open != std::string::npos) {
        int x = 0, y = 0;
        TextCursor in(t, open + 1);
        if (in.integer(x) && in.integer(y)) {
          v.x = x;
          v.y = y;
          found = true;
        }
      }
    }
    if (found) {
      ++s;
    } else if (!anchor) {
      s = sBack;
      m = mBack;
    }
    if (found && w == "C") {
      // Just past the next ')', or on at the next word when nothing is glued behind it.
      if (const std::size_t close = t.find(')', m); close != std::string::npos)
        m = t[close + 1] != ' ' ? close + 1 : skipBlanks(close + 1);
    } else {
      m = skipBlanks(wordEnd(m));
    }
    if (!anchor && !found) mBack = m;
  }
}

// ScanMessageFile the plain way: every definition tried on every message.
inline std::string ScanMessageFile(std::span<const std::uint8_t> file,
                                   const std::vector<ScanDefinition>& definitions,
                                   const GameState& game) {
  const MessageFileView view(file, false);
  std::vector<ActionTemplate> actions;
  for (const ScanDefinition& d : definitions) actions.emplace_back(d.action);
  std::string out = szTempScriptHead;
  ScanWriter writer(game);
  ScanValues v;
  for (std::size_t j = view.entries(); j-- > 0;) {
    const std::string decoded = DecodeMessageText(view.text(view.entry(j)));
    for (std::size_t n = 0; n < definitions.size(); ++n)
      if (Match(definitions[n].pattern, decoded, v)) writer.write(out, static_cast<int>(n), actions[n], v);
  }
  return out + szTempScriptTail;
}

}  // namespace vt::plain
