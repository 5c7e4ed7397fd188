#pragma once

#include <string>

namespace marvolin {

// What "Автор" writes into the description box.
[[nodiscard]] std::string AuthorMessage();

}  // namespace marvolin
