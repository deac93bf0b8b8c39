#pragma once

// A header as a layer's would be if it reached a layer above through its own folder's
// parent: the include check must refuse its third include, and only that.
#include <string>
#include "position/generate.h"
#include "../window/frm_main.h"
