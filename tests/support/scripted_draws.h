#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "position/generate.h"
#include "position/random.h"

// Feeds RandomBelow a fixed list of draws for as long as it lives, and records the
// bounds asked for, so a test sees exactly what NewPosition requested.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<std::int32_t> draws) : draws_(std::move(draws)) {
    Generate::ScriptDraws(&ScriptedDraws::Next, this);
  }
  ~ScriptedDraws() { Generate::ScriptDraws(nullptr, nullptr); }
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

  const std::vector<std::int32_t>& Bounds() const { return bounds_; }

 private:
  static std::int32_t Next(std::int32_t bound, void* context) {
    auto& self = *static_cast<ScriptedDraws*>(context);
    self.bounds_.push_back(bound);
    if (self.next_ >= self.draws_.size()) throw std::logic_error("script ran out of draws");
    return self.draws_[self.next_++];
  }

  std::vector<std::int32_t> draws_;
  std::vector<std::int32_t> bounds_;
  std::size_t next_ = 0;
};

// The position record as digits: BackRank's codes on files a to h, PieceFile's files of
// codes 1 to 8.
inline std::string BackRankDigits() {
  std::string s;
  for (int f = 1; f <= 8; ++f) s += static_cast<char>('0' + Generate::BackRank[f]);
  return s;
}
inline std::string PieceFileDigits() {
  std::string s;
  for (int p = 1; p <= 8; ++p) s += static_cast<char>('0' + Generate::PieceFile[p]);
  return s;
}

// Makes the given draws the current position.
inline void PositionFromDraws(const std::vector<std::int32_t>& draws) {
  ScriptedDraws script(draws);
  Generate::NewPosition();
}

// Calls `visit(draws)` with the position of every one of the 1920 draw sequences set.
template <typename Visit>
void ForEachDrawSequence(Visit visit) {
  for (std::int32_t a = 0; a < 4; ++a)
    for (std::int32_t b = 0; b < 4; ++b)
      for (std::int32_t q = 0; q < 6; ++q)
        for (std::int32_t n1 = 0; n1 < 5; ++n1)
          for (std::int32_t n2 = 0; n2 < 4; ++n2) {
            const std::vector<std::int32_t> draws = {a, b, q, n1, n2};
            PositionFromDraws(draws);
            visit(draws);
          }
}
