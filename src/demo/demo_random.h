// A small deterministic generator: the same demo game on every machine and library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vt::demo {

class DemoRandom {
 public:
  explicit DemoRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

  // splitmix64: well mixed and identical everywhere, unlike the standard distributions.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number from lo to hi, both included.
  int between(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  // A value from 0 (included) to 1 (excluded).
  double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
  bool chance(int percent) { return between(0, 99) < percent; }

  template <typename T, std::size_t N>
  const T& pick(const T (&items)[N]) {
    return items[next() % N];
  }

 private:
  std::uint64_t state_;
};

}  // namespace vt::demo
