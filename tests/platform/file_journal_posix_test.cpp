// Writes in place under a journal: killed after every step, the next read finds the whole
// old or the whole new file; journals cut short or of other files are never applied.
#include "platform/file_journal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_dir.h"
#include "support/state_home.h"
#include "support/temp_dir.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A pattern of the given length; old and new content differ at every byte.
Bytes pattern(std::size_t length, std::uint8_t seed) {
  Bytes bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
  return bytes;
}

std::vector<fs::path> filesUnder(const fs::path& dir) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file()) found.push_back(it->path());
  }
  return found;
}

// A target that must be written in place: a second hard link, and where asked a directory
// that refuses the journal beside it (which then goes to the state directory).
struct InPlaceGame {
  explicit InPlaceGame(bool refuse) : refuseBeside(refuse) {
    tmp.write("game/SHIP.HST", oldBytes);
    fs::create_hard_link(target, tmp / "backup.hst");
  }

  // The hook that refuses the journal beside the target, if asked; other steps run.
  int refusal(FileStep step, const fs::path& file) const {
    return refuseBeside && step == FileStep::CreateJournal && file.filename() == ".SHIP.HST.journal" ? EACCES : 0;
  }

  bool refuseBeside;
  TempDir tmp;
  test::StateHome state{tmp / "state"};
  fs::path target = tmp / "game" / "SHIP.HST";
  // More than one chunk of old bytes, so that the journal takes several writes.
  Bytes oldBytes = pattern(100'000, 1);
  Bytes newBytes = pattern(70'000, 100);
};

// Runs ReplaceFile in a child process that is killed before its step number `crashAt` (the
// steps counted from 0); with torn, a write of new bytes into the file gets half of them
// on the disk first. The child names the file as the tools do, in its working directory.
void replaceAndCrash(const InPlaceGame& game, int crashAt, bool torn) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::chdir(game.target.parent_path().c_str()) != 0) ::_exit(2);
    int step = 0;
    const ScopedFileStepHook hook([&](FileStep s, const fs::path& file) {
      if (step++ == crashAt) {
        if (torn && s == FileStep::Write && file.filename() == "SHIP.HST") {
          const int fd = ::open(file.c_str(), O_WRONLY);
          const ssize_t half = static_cast<ssize_t>(game.newBytes.size() / 2);
          if (fd < 0 || ::pwrite(fd, game.newBytes.data(), static_cast<std::size_t>(half), 0) != half) ::_exit(2);
        }
        ::_exit(0);
      }
      return game.refusal(s, file);
    });
    ReplaceFile("SHIP.HST", game.newBytes);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The steps of a whole write in place, taken without a crash.
std::vector<std::pair<FileStep, fs::path>> stepsOfAWrite(bool refuseBeside) {
  const InPlaceGame game(refuseBeside);
  std::vector<std::pair<FileStep, fs::path>> steps;
  const ScopedFileStepHook hook([&](FileStep s, const fs::path& file) {
    steps.emplace_back(s, file);
    return game.refusal(s, file);
  });
  EXPECT_TRUE(ReplaceFile(game.target, game.newBytes));
  return steps;
}

TEST(JournalledWrite, KilledAfterAnyStepTheNextReadSeesTheWholeOldOrTheWholeNewFile) {
  for (const bool refuseBeside : {false, true}) {
    SCOPED_TRACE(refuseBeside ? "journal in the state directory" : "journal beside the file");
    const auto steps = stepsOfAWrite(refuseBeside);
    // The journal is complete and flushed, with its directory, before the file is touched.
    std::size_t firstWrite = 0;
    while (firstWrite < steps.size() && steps[firstWrite].first != FileStep::Write) ++firstWrite;
    ASSERT_LT(firstWrite, steps.size());
    ASSERT_GE(firstWrite, 2u);
    EXPECT_EQ(steps[firstWrite - 2].first, FileStep::SyncJournal);
    EXPECT_EQ(steps[firstWrite - 1].first, FileStep::SyncDirectory);
    EXPECT_EQ(steps.back().first, FileStep::SyncDirectory);  // after the journal's removal

    int oldSeen = 0;
    int newSeen = 0;
    for (int crashAt = 0; crashAt <= static_cast<int>(steps.size()); ++crashAt) {
      for (const bool torn : {false, true}) {
        SCOPED_TRACE("killed before step " + std::to_string(crashAt) + (torn ? ", half written" : ""));
        const InPlaceGame game(refuseBeside);
        replaceAndCrash(game, crashAt, torn);
        const auto read = ReadWholeFile(game.target, kReadLimit);
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == game.oldBytes || *read == game.newBytes) << read->size() << " bytes";
        (*read == game.oldBytes ? oldSeen : newSeen) += 1;
        // The other link shares the file; no journal is left anywhere.
        EXPECT_EQ(game.tmp.read("backup.hst"), *read);
        EXPECT_EQ(filesUnder(game.tmp.path()),
                  (std::vector<fs::path>{game.tmp / "backup.hst", game.target}))
            << "a journal stayed";
      }
    }
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
  }
}

