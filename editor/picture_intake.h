#pragma once

#include <QString>
#include <span>
#include <vector>

namespace marvolin::editor {

// A picture as the test takes it: fitted into the figure box and made a JPEG
// as the import does, or why it cannot be.
struct TakenPicture {
  std::vector<unsigned char> jpeg;  // empty when refused
  QString note;                     // what was done to it, or why it was refused
};

// No camera saves a picture this large; a larger file is not read at all.
inline constexpr qint64 kMaxPictureFileBytes = qint64{64} * 1024 * 1024;

TakenPicture TakePicture(std::span<const unsigned char> bytes);
TakenPicture TakePictureFile(const QString& path);

}  // namespace marvolin::editor
