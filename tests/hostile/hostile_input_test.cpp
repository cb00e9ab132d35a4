// Hostile files in place of every input: a 3 GB sparse file, a link to /dev/zero and a FIFO.
// Each reader must end soon, with its message, without taking memory by the file's size.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "captains_log/enemy_ships.h"
#include "demo/demo_game.h"
#include "messages/outgoing_image.h"
#include "platform/profile.h"
#include "shell/export_map.h"
#include "shell/session.h"
#include "gamefiles/settings.h"
#include "specs/ship_pictures.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"
#include "tools/vtbackup/vtbackup.h"
#include "tools/vtexport/vtexport.h"
#include "tools/vtfleet/vtfleet.h"
#include "tools/vtmail/vtmail.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

enum class Hostile { Sparse, DevZero, Fifo };

constexpr std::chrono::seconds kTimeLimit = 5s;
constexpr long kMemoryLimitKb = 200 * 1024;

const char* nameOf(Hostile h) {
  switch (h) {
    case Hostile::Sparse: return "a 3 GB sparse file";
    case Hostile::DevZero: return "a link to /dev/zero";
    default: return "a FIFO";
  }
}

void putInPlace(const fs::path& file, Hostile h) {
  fs::remove(file);
  switch (h) {
    case Hostile::Sparse: {
      const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::ftruncate(fd, off_t{3} << 30), 0);
      ::close(fd);
      return;
    }
    case Hostile::DevZero: fs::create_symlink("/dev/zero", file); return;
    case Hostile::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); return;
  }
}

long residentKb(const std::string& process = "self") {
  long pages = 0, resident = 0;
  FILE* statm = std::fopen(("/proc/" + process + "/statm").c_str(), "r");
  if (statm) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

struct Outcome {
  bool ended = false;
  long growthKb = 0;    // the peak of resident memory above where the reader started
  std::string output;  // what the reader said: its messages, or a tool's output
};

// Runs the reader in a child process in dir, so that a reader that blocks can be killed
// and its memory measured alone.
Outcome runBounded(const fs::path& dir, const std::function<std::string()>& reader) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    if (::chdir(dir.c_str()) != 0) ::_exit(2);
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const long start = std::max(residentKb(), before.ru_maxrss);
    const std::string said = reader();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    const std::string report = std::to_string(std::max(0L, after.ru_maxrss - start)) + "\n" + said;
    for (std::size_t done = 0; done < report.size();) {
      const ssize_t n = ::write(pipeFds[1], report.data() + done, report.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  Outcome outcome;
  std::string report;
  // A reader that grows without bound is stopped well before it takes the machine's memory.
  const long baseKb = residentKb();
  long seenKb = baseKb;
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    seenKb = std::max(seenKb, residentKb(std::to_string(child)));
    if (left <= 0ms || seenKb > baseKb + 4 * kMemoryLimitKb) break;
    pollfd p{pipeFds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::min<std::chrono::milliseconds>(left, 20ms).count()));
    if (ready < 0) break;
    if (ready == 0) continue;
    char buf[4096];
    const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) {
      outcome.ended = true;
      break;
    }
    report.append(buf, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  if (!outcome.ended) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  outcome.ended = outcome.ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  outcome.growthKb = std::max(0L, seenKb - baseKb);
  const std::size_t line = report.find('\n');
  if (outcome.ended && line != std::string::npos) {
    outcome.growthKb = std::max(outcome.growthKb, std::stol(report.substr(0, line)));
    outcome.output = report.substr(line + 1);
  }
  return outcome;
}

std::string joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += t + "\n";
  return all;
}

// Everything the program reads of a player's game, as it reads it: the start-up with the
// settings, the galaxy and the role's files, the message scan and the map scripts; then the
// captain's log, the outgoing messages and the ship pictures.
std::string runProgram() {
  test::FakePrompter prompter;
  Session session(szIniFile, fs::current_path());
  if (LoadForDrawing(prompter, session)) {
    const GameState& game = session.map.game;
    OpenEnemyShips(prompter, game);
    OutgoingImage image;
    ReadMessages(prompter, game.dir, "player1/MESS1.DAT", image);
    ReadShipPictures(game.dir, 4);
    ReadShipPicture(game.dir, 3);
  }
  return joined(prompter.texts());
}

template <auto Tool>
std::function<std::string()> tool(std::vector<std::string> args) {
  return [args] {
    std::ostringstream out, err;
    Tool(args, out, err, false);
    return out.str() + err.str();
  };
}

struct Input {
  const char* file;                       // below the game's main directory
  std::function<std::string()> reader;    // what reads it
  std::string refused;                    // said when the file is no regular file
  std::string oversized;                  // said for the sparse file; empty: read as usual
};

class HostileInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo::WriteDemoGame(dir.path()));
    Profile ini(dir / szIniFile);
    ASSERT_TRUE(WriteStoredPlayer(ini, 1));
  }

  // Every input in turn, in each of the three hostile forms, read by its readers.
  void check(const std::vector<Input>& inputs) {
    for (const Input& input : inputs) {
      const fs::path file = dir / input.file;
      const fs::path kept = dir / "kept";
      const bool existed = fs::exists(file);
      if (existed) fs::rename(file, kept);
      for (const Hostile h : {Hostile::Sparse, Hostile::DevZero, Hostile::Fifo}) {
        SCOPED_TRACE(std::string(input.file) + " as " + nameOf(h));
        putInPlace(file, h);
        const Outcome o = runBounded(dir.path(), input.reader);
        EXPECT_TRUE(o.ended) << "stopped: still reading after " << kTimeLimit.count()
                             << " s, or growing past the memory limit";
        EXPECT_LT(o.growthKb, kMemoryLimitKb);
        const std::string& said = h == Hostile::Sparse ? input.oversized : input.refused;
        if (!said.empty()) {
          EXPECT_NE(o.output.find(said), std::string::npos) << o.output;
        }
        fs::remove(file);
        // A copy the tool made of the hostile file is no input of the next case.
        for (const auto& e : fs::directory_iterator(dir.path()))
          if (e.path().extension() == ".OLD") fs::remove(e.path());
      }
      if (existed) fs::rename(kept, file);
    }
  }

  test::TempDir dir;
};

TEST_F(HostileInput, TheProgramReadsEveryFileBoundedAndNeverWaits) {
  const std::string tooLarge = "\nThe file is larger than 64 MiB.";
  std::vector<Input> inputs = {
      {szIniFile, runProgram, "Cannot open " + (dir / szIniFile).string() + "\nThe default",
       "Cannot open " + (dir / szIniFile).string() + tooLarge + "\nThe default"},
      {"player1/PDATA1.DAT", runProgram, "Cannot open player1/PDATA1.DAT\nNo planet information", ""},
      {"player1/BDATA1.DAT", runProgram, "Cannot open player1/BDATA1.DAT\nNo starbase information", ""},
      {"player1/GEN1.DAT", runProgram, "Cannot open player1/GEN1.DAT\nPlayer's turn set to 0.", ""},
      {"player1/SHIP1.DAT", runProgram, "Cannot open player1/SHIP1.DAT\nNo ship information", ""},
      {"player1/TARGET1.DAT", runProgram, "Cannot open player1/TARGET1.DAT\nNo information on enemy", ""},
      {"player1/SHIPXY1.DAT", runProgram, "Cannot open player1/SHIPXY1.DAT\nNo information on enemy", ""},
      {"player1/SHIPS1.DAT", runProgram, "Cannot open player1/SHIPS1.DAT for reading.",
       "Cannot open player1/SHIPS1.DAT for reading." + tooLarge},
      {"player1/MDATA1.DAT", runProgram, "Cannot read incoming messages from", tooLarge},
      {"player1/MESS1.DAT", runProgram, "Cannot open player1/MESS1.DAT\nOutgoing messages", ""},
      {"player1/SCRIPT1.DAT", runProgram, "", "Cannot open script file"},
      {"player1/TEMP1.DAT", runProgram, "Cannot create temporary script", ""},
      {"RESOURCE.PLN", runProgram, "", ""},
  };
  for (const char* file : {"TRUEHULL.DAT", "PLANET.NM", "XYPLAN.DAT", "HULLSPEC.DAT", "BEAMSPEC.DAT",
                           "TORPSPEC.DAT", "ENGSPEC.DAT", "RACE.NM"}) {
    inputs.push_back({file, runProgram, "Cannot read Novarch main file(s).\nCannot open " + (dir / file).string(), ""});
  }
  check(inputs);
}

TEST_F(HostileInput, EachToolReadsItsInputsBoundedAndNeverWaits) {
  const std::vector<std::string> backup = {"player1/GEN1.DAT", "player1/MESS1.DAT", "OUT1_?.OLD"};
  const auto exportOf = [](const char* what) {
    return tool<RunVtexport>({"--role", "1", "--what", what, szIniFile});
  };
  check({
      {"player1/MDATA1.DAT", tool<RunVtmail>({"player1/MDATA1.DAT"}),
       "Cannot open PLAYER1/MDATA1.DAT for reading.", ""},
      {"RACE.NM", tool<RunVtmail>({"player1/MDATA1.DAT"}), "Cannot open RACE.NM for reading!", ""},
      {"player1/GEN1.DAT", tool<RunVtbackup>(backup), "Cannot open player1/GEN1.DAT for reading.", ""},
      {"player1/MESS1.DAT", tool<RunVtbackup>(backup), "Cannot open player1/MESS1.DAT for reading.", ""},
      {"player1/SHIP1.DAT", tool<RunVtfleet>({"player1/SHIP1.DAT"}),
       "Cannot open PLAYER1/SHIP1.DAT for reading.", ""},
      {"player1/PDATA1.DAT", exportOf("planets"), "Cannot open", ""},
      {"player1/BDATA1.DAT", exportOf("bases"), "Cannot open", ""},
      {"player1/SHIP1.DAT", exportOf("ships"), "Cannot open", ""},
      {"player1/TARGET1.DAT", exportOf("targets"), "Cannot open", ""},
      {szIniFile, exportOf("planets"), "", ""},
  });
}

}  // namespace
}  // namespace vt
