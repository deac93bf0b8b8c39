#include "tests/layers/circle/lower.h"

#include "tests/layers/circle/upper.h"

void Lower() {}
