#pragma once

#include <QImage>
#include <QImageReader>
#include <optional>
#include <span>
#include <string>

#include "compiler/bank_reader.h"

namespace marvolin {

// Decodes a JPEG picture with Qt's image reader, the one the window shows it
// with, and says what the reader complained of.
PictureFacts DecodeWithQt(std::span<const unsigned char> bytes);

// Reads the picture, and says in plain words why it cannot be used when the
// decoder failed or complained: the damage it works around (a picture cut
// short shows grey at the bottom) it reports only as a log message.
std::optional<std::string> ReadWhole(QImageReader& reader, QImage& image);

}  // namespace marvolin
