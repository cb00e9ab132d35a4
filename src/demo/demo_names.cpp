// Invented names of the demo game: syllables joined, never names of any real game.
#include "demo/demo_names.h"

#include <set>

namespace vt::demo {

namespace {

constexpr const char* kStarts[] = {"Ka", "Vel", "Or", "Zan", "Thu", "Mir", "Eth", "Quo", "Bra",
                                   "Sel", "Dru", "Ixa", "Lor", "Pem", "Ruv", "Syl", "Tak", "Uma",
                                   "Wen", "Yor", "Cal", "Fen", "Gor", "Hal", "Jas", "Nob"};
// The empty entry leaves the middle out, which gives shorter words such as "Velon".
constexpr const char* kMiddles[] = {"ra", "te", "no", "li", "ve", "sa", "mu", "ko", "di", "xe",
                                    "lo", "ri", "ta", "ne", "pha", "gu", ""};
constexpr const char* kEnds[] = {"n", "th", "x", "ra", "on", "is", "ar", "el", "us", "ia",
                                 "or", "ek", "um", "ane", "ix", "os"};
// The repeated blanks make a name without a suffix more likely than one with any given suffix.
constexpr const char* kSuffixes[] = {"", "", "", "", " Prime", " Minor", " Major", " II",
                                     " III", " IV", " Beta", " Gamma", " Reach", " Deep"};

std::string Word(DemoRandom& rnd) {
  return std::string(rnd.pick(kStarts)) + rnd.pick(kMiddles) + rnd.pick(kEnds);
}

}  // namespace

// Draws names until there are kNumPlanets of them. The syllables allow thousands of combinations,
// so the loop ends; a much shorter syllable list could make it run forever.
std::vector<std::string> PlanetNames(DemoRandom& rnd) {
  std::vector<std::string> names;
  std::set<std::string> taken;
  while (names.size() < kNumPlanets) {
    std::string name = Word(rnd) + rnd.pick(kSuffixes);
    // insert() reports a repeated name through its second value. A rejected name has still used up
    // draws, so this test also affects what the generator yields afterwards.
    if (name.size() > 20 || !taken.insert(name).second) continue;
    names.push_back(name);
  }
  return names;
}

RaceNames DemoRaceNames() {
  // The position is the race number less 1, and the columns are the long name, the plural and the
  // adjective; the messages and the window's race buttons index them in that order.
  return {{
      {"The Concord of Velmira", "Velmirans", "Velmiran"},
      {"The Orthane Hegemony", "Orthanes", "Orthane"},
      {"The Free Drifts of Quorra", "Quorrans", "Quorran"},
      {"The Sylvan Accord", "Sylvani", "Sylvan"},
      {"The Iron Tribes of Gorrek", "Gorreki", "Gorreki"},
      {"The Luminous Choir", "Choristers", "Choral"},
      {"The Ixarian Collective", "Ixarians", "Ixarian"},
      {"The Merchant Houses of Pem", "Pemmites", "Pemmite"},
      {"The Tides of Umara", "Umarans", "Umaran"},
      {"The Ashen Dominion", "Ashen Lords", "Ashen"},
      {"The Wanderers of Brask", "Braskites", "Braskite"},
  }};
}

std::string ShipName(DemoRandom& rnd) {
  static constexpr const char* kFirst[] = {"Swift", "Silent", "Bright", "Iron", "Distant",
                                           "Patient", "Crimson", "Amber", "Hollow", "Restless"};
  static constexpr const char* kSecond[] = {"Lance", "Harbor", "Comet", "Warden", "Spindle",
                                            "Drifter", "Anvil", "Heron", "Lantern", "Oath"};
  std::string name = std::string(rnd.pick(kFirst)) + " " + rnd.pick(kSecond);
  if (rnd.chance(30)) name += " " + std::to_string(rnd.between(2, 9));
  // The longest combination, such as "Restless Lantern 9", has 18 characters, so the cut only
  // matters once longer words are added.
  return name.substr(0, 20);
}

}  // namespace vt::demo
