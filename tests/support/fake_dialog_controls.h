// DialogControls for tests: every control an entry of a map, typed into and read by id.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/dialog_controls.h"

namespace vt::test {

class FakeDialogControls final : public DialogControls {
 public:
  struct List {
    std::vector<std::string> items;
    int selected = -1;
  };
  struct Scroll {
    int min = 0, max = 0, pos = 0;
  };

  void setText(int id, std::string_view text) override { texts[id] = std::string(text); }
  std::string text(int id) const override {
    const auto it = texts.find(id);
    return it == texts.end() ? std::string() : it->second;
  }
  void setItems(int id, const std::vector<std::string>& items) override { lists[id] = {items, -1}; }
  void setItemText(int id, int index, std::string_view text) override {
    lists[id].items.at(static_cast<std::size_t>(index)) = std::string(text);
  }
  void insertItem(int id, int index, std::string_view text) override {
    auto& items = lists[id].items;
    items.insert(items.begin() + index, std::string(text));
  }
  void removeItem(int id, int index) override {
    List& l = lists[id];
    l.items.erase(l.items.begin() + index);
    if (l.selected == index) l.selected = -1;
  }
  // A selection also sets the text of a combo box, as choosing an item shows it.
  void select(int id, int index) override {
    List& l = lists[id];
    l.selected = index >= 0 && index < static_cast<int>(l.items.size()) ? index : -1;
    if (l.selected >= 0) texts[id] = l.items[static_cast<std::size_t>(index)];
  }
  int selection(int id) const override {
    const auto it = lists.find(id);
    return it == lists.end() ? -1 : it->second.selected;
  }
  void setVisible(int id, bool visible) override { shown[id] = visible; }
  void setScrollRange(int id, int min, int max) override {
    scrolls[id].min = min;
    scrolls[id].max = max;
  }
  void setScrollPos(int id, int pos) override { scrolls[id].pos = pos; }
  int scrollPos(int id) const override {
    const auto it = scrolls.find(id);
    return it == scrolls.end() ? 0 : it->second.pos;
  }

  const std::vector<std::string>& items(int id) { return lists[id].items; }
  // The item chosen and shown by name, as the user picks it.
  void choose(int id, int index) {
    lists[id].selected = index;
    texts[id] = lists[id].items.at(static_cast<std::size_t>(index));
  }

  std::map<int, std::string> texts;
  std::map<int, List> lists;
  std::map<int, bool> shown;
  std::map<int, Scroll> scrolls;
};

}  // namespace vt::test
