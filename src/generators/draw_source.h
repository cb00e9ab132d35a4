// Where the generators take their random numbers from: a uniform draw over an interval.
#pragma once

#include <cstdint>
#include <random>

namespace vt {

class DrawSource {
 public:
  virtual ~DrawSource() = default;
  // A whole number from lo to hi, both included, every value equally likely.
  virtual std::int32_t uniform(std::int32_t lo, std::int32_t hi) = 0;
};

// Draws from a Mersenne Twister; one per generation, seeded from the clock in use.
class RandomDraws final : public DrawSource {
 public:
  explicit RandomDraws(std::uint64_t seed) : engine_(seed) {}
  static RandomDraws FromClock();
  std::int32_t uniform(std::int32_t lo, std::int32_t hi) override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace vt
