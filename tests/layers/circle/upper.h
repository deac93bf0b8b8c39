#pragma once

// A part above another, as the kit's application object is above its window parts.
#include "tests/layers/circle/lower.h"
