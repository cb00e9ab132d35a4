// The three-way quicksort: sorted results and its own order of equal elements.
#include "lib/fqsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vt {
namespace {

// A record wider than a word, so the byte-wise swap moves the whole element.
struct Item {
  int key;
  char tag;
  char pad[3];
};

int byKey(const Item* a, const Item* b) { return a->key < b->key ? -1 : a->key > b->key; }

std::vector<Item> items(std::initializer_list<std::pair<int, char>> list) {
  std::vector<Item> v;
  for (const auto& [key, tag] : list) v.push_back({key, tag, {}});
  return v;
}

std::string tags(const std::vector<Item>& v) {
  std::string s;
  for (const Item& i : v) s += i.tag;
  return s;
}

TEST(Fqsort, NoneOneAndTwoEqualElementsStayInPlace) {
  int calls = 0;
  const SortCompare counting = [&calls](const void*, const void*) {
    ++calls;
    return 0;
  };
  _fqsort(nullptr, 0, 4, counting);
  auto one = items({{5, 'a'}});
  _fqsort(one.data(), 1, sizeof(Item), counting);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tags(one), "a");

  auto two = items({{5, 'a'}, {5, 'b'}});
  fqsort(two.data(), 2, byKey);
  EXPECT_EQ(tags(two), "ab");
}

// Worked by hand through the procedure: the pivot is element (n + 1) / 2 and is followed
// through the swaps, so equal keys can come out in another order than they went in.
TEST(Fqsort, EqualKeysComeOutInTheProceduresOrder) {
  const struct {
    const char* name;
    std::vector<Item> in;
    std::string out;
  } cases[] = {
      // Pivot 2 (key 2) is swapped to place 3 while both 1s move below it.
      {"less swaps move the pivot", items({{1, 'a'}, {2, 'p'}, {1, 'b'}}), "bap"},
      // The 1 goes to the front, both 3s are swapped with themselves above the pivot.
      {"greater elements stay", items({{3, 'a'}, {2, 'p'}, {3, 'b'}, {1, 'x'}}), "xpba"},
      // Pivot 3 (key 1): the 0 is swapped to the front with the first 1.
      {"five elements", items({{1, 'a'}, {1, 'b'}, {1, 'c'}, {0, 'z'}, {1, 'd'}}), "zbcad"},
      // An even count takes the lower middle, element 2, as pivot.
      {"four elements", items({{1, 'a'}, {1, 'b'}, {0, 'c'}, {0, 'd'}}), "dcba"},
  };
  for (auto c : cases) {
    fqsort(c.in.data(), static_cast<int>(c.in.size()), byKey);
    EXPECT_EQ(tags(c.in), c.out) << c.name;
  }
}

TEST(Fqsort, RandomArraysComeOutSortedAsAPermutationOfTheInput) {
  std::mt19937 rng(1994);
  for (const int n : {2, 3, 7, 31, 100, 500, 2000}) {
    for (const int range : {2, 10, 1000000}) {
      std::vector<Item> v;
      std::uniform_int_distribution<int> key(0, range - 1);
      for (int i = 0; i < n; ++i) v.push_back({key(rng), static_cast<char>(i % 128), {}});
      std::vector<Item> expected = v;
      fqsort(v.data(), n, byKey);

      const auto order = [](const Item& a, const Item& b) {
        return a.key != b.key ? a.key < b.key : a.tag < b.tag;
      };
      EXPECT_TRUE(std::is_sorted(v.begin(), v.end(),
                                 [](const Item& a, const Item& b) { return a.key < b.key; }))
          << n << " elements in range " << range;
      std::sort(expected.begin(), expected.end(), order);
      std::vector<Item> got = v;
      std::sort(got.begin(), got.end(), order);
      EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.begin(), expected.end(),
                             [](const Item& a, const Item& b) {
                               return a.key == b.key && a.tag == b.tag;
                             }))
          << n << " elements in range " << range;
    }
  }
}

TEST(Fqsort, AComparisonThatNeverFindsEqualStillEnds) {
  std::vector<int> v{4, 1, 3, 2, 5};
  for (const int answer : {-1, 1}) {
    _fqsort(v.data(), 5, sizeof(int), [answer](const void*, const void*) { return answer; });
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
  }
}

}  // namespace
}  // namespace vt
