// vtmail on an incoming message file of 15 MB and vtfleet on a full ship file, against
// copying or reading the same bytes.
//
// `vt_bench_tools --write-mail DIR` writes the demo game and the benchmark's message file
// (DIR/MDATA1.DAT) and exits, for timing the vtmail program itself against cat:
//   cd DIR && /usr/bin/time -v vtmail MDATA1.DAT >/dev/null
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "demo/demo_game.h"
#include "messages/message_files.h"
#include "tools/vtfleet/vtfleet.h"
#include "tools/vtmail/vtmail.h"

namespace {

namespace fs = std::filesystem;

// An incoming message file as a host writes it for a long game: 32,767 messages of about
// 450 bytes (15 MB), ten-line reports in the game's style, every eighth with a degree sign
// of the game's codepage, so that both the plain and the converted characters are listed.
std::vector<std::uint8_t> LargeIncomingFile() {
  std::vector<std::string> texts;
  texts.reserve(32767);
  for (int k = 0; k < 32767; ++k) {
    const std::string n = std::to_string(k % 500 + 1);
    std::string plain = "<<< Sensor Sweep >>>\r\rReport of our ship number " + n + "\r";
    for (int line = 0; line < 8; ++line) {
      plain += "Contact at (" + std::to_string(1000 + (k * 7 + line * 131) % 2000) + "," +
               std::to_string(1000 + (k * 11 + line * 37) % 2000) + "): heading 135, warp 9\r";
    }
    plain += k % 8 == 0 ? "Surface temperature 21\xF8, no life signs.\r"
                        : "Surface temperature normal, no signs.\r";
    texts.push_back(vt::EncodeMessageText(plain));
  }
  return vt::IncomingMessageFile(texts);
}

struct Inputs {
  fs::path dir;
  fs::path mail;
  fs::path ships;
};

// The demo game (its RACE.NM and host ship file) with the large message file beside it.
Inputs WriteInputs(const fs::path& dir) {
  Inputs in{dir, dir / "MDATA1.DAT", dir / "host" / "SHIP.HST"};
  vt::demo::WriteDemoGame(in.dir);
  const auto file = LargeIncomingFile();
  std::ofstream(in.mail, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return in;
}

const Inputs& Data() {
  static const Inputs inputs = [] {
    std::string tmpl = (fs::temp_directory_path() / "vt-bench-XXXXXX").string();
    return WriteInputs(::mkdtemp(tmpl.data()));
  }();
  return inputs;
}

// Output that goes nowhere, as to /dev/null: the tools are measured, not a string's growth.
class NullBuffer final : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void ReadWhole(benchmark::State& state, const fs::path& file) {
  std::vector<char> bytes;
  for (auto _ : state) benchmark::DoNotOptimize(vt::bench::ReadFileBytes(file.c_str(), bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
}

void BM_Vtmail(benchmark::State& state) {
  const fs::path cwd = fs::current_path();
  fs::current_path(Data().dir);  // RACE.NM is read from the working directory
  NullBuffer nothing;
  std::ostream out(&nothing), err(&nothing);
  for (auto _ : state) benchmark::DoNotOptimize(vt::RunVtmail({Data().mail.string()}, out, err, true));
  fs::current_path(cwd);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(Data().mail)));
}

// What cat does: the file copied to the output through one buffer of 128 KiB.
void BM_Vtmail_Floor(benchmark::State& state) {
  NullBuffer nothing;
  std::ostream out(&nothing);
  std::vector<char> buffer(128 * 1024);
  for (auto _ : state) {
    std::FILE* f = std::fopen(Data().mail.c_str(), "rb");
    if (!f) break;
    std::setvbuf(f, nullptr, _IONBF, 0);  // read straight into the buffer, as cat does
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
      out.write(buffer.data(), static_cast<std::streamsize>(got));
    }
    std::fclose(f);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(Data().mail)));
}

void BM_Vtfleet(benchmark::State& state) {
  NullBuffer nothing;
  std::ostream out(&nothing), err(&nothing);
  for (auto _ : state) benchmark::DoNotOptimize(vt::RunVtfleet({Data().ships.string()}, out, err, true));
}
void BM_Vtfleet_Floor(benchmark::State& state) { ReadWhole(state, Data().ships); }

BENCHMARK(BM_Vtmail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vtmail_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vtfleet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Vtfleet_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-mail") == 0) {
    fs::create_directories(argv[2]);
    WriteInputs(argv[2]);
    return 0;
  }
  const int rc = vt::bench::RunWithRatios(argc, argv, {{"BM_Vtmail", "BM_Vtmail_Floor"},
                                                       {"BM_Vtfleet", "BM_Vtfleet_Floor"}});
  fs::remove_all(Data().dir);
  return rc;
}
