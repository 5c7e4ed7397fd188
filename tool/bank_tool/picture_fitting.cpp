#include "tool/bank_tool/picture_fitting.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

#include "compiler/bank_reader.h"
#include "compiler/picture_decoder.h"

namespace marvolin {

bool LargerThanFigureBox(int width, int height) { return width > kFigureBoxWidth || height > kFigureBoxHeight; }

FittedPicture FitIntoFigureBox(std::span<const unsigned char> picture) {
  QByteArray data(reinterpret_cast<const char*>(picture.data()), static_cast<qsizetype>(picture.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  FittedPicture fitted;
  fitted.format = reader.format().toStdString();
  const QSize size = reader.size();
  if (!size.isValid()) {
    fitted.problem = "it is a picture the decoder cannot read (it says \"" + reader.errorString().toStdString() +
                     "\"); save it as JPEG in a picture editor";
    return fitted;
  }
  fitted.width = size.width();
  fitted.height = size.height();
  const std::string pixels = std::to_string(size.width()) + " × " + std::to_string(size.height()) + " pixels";
  if (size.width() > kMaxFittedSide || size.height() > kMaxFittedSide) {
    fitted.problem = "it is " + pixels + ", and pictures of up to " + std::to_string(kMaxFittedSide) + " × " +
                     std::to_string(kMaxFittedSide) + " pixels are scaled down; save it smaller (the window shows " +
                     std::to_string(kFigureBoxWidth) + " × " + std::to_string(kFigureBoxHeight) + " pixels)";
    return fitted;
  }
  const QSize target = size.scaled(std::min(size.width(), kFigureBoxWidth), std::min(size.height(), kFigureBoxHeight),
                                   Qt::KeepAspectRatio);
  // Scaled as it is read: the JPEG reader decodes at an eighth, a quarter or
  // a half of the size, where a full-size read of a photo over about
  // 5800 × 5800 pixels would pass Qt's limit of 128 MB for one picture.
  reader.setScaledSize(target.expandedTo({1, 1}));
  QImage image;
  if (const auto damage = ReadWhole(reader, image)) {
    fitted.problem = *damage;
    return fitted;
  }
  image = image.scaled(target.expandedTo({1, 1}), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (image.hasAlphaChannel()) {
    QImage on_white(image.size(), QImage::Format_RGB32);
    on_white.fill(Qt::white);
    QPainter painter(&on_white);
    painter.drawImage(0, 0, image);
    painter.end();
    image = on_white;
  }
  fitted.fitted_width = image.width();
  fitted.fitted_height = image.height();
  // A figure of this size is a few kilobytes; the quality steps down only
  // if the limit asks for it.
  for (int quality = 90; quality >= 30; quality -= 20) {
    QByteArray encoded;
    QBuffer out(&encoded);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) {
      break;
    }
    if (static_cast<std::size_t>(encoded.size()) <= kMaxPictureBytes) {
      fitted.bytes.assign(encoded.begin(), encoded.end());
      return fitted;
    }
  }
  fitted.problem = "it is " + pixels + " and could not be saved as a JPEG of at most " +
                   std::to_string(kMaxPictureBytes / 1024) + " kB; save it smaller, as JPEG, in a picture editor";
  return fitted;
}

}  // namespace marvolin
