// The three-way quicksort whose order of equal elements the game tables depend on.
#include "lib/fqsort.h"

#include <algorithm>

namespace vt {

namespace {

class Sorter {
 public:
  Sorter(int width, const SortCompare& fcmp) : width_(width), fcmp_(fcmp) {}

  void sort(unsigned char* base, int nelem) const {
    // Only the smaller part is sorted by recursion and the larger by the loop, so the depth
    // stays logarithmic; the parts are disjoint, so the result is the same either way.
    while (nelem > 1) {
      int lo = 0, hi = 0;
      partition(base, nelem, lo, hi);
      const int lessCount = lo - 1;
      unsigned char* greater = at(base, hi + 1);
      const int greaterCount = nelem - hi;
      // A comparison that does not find the pivot equal to itself would leave a part as
      // large as the whole and never end; the elements stay as they are then.
      if (lessCount >= nelem || greaterCount >= nelem) return;
      if (lessCount < greaterCount) {
        sort(base, lessCount);
        base = greater;
        nelem = greaterCount;
      } else {
        sort(greater, greaterCount);
        nelem = lessCount;
      }
    }
  }

 private:
  // Element i, counted from 1.
  unsigned char* at(unsigned char* base, int i) const {
    return base + static_cast<std::ptrdiff_t>(i - 1) * width_;
  }

  void swap(unsigned char* base, int a, int b) const {
    if (a != b) std::swap_ranges(at(base, a), at(base, a) + width_, at(base, b));
  }

  // Afterwards 1 to lo - 1 are less than the pivot, lo to hi equal, hi + 1 to nelem greater.
  void partition(unsigned char* base, int nelem, int& lo, int& hi) const {
    int pivot = (nelem + 1) / 2;
    // The pivot is compared where it currently lies, so it is followed through the swaps.
    const auto follow = [&pivot](int a, int b) {
      if (pivot == a) {
        pivot = b;
      } else if (pivot == b) {
        pivot = a;
      }
    };
    lo = 1;
    hi = nelem;
    int k = nelem;
    while (lo <= k) {
      const int c = fcmp_(at(base, k), at(base, pivot));
      if (c == 0) {
        --k;
      } else if (c > 0) {
        swap(base, k, hi);
        follow(k, hi);
        --hi;
        --k;
      } else {
        swap(base, lo, k);
        follow(lo, k);
        ++lo;
      }
    }
  }

  int width_;
  const SortCompare& fcmp_;
};

}  // namespace

void _fqsort(void* base, int nelem, int width, const SortCompare& fcmp) {
  if (base == nullptr || nelem <= 1 || width <= 0) return;
  Sorter(width, fcmp).sort(static_cast<unsigned char*>(base), nelem);
}

}  // namespace vt
