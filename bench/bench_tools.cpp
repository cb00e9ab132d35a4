// vtmail on a message file of tens of megabytes and vtfleet on a full ship file, against
// reading the same bytes.
#include <cstdlib>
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

struct Inputs {
  fs::path dir;
  fs::path mail;  // an incoming message file of 65535 messages
  fs::path ships;
};

const Inputs& Data() {
  static const Inputs inputs = [] {
    std::string tmpl = (fs::temp_directory_path() / "vt-bench-XXXXXX").string();
    Inputs in{::mkdtemp(tmpl.data()), {}, {}};
    vt::demo::WriteDemoGame(in.dir);
    in.ships = in.dir / "host" / "SHIP.HST";
    std::vector<std::string> texts;
    std::string plain;
    for (int line = 0; line < 14; ++line) plain += "Scanning our mines at (1234,2345): 400 mines\r";
    const std::string stored = vt::EncodeMessageText(plain);
    texts.assign(65535, stored);
    const auto file = vt::IncomingMessageFile(texts);
    in.mail = in.dir / "MDATA1.DAT";
    std::ofstream(in.mail, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                   static_cast<std::streamsize>(file.size()));
    return in;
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
void BM_Vtmail_Floor(benchmark::State& state) { ReadWhole(state, Data().mail); }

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
  const int rc = vt::bench::RunWithRatios(argc, argv, {{"BM_Vtmail", "BM_Vtmail_Floor"},
                                                       {"BM_Vtfleet", "BM_Vtfleet_Floor"}});
  fs::remove_all(Data().dir);
  return rc;
}
