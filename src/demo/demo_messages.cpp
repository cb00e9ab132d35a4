// The demo game's message files: incoming (with host reports and a packed file) and outgoing.
#include "demo/demo_messages.h"

#include <string>
#include <vector>

#include "lib/fixed_text.h"
#include "messages/message_files.h"
#include "messages/packed_data.h"

namespace vt::demo {

namespace {

// A plain text whose lines are given; each line ends with a carriage return.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r";
  return text;
}

std::string At(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// A race has several names: index 1 is used here as the plural and index 2 as the adjective.
const std::string& Plural(const GameState& game, int race) { return game.raceNames(race)[1]; }
const std::string& Adjective(const GameState& game, int race) { return game.raceNames(race)[2]; }

// Planets of the player and of others, for reports placed at them.
std::vector<int> PlanetsOf(const GameState& host, int player, bool own) {
  std::vector<int> ids;
  for (int n = 0; n < host.iNumPlanetData; ++n) {
    const PLANETDATA& d = host.hPlanetData[n];
    // With own set, this takes the planets whose owner is the player. Without it, the owner must
    // be somebody else and not 0, so unowned planets are in neither list.
    if ((d.wOwner == player) == own && (own || d.wOwner != 0)) ids.push_back(d.wID);
  }
  return ids;
}

}  // namespace

// Draws nothing from the random generator, so the text is the same for every seed and player.
std::string PackedFileContent() {
  std::string text =
      "Treaty of the Quiet Border\r\n"
      "==========================\r\n\r\n"
      "The undersigned races agree, for as long as this treaty stands:\r\n\r\n";
  const char* clauses[] = {
      "No warship shall cross the border sectors without a day's notice.",
      "Freighters of either side may refuel at the other's starbases.",
      "Mine fields shall be laid no closer than 80 light years to a colony.",
      "Distress calls of either side shall be answered by the nearest ship.",
      "Disputes shall go to the council of the Merchant Houses of Pem.",
      "Either side may end the treaty with notice of three turns.",
  };
  int n = 1;
  for (const char* clause : clauses) {
    text += "Article " + std::to_string(n++) + ". " + clause + "\r\n";
  }
  text += "\r\nSigned in the demo game of Vortanis, turn 11.\r\n";
  // Repeat the articles as an annex so that the file needs three message parts.
  text += "\r\nAnnex: the articles once more, as read out to the fleets.\r\n";
  // The annex lists the clauses without their article numbers. Shortening the text here or above
  // can change the number of parts PackData makes of it.
  for (const char* clause : clauses) text += std::string("  * ") + clause + "\r\n";
  return text;
}

// Collects the texts in the order they are to appear and turns them into one file at the end.
// Every draw moves the generator the caller goes on using, so one draw more or less changes the
// files built afterwards from the same seed.
Bytes IncomingMessages(DemoRandom& rnd, const GameState& host, int player, int turn) {
  std::vector<std::string> texts;
  // Takes plain text and stores it encoded; a text pushed to texts directly must be encoded
  // already.
  const auto add = [&](const std::string& plain) { texts.push_back(EncodeMessageText(plain)); };
  const std::string& we = Plural(host, player);
  // The next race, going round at the end: player 3 gets 4, and the last race gets 1.
  const int other = player % kNumRaces + 1;
  const auto own = PlanetsOf(host, player, true);
  const auto foreign = PlanetsOf(host, player, false);
  const auto planetAt = [&](int id) { return host.planet(id); };
  // The host's planet data hold every planet in ID order: planet id's record is at position id.
  const auto ownerOf = [&](int id) { return int{host.planetData(id).wOwner}; };
  // The list must not be empty, as there would be no valid index to draw. A player therefore needs
  // at least one planet, and so does some other race.
  const auto pick = [&](const std::vector<int>& ids) {
    return ids[rnd.between(0, static_cast<int>(ids.size()) - 1)];
  };

  add(Lines({"<<< Host message >>>", "", "Welcome to turn " + std::to_string(turn) + ",",
             "commander of the " + we + ".", "", "This is the demo game of Vortanis:",
             "every name in it is invented."}));
  add(Lines({"<<< Sub Space Message >>>", "FROM: " + Plural(host, other), "TO  : " + we, "",
             "Our patrols will keep to their side", "of the border. We trust you will do",
             "the same. The treaty follows."}));

  // Mine fields of our own: scanned and newly laid.
  for (int k = 0; k < 3; ++k) {
    const PLANET p = planetAt(pick(own));
    // Each coordinate lies up to 60 from the planet's. x is drawn before y, and swapping them
    // would change the game a seed gives.
    const int x = p.xCoord + rnd.between(-60, 60), y = p.yCoord + rnd.between(-60, 60);
    add(Lines({"<<< Mine Scan >>>", "", "Scanning our mines", "at " + At(x, y) + ":",
               "the field contains " + std::to_string(rnd.between(100, 900)) + " mines."}));
  }
  {
    const PLANET p = planetAt(pick(own));
    add(Lines({"<<< Mines laid >>>", "", "We have converted our torpedoes",
               "into a mine field at " + At(p.xCoord + 40, p.yCoord - 30) + ".",
               "The field now contains " + std::to_string(rnd.between(80, 400)) + " mine units."}));
  }
  // Mine fields of others.
  for (int k = 0; k < 2; ++k) {
    // The ID is kept beside the planet because the owner, who gives the mines their style, is
    // looked up in the host's planet data and not in the map's record.
    const int id = pick(foreign);
    const PLANET p = planetAt(id);
    add(Lines({"<<< Mine Warning >>>", "", "Enemy mine field detected",
               "at " + At(p.xCoord - 50, p.yCoord + 45),
               "They are " + Adjective(host, ownerOf(id)) + " style mines.",
               "About " + std::to_string(rnd.between(50, 600)) + " mines remain."}));
  }
  // A distress call of one of our ships.
  for (int s = 0; s < host.iShipCount; ++s) {
    const SHIPDATA& sh = host.hShips[s];
    // Only a ship under way qualifies. The first one found sends the call, and a player whose
    // ships all stand still gets no such message.
    if (sh.wRace != player || sh.wWarp == 0) continue;
    add(Lines({"<<< Distress Call >>>", "", "Distress call from the " + fieldText(sh.sName),
               "ship number " + std::to_string(int(sh.wID)) + ",", "position " + At(sh.xCoord, sh.yCoord),
               "Our engines are failing!"}));
    break;
  }
  // Sensor sweeps and colony feelings of foreign planets.
  for (int k = 0; k < 3; ++k) {
    const int id = pick(foreign);
    add(Lines({"<<< Sensor Sweep >>>", "", "Our sensor sweep found planet", "ID# " + std::to_string(id),
               ">>> " + Adjective(host, ownerOf(id)) + " style <<<",
               "with factories and mines."}));
  }
  for (int k = 0; k < 2; ++k) {
    const int id = pick(foreign);
    std::vector<std::string> lines = {"<<< Colony Report >>>", "", "I have a feeling that",
                                      "there are " + Adjective(host, ownerOf(id)) +
                                          " colonists",
                                      "on the planet " + std::to_string(id) + "."};
    bool hasBase = false;
    // Looks for a starbase at the picked planet by comparing IDs, since the starbase table need
    // not have an entry for each planet.
    for (int b = 0; b < host.iNumStarbases; ++b) hasBase |= host.hStarbases[b].wID == id;
    std::string text;
    for (const auto& l : lines) text += l + "\r";
    // The second report names a starbase whatever the table says, so each player's file has at
    // least one such message.
    if (hasBase || k == 1) text += "They have a starbase.\r";
    add(text);
  }
  {
    const int id = pick(own);
    add(Lines({"<<< Meteor >>>", "", "Massive meteor impact", "on the planet with",
               "ID number " + std::to_string(id) + ".", "Minerals were scattered",
               "over the surface."}));
  }

  // A file packed into messages by another player, forwarded by the host with a heading.
  const std::string content = PackedFileContent();
  // The span only points into content, which therefore has to stay alive during the call.
  const auto parts =
      PackData(kPackedFileType, kPackedFileName,
               std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
  for (const auto& part : parts) {
    // Only the heading is encoded here. The part is appended just as PackData returned it, and
    // each part becomes a message of its own under the same heading.
    texts.push_back(EncodeMessageText(Lines({"<<< Sub Space Message >>>", "FROM: " + Plural(host, other)})) +
                    part);
  }
  return IncomingMessageFile(texts);
}

Bytes OutgoingMessages(const GameState& host, int player) {
  // The receivers are the races 1 and 5 places further on, going round after the last of the 11:
  // player 3 writes to 4 and 8, player 11 to 1 and 5. Neither can be the player.
  const int to1 = player % kNumRaces + 1, to2 = (player + 4) % kNumRaces + 1;
  std::vector<OutgoingText> out;
  out.push_back({player, to1,
                 EncodeMessageText(Lines({"To the " + Plural(host, to1) + ":", "",
                                          "We accept the treaty of", "the Quiet Border.",
                                          "Our fleets stand down.", "", "- the " + Plural(host, player)}))});
  out.push_back({player, to2,
                 EncodeMessageText(Lines({"Your freighter near our home world", "is welcome to refuel.",
                                          "Please keep your warships away."}))});
  // Sender and receiver are the same here, so the file also holds a message a player sends to
  // himself.
  out.push_back({player, player,
                 EncodeMessageText(Lines({"Note to self:", "build more scouts next turn."}))});
  return OutgoingMessageFile(out);
}

}  // namespace vt::demo
