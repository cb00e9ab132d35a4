// What the planet, starbase and ship views share: the state they work on, the way the
// window tells them what the user did, and what they ask of the window in return.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "gamefiles/game_state.h"
#include "platform/command_ids.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_ids.h"
#include "platform/prompter.h"
#include "starmap/info_bar_data.h"

namespace vt {

// What a view works on; all of it outlives the view.
struct ViewContext {
  GameState& game;
  INFO_BAR_DATA& bar;  // BarInfo: the selection the views open on and hand on
  Prompter& prompter;
  DialogControls& dlg;
  bool host;                        // the host's template, editing; else the player's
  std::function<void()> changed;    // something the map or the info bar shows was stored
};

// The scroll bar's moves (the SB_ codes of the Windows scroll bar).
enum class ScrollCode { LineBack = 0, LineOn = 1, PageBack = 2, PageOn = 3, Thumb = 4 };

// What the window does after a command: nothing, close, or close and post a command.
struct ViewStep {
  bool close = false;
  int post = 0;  // a command for the main window, 0 for none
};

class ObjectView {
 public:
  virtual ~ObjectView() = default;
  // Fills the controls; false when the view does not open (after its message). param is
  // the opening's parameter: 1 from a double click on the map, else 0.
  virtual bool open(int param) = 0;
  // A button (or kCancel) pressed.
  virtual ViewStep command(int id) = 0;
  // An item chosen in list id by the user.
  virtual void listChosen(int id) = 0;
  // The user typed text into the edit part of combo box id (the window cannot tell
  // afterwards what was typed and what a choice from the list put there).
  virtual void textTyped(int, std::string) {}
  // The scroll bar moved; thumb is the position it was dragged to.
  virtual void scroll(ScrollCode code, int thumb) = 0;
  // 1-based position of the record shown.
  virtual int current() const = 0;
};

// The position a scroll code moves pos to, within 1 .. count.
int ScrolledPosition(ScrollCode code, int pos, int thumb, int count);

// Lists: a value selects its item when it is one of the count items, else nothing; a list
// without a selection keeps the stored value when the view takes its values back.
void SelectItem(DialogControls& dlg, int id, int item, int count);
// The selected item plus offset into field; without a selection field stays as it is.
void TakeChoice(const DialogControls& dlg, int id, Le16& field, int offset = 0);

// The whole text of field id as a number from lowest to highest (both included), or
// nothing; it is read as a signed 16-bit number where the range takes negatives, else as
// an unsigned one.
std::optional<int> RangedNumber(const DialogControls& dlg, int id, int lowest, int highest);
// Field id read as a long, as far as it holds a number, clamped to lowest .. highest.
std::int32_t ClampedNumber(const DialogControls& dlg, int id, std::int32_t lowest, std::int32_t highest);

// The position (1 to count) of the first, or the last, of the records table[0 .. count)
// that match accepts, or nothing: how a view finds its record again once a sort or a
// write has moved the records, and the record the info bar selects.
template <typename Table, typename Match>
std::optional<int> FirstPosition(const Table& table, int count, Match match) {
  for (int p = 1; p <= count; ++p)
    if (match(table[static_cast<std::size_t>(p - 1)])) return p;
  return std::nullopt;
}
template <typename Table, typename Match>
std::optional<int> LastPosition(const Table& table, int count, Match match) {
  for (int p = count; p >= 1; --p)
    if (match(table[static_cast<std::size_t>(p - 1)])) return p;
  return std::nullopt;
}

// Selects planet in the info bar and closes the view, posting command: the view it opens
// opens on the selected planet.
ViewStep OpenOnPlanet(INFO_BAR_DATA& bar, const PLANET& planet, int command);
// Selects the last ship of the table (in table order) at the planet's coordinates; with
// none there the ship selection stays as it was.
void SelectLastShipAt(const GameState& game, INFO_BAR_DATA& bar, const PLANET& planet);

}  // namespace vt
