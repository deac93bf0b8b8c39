#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// The position record and the tally are counted from 1 (files a..h are 1..8, slots
// 1..960), and the algorithms that fill them read naturally only in that numbering.
// This wrapper keeps the numbering in the code instead of scattering "- 1" around,
// and checks the range in debug builds.
template <typename T, std::size_t N>
class OneBased {
 public:
  static constexpr std::size_t kSize = N;

  constexpr T& operator[](std::size_t i) {
    assert(i >= 1 && i <= N);
    return items_[i - 1];
  }
  constexpr const T& operator[](std::size_t i) const {
    assert(i >= 1 && i <= N);
    return items_[i - 1];
  }
  constexpr void Fill(const T& value) { items_.fill(value); }
  constexpr T* data() { return items_.data(); }
  constexpr const T* data() const { return items_.data(); }

 private:
  std::array<T, N> items_{};
};
