#pragma once

#include <string_view>

#include "window_model/controls.h"

namespace marvolin {

// The main window as it is built, before start-up changes anything.
Controls DesignControls();

// The description the window shows until the review or Author replaces it.
extern const std::string_view kDescription;

// The one message the program can show: its file holds no whole test (the
// bare program started by mistake, or a copy cut short or altered on the way).
inline constexpr std::string_view kDamagedProgramTitle = "Марволин";
inline constexpr std::string_view kDamagedProgramMessage =
    "Файлът на тази програма е повреден и тестът в него не може да се покаже.\n\n"
    "Копирайте програмата отново от мястото, откъдето сте я получили.";

}  // namespace marvolin
