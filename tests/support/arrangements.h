#pragma once

#include <string_view>

#include "position/arrangement.h"

// A test's arrangement from its letters, which the test knows to be legal: the checked
// factory's refusal would be the test's own mistake, and value() reports it.
inline Generate::Arrangement Legal(std::string_view letters) {
  return Generate::Arrangement::FromLetters(letters).value();
}
