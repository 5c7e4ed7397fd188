#pragma once

#include "window_model/controls.h"

namespace marvolin {

// The main window as it is built, before start-up changes anything. Its
// words are in window_model/window_texts.h.
Controls DesignControls();

}  // namespace marvolin
