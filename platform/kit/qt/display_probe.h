#pragma once

#include <string>

// Whether the toolkit can start here. QApplication's constructor aborts the process
// when none of its platforms starts (no X display, a wrong one, no Wayland compositor),
// so the program asks first, the way the toolkit would reach each platform, and says
// what is wrong instead of dying.
namespace platform {

// "" when a platform the toolkit will try can start; else what keeps each from it.
std::string DisplayProblem();

// Lets go of the probe's own connection, once the toolkit has one: an X server whose
// last client leaves resets and refuses connections for a moment.
void ReleaseDisplayProbe();

}  // namespace platform
