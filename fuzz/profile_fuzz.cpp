// A settings file: the program's keys read as strings and numbers, the map font's
// attributes parsed, and one key written. Writing must change that key only: afterwards it
// reads back as written and every other key reads as before.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_dir.h"
#include "fuzz_input.h"
#include "platform/font_attributes.h"
#include "platform/profile.h"

namespace {

struct Key {
  const char* section;
  const char* key;
};

// The keys the program reads and writes, and one of a section it never has.
constexpr std::array<Key, 9> kKeys = {{{"Player directories", "Zodi"},
                                       {"Player directories", "Player 1"},
                                       {"Player directories", "Player 11"},
                                       {"Program settings", "Zoom factor"},
                                       {"Program settings", "X Offset"},
                                       {"Program settings", "Player"},
                                       {"Program settings", "Font attributes"},
                                       {"Program settings", "Face name"},
                                       {"Fuzz section", "New key"}}};

// Values as the program writes them: numbers, directories, an empty value.
constexpr std::array<const char*, 4> kValues = {"7", "-1", "player 3/", ""};

constexpr const char* kMissing = "\x01missing";

std::array<std::string, kKeys.size()> readAll(const vt::Profile& ini) {
  std::array<std::string, kKeys.size()> values;
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    values[k] = ini.getString(kKeys[k].section, kKeys[k].key, kMissing);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vt::fuzz::FuzzInput input(data, size, true);
  const auto& dir = vt::fuzz::FuzzDir::get();
  dir.put("FUZZ.INI", input.file(0));
  vt::Profile ini(dir.path() / "FUZZ.INI");

  const auto before = readAll(ini);
  for (const Key& key : kKeys) (void)ini.getInt(key.section, key.key, -1);
  vt::Color colour = 0;
  (void)vt::ParseFontAttributes(before[6] == kMissing ? vt::kDefaultFontAttributes : before[6],
                                vt::FontSpec{}, colour);

  const std::size_t written = input.options() % kKeys.size();
  const std::string value = kValues[input.options() / kKeys.size() % kValues.size()];
  if (!ini.writeString(kKeys[written].section, kKeys[written].key, value)) {
    std::fprintf(stderr, "profile: writing a key failed\n");
    std::abort();
  }
  const auto after = readAll(ini);
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    const std::string& expected = k == written ? value : before[k];
    if (after[k] != expected) {
      std::fprintf(stderr, "profile: after writing [%s] %s, [%s] %s reads \"%s\", not \"%s\"\n",
                   kKeys[written].section, kKeys[written].key, kKeys[k].section, kKeys[k].key,
                   after[k].c_str(), expected.c_str());
      std::abort();
    }
  }
  return 0;
}