// The number of the step that first writes new bytes into the file.
int firstWriteStep(bool refuseBeside) {
  const auto steps = stepsOfAWrite(refuseBeside);
  int k = 0;
  while (k < static_cast<int>(steps.size()) && steps[static_cast<std::size_t>(k)].first != FileStep::Write) ++k;
  return k;
}

Bytes contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A complete journal of the target, left by a write killed before it touched the file.
std::pair<fs::path, Bytes> leftJournal(const InPlaceGame& game) {
  replaceAndCrash(game, firstWriteStep(game.refuseBeside), false);
  for (const fs::path& file : filesUnder(game.tmp.path())) {
    if (file.extension() == ".journal") return {file, contentOf(file)};
  }
  ADD_FAILURE() << "no journal";
  return {};
}

// Where a write of the file in place puts its journal, found by one such write.
fs::path journalOf(const fs::path& target, bool refuseBeside) {
  fs::path journal;
  const ScopedFileStepHook hook([&](FileStep s, const fs::path& file) {
    if (s != FileStep::CreateJournal) return 0;
    journal = file;
    return refuseBeside && file.parent_path() == target.parent_path() ? EACCES : 0;
  });
  EXPECT_TRUE(ReplaceFile(target, Bytes{'x'}));
  return journal;
}

TEST(JournalledWrite, AnInterruptedWriteIsRolledBackBeforeTheFileIsWrittenAgain) {
  const InPlaceGame game(false);
  replaceAndCrash(game, firstWriteStep(false), true);
  // The save that follows journals the old bytes, not the torn ones.
  const Bytes third = pattern(50, 200);
  ASSERT_TRUE(ReplaceFile(game.target, third));
  EXPECT_EQ(game.tmp.read("game/SHIP.HST"), third);
  EXPECT_EQ(filesUnder(game.tmp / "game"), std::vector<fs::path>{game.target});
}

TEST(JournalledWrite, AJournalCutShortOrDamagedIsRemovedAndTheFileLeftAsItIs) {
  const InPlaceGame model(false);
  const auto [journal, whole] = leftJournal(model);
  ASSERT_EQ(journal, model.tmp / "game" / ".SHIP.HST.journal");
  ASSERT_GT(whole.size(), model.oldBytes.size());
  const std::size_t pathEnd = 12 + model.target.string().size();
  const struct {
    const char* name;
    std::size_t length;
    std::optional<std::size_t> flipped;
  } cases[] = {
      {"empty", 0, {}},
      {"within the magic", 5, {}},
      {"within the path", pathEnd - 3, {}},
      {"before the old bytes", pathEnd + 8, {}},
      {"within the old bytes", whole.size() / 2, {}},
      {"without its last byte", whole.size() - 1, {}},
      {"an old byte changed", whole.size(), whole.size() / 2},
      {"the magic changed", whole.size(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InPlaceGame game(false);
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.length));
    if (c.flipped) cut[*c.flipped] ^= 0x40;
    // Content the journal does not hold: were it applied, the file would change.
    const Bytes current = pattern(300, 50);
    game.tmp.write("game/SHIP.HST", current);
    game.tmp.write("game/.SHIP.HST.journal", cut);
    EXPECT_EQ(ReadWholeFile(game.target, kReadLimit), current);
    EXPECT_FALSE(fs::exists(game.tmp / "game" / ".SHIP.HST.journal"));
  }
  // The whole journal gives the file its old bytes back.
  const InPlaceGame game(false);
  game.tmp.write("game/SHIP.HST", pattern(300, 50));
  game.tmp.write("game/.SHIP.HST.journal", whole);
  EXPECT_EQ(ReadWholeFile(game.target, kReadLimit), game.oldBytes);
  EXPECT_FALSE(fs::exists(game.tmp / "game" / ".SHIP.HST.journal"));
}

TEST(JournalledWrite, AJournalInTheStateDirectoryIsOnlyAppliedToTheFileItNames) {
  const InPlaceGame game(true);
  const auto [journal, bytes] = leftJournal(game);
  ASSERT_EQ(journal.parent_path(), game.tmp / "state" / "vortanis");
  game.tmp.write("game/SHIP.HST", pattern(300, 50));

  // Under the name of another file's journal it is not applied to that file.
  game.tmp.write("game/PDATA.HST", "planets");
  fs::create_hard_link(game.tmp / "game" / "PDATA.HST", game.tmp / "pdata.link");
  const fs::path other = journalOf(game.tmp / "game" / "PDATA.HST", true);
  ASSERT_EQ(other.parent_path(), journal.parent_path());
  ASSERT_NE(other, journal);
  game.tmp.write(fs::relative(other, game.tmp.path()).string(), bytes);
  EXPECT_EQ(ReadWholeFile(game.tmp / "game" / "PDATA.HST", kReadLimit), Bytes{'x'});
  EXPECT_TRUE(fs::exists(other));

  // Under its own name it gives its own file the old bytes back.
  EXPECT_EQ(ReadWholeFile(game.target, kReadLimit), game.oldBytes);
  EXPECT_FALSE(fs::exists(journal));
}

}  // namespace
}  // namespace vt
