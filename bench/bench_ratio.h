// Benchmark main that also prints each measurement as a ratio to its floor of the same run.
// With --benchmark_repetitions each side counts with its best repetition, which a busy
// machine disturbs the least.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vt::bench {

// Pairs of (measured, floor) benchmark names whose ratio is printed after the run.
using RatioPairs = std::vector<std::pair<std::string, std::string>>;

class RatioReporter : public ::benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      // A benchmark's fixed iteration count is part of its run's name, not of the name the
      // ratios give.
      auto name = run.run_name;
      name.iterations.clear();
      const auto [at, added] = times_.emplace(name.str(), run.GetAdjustedRealTime());
      if (!added) at->second = std::min(at->second, run.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios(const RatioPairs& pairs) const {
    std::printf("\nRatios to the floor measured in this run:\n");
    for (const auto& [measured, floor] : pairs) {
      const auto m = times_.find(measured), f = times_.find(floor);
      if (m == times_.end() || f == times_.end() || f->second <= 0) continue;
      std::printf("  %-40s / %-36s = %8.2f\n", measured.c_str(), floor.c_str(), m->second / f->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

inline int RunWithRatios(int argc, char** argv, const RatioPairs& pairs) {
  ::benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  ::benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(pairs);
  ::benchmark::Shutdown();
  return 0;
}

}  // namespace vt::bench

namespace vt::bench {

// The floor of file work: the whole file read into a buffer of its size, nothing parsed.
inline std::size_t ReadFileBytes(const char* path, std::vector<char>& buffer) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  std::fseek(f, 0, SEEK_END);
  buffer.resize(static_cast<std::size_t>(std::ftell(f)));
  std::fseek(f, 0, SEEK_SET);
  const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
  std::fclose(f);
  return n;
}

}  // namespace vt::bench
