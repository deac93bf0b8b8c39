#pragma once

// A header as a layer's would be if it reached a layer above through its own folder's
// parent: the include check must refuse its second include, and only that.
#include <string>
#include "../window/frm_main.h"
#include "position/generate.h"
