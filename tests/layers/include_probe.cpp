// One include, as a source of the layer under test writes it; the build of
// tests/layers/ compiles it with that layer's include roots and nothing else.
#include QUORVALE_PROBED_HEADER
