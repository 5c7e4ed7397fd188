#pragma once

#include <string_view>

#include "window_model/controls.h"

namespace marvolin {

// The main window as it is built, before start-up changes anything.
Controls DesignControls();

// The description the window shows until the review or Author replaces it.
extern const std::string_view kDescription;

}  // namespace marvolin
