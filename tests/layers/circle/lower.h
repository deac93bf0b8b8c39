#pragma once

// A part below, whose source reaches back up: the include order check must name that
// include and the one it closes the circle with.
void Lower();
