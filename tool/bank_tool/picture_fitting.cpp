#include "tool/bank_tool/picture_fitting.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

#include "bank/compiler/bank_reader.h"

namespace marvolin {

namespace {

// Beyond this a picture would take gigabytes to decode; no figure is drawn
// that large.
constexpr int kMaxDecodedSide = 20000;

}  // namespace

bool LargerThanFigureBox(int width, int height) { return width > kFigureBoxWidth || height > kFigureBoxHeight; }

std::optional<FittedPicture> FitIntoFigureBox(std::span<const unsigned char> jpeg) {
  QByteArray data(reinterpret_cast<const char*>(jpeg.data()), static_cast<qsizetype>(jpeg.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxDecodedSide || size.height() > kMaxDecodedSide) {
    return std::nullopt;
  }
  FittedPicture fitted;
  fitted.format = reader.format().toStdString();
  fitted.width = size.width();
  fitted.height = size.height();
  const QSize target = size.scaled(std::min(size.width(), kFigureBoxWidth), std::min(size.height(), kFigureBoxHeight),
                                   Qt::KeepAspectRatio);
  QImage image;
  if (!reader.read(&image)) {
    return std::nullopt;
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
      return std::nullopt;
    }
    if (static_cast<std::size_t>(encoded.size()) <= kMaxPictureBytes) {
      fitted.bytes.assign(encoded.begin(), encoded.end());
      return fitted;
    }
  }
  return std::nullopt;
}

}  // namespace marvolin
