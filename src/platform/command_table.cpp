// The commands of the main window by id, and the modeless windows open beside it.
#include "platform/command_table.h"

#include <algorithm>
#include <utility>

namespace vt {

void CommandTable::add(int id, Handler handler) { handlers_[id] = std::move(handler); }

bool CommandTable::dispatch(int id, int lParam) const {
  const auto it = handlers_.find(id);
  if (it == handlers_.end()) return false;
  // A handler may replace handlers (a role change rebuilds what depends on the role), so
  // the one running is a copy. A command it carries out in turn has its own parameter.
  const Handler handler = it->second;
  const int outer = std::exchange(lParam_, lParam);
  handler();
  lParam_ = outer;
  return true;
}

void WindowRegistry::add(ModelessWindow& window) {
  if (std::ranges::find(windows_, &window) == windows_.end()) windows_.push_back(&window);
}

void WindowRegistry::remove(ModelessWindow& window) { std::erase(windows_, &window); }

void WindowRegistry::sendToAll(int id) const {
  // A window may close itself on a command: walk a copy and skip the ones gone meanwhile.
  const std::vector<ModelessWindow*> open = windows_;
  for (ModelessWindow* w : open) {
    if (std::ranges::find(windows_, w) != windows_.end()) w->command(id);
  }
}

void WindowRegistry::closeForDirectories() {
  const std::vector<ModelessWindow*> open = windows_;
  for (ModelessWindow* w : open) {
    if (std::ranges::find(windows_, w) != windows_.end() && w->closesForDirectories())
      w->closeWindow();
  }
}

void WindowRegistry::insertText(std::string_view text) const {
  for (ModelessWindow* w : windows_) w->insertText(text);
}

bool WindowRegistry::closeForExit() {
  const std::vector<ModelessWindow*> open = windows_;
  bool closed = true;
  for (ModelessWindow* w : open) {
    if (std::ranges::find(windows_, w) != windows_.end()) closed = w->closeForExit() && closed;
  }
  return closed;
}

}  // namespace vt
