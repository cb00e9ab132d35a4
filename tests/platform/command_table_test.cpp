// The command table and the registry of open modeless windows.
#include "platform/command_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_ids.h"

namespace vt {
namespace {

// A second add() for the same id replaces the first handler. The negated id tells them apart: had
// both stayed, the last dispatch would log more than one entry.
TEST(CommandTable, ACommandIsLiveExactlyWhenItHasAHandler) {
  CommandTable commands;
  std::vector<int> ran;
  commands.add(kSaveCommand, [&] { ran.push_back(kSaveCommand); });
  EXPECT_TRUE(commands.contains(kSaveCommand));
  EXPECT_FALSE(commands.contains(kOpenGameCommand));
  EXPECT_TRUE(commands.dispatch(kSaveCommand));
  EXPECT_FALSE(commands.dispatch(kOpenGameCommand));
  commands.add(kSaveCommand, [&] { ran.push_back(-kSaveCommand); });
  commands.dispatch(kSaveCommand);
  EXPECT_EQ(ran, (std::vector<int>{kSaveCommand, -kSaveCommand}));
}

// The parameter belongs to one dispatch, and a nested dispatch must restore the outer one when it
// returns. The first call logs 1, then 0 from the inner handler with its default, then 1 again;
// the second logs three zeros.
TEST(CommandTable, AHandlerReadsTheParameterOfItsOwnDispatch) {
  CommandTable commands;
  std::vector<int> seen;
  commands.add(kShipViewCommand, [&] { seen.push_back(commands.lParam()); });
  commands.add(kPlanetViewCommand, [&] {
    seen.push_back(commands.lParam());
    commands.dispatch(kShipViewCommand);
    seen.push_back(commands.lParam());
  });
  commands.dispatch(kPlanetViewCommand, 1);
  commands.dispatch(kPlanetViewCommand);
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 0, 0, 0}));
  // Outside a dispatch the parameter reads 0.
  EXPECT_EQ(commands.lParam(), 0);
}

// The handler's own entry is overwritten while it is still executing, so dispatch() has to cope
// with that. The replacement runs from the next dispatch on: 1 + 10 = 11.
TEST(CommandTable, AHandlerMayReplaceItselfWhileItRuns) {
  CommandTable commands;
  int runs = 0;
  commands.add(kRoleCommand, [&] {
    ++runs;
    commands.add(kRoleCommand, [&] { runs += 10; });
  });
  commands.dispatch(kRoleCommand);
  commands.dispatch(kRoleCommand);
  EXPECT_EQ(runs, 11);
}

class FakeWindow final : public ModelessWindow {
 public:
  FakeWindow(WindowRegistry& registry, std::string name, bool message, std::vector<std::string>& log)
      : registry_(registry), name_(std::move(name)), message_(message), log_(log) {
    registry_.add(*this);
  }
  // A window closed through closeWindow() has already left the registry, so remove() is called for
  // it a second time here and must accept that.
  ~FakeWindow() override { registry_.remove(*this); }
  void command(int id) override { log_.push_back(name_ + " " + std::to_string(id)); }
  // The window unregisters itself while closeForDirectories() is still at work, so the registry
  // must allow removal during its walk.
  void closeWindow() override {
    log_.push_back(name_ + " closed");
    registry_.remove(*this);
  }
  bool closesForDirectories() const override { return message_; }
  void insertText(std::string_view text) override { log_.push_back(name_ + std::string(text)); }

 private:
  WindowRegistry& registry_;
  std::string name_;
  bool message_;
  std::vector<std::string>& log_;
};

TEST(WindowRegistry, SendsToEveryOpenWindowAndClosesOnlyTheMessageWindowsForDirectories) {
  // Declared before the windows so that it is destroyed after them, as their destructors still
  // call it.
  WindowRegistry registry;
  std::vector<std::string> log;
  FakeWindow reader(registry, "reader", true, log);
  {
    // Destroyed at the end of this block, before anything is sent, so its name must not appear in
    // the log.
    FakeWindow gone(registry, "gone", true, log);
  }
  FakeWindow script(registry, "script", false, log);
  FakeWindow composer(registry, "composer", true, log);
  registry.sendToAll(kRefreshCommand);
  // The reader and the composer close and leave; the second refresh then reaches the script window
  // alone.
  registry.closeForDirectories();
  registry.sendToAll(kRefreshCommand);
  EXPECT_EQ(log, (std::vector<std::string>{"reader 300", "script 300", "composer 300",
                                           "reader closed", "composer closed", "script 300"}));
}

TEST(WindowRegistry, GivesInsertedTextToEveryOpenWindowInTheOrderTheyOpened) {
  WindowRegistry registry;
  std::vector<std::string> log;
  FakeWindow temp(registry, "temp", false, log);
  {
    FakeWindow script(registry, "script", false, log);
    registry.insertText(" (1,2)");
  }
  // The script window has been destroyed by now, so only temp receives this text.
  registry.insertText(" (3,4)");
  EXPECT_EQ(log, (std::vector<std::string>{"temp (1,2)", "script (1,2)", "temp (3,4)"}));
}

}  // namespace
}  // namespace vt
