// The array sort whose order of equal elements the game tables rely on.
#pragma once

#include <cstddef>
#include <functional>

namespace vt {

using SortCompare = std::function<int(const void*, const void*)>;

// Recursive three-way quicksort of nelem elements of width bytes from base, pivot element
// (nelem + 1) / 2; the order of equal elements is the one this procedure gives.
void _fqsort(void* base, int nelem, int width, const SortCompare& fcmp);

// Typed front end for records.
template <typename T>
void fqsort(T* base, int nelem, int (*fcmp)(const T*, const T*)) {
  _fqsort(base, nelem, static_cast<int>(sizeof(T)), [fcmp](const void* a, const void* b) {
    return fcmp(static_cast<const T*>(a), static_cast<const T*>(b));
  });
}

}  // namespace vt
