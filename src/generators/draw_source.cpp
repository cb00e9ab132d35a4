// Where the generators take their random numbers from: a uniform draw over an interval.
#include "generators/draw_source.h"

#include <chrono>

namespace vt {

RandomDraws RandomDraws::FromClock() {
  return RandomDraws(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

std::int32_t RandomDraws::uniform(std::int32_t lo, std::int32_t hi) {
  return std::uniform_int_distribution<std::int32_t>(lo, hi)(engine_);
}

}  // namespace vt
