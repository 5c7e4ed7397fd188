#pragma once

#include <span>

#include "bank/compiler/bank_reader.h"

namespace marvolin {

// Decodes a JPEG picture with Qt's image reader, the one the window shows it
// with, and says what the reader complained of.
PictureFacts DecodeWithQt(std::span<const unsigned char> bytes);

}  // namespace marvolin
