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

namespace {

Finding Fault(FindingCode code, std::vector<FindingValue> values) {
  FindingPlace place;
  place.field = Field::kPicture;
  return MakeFinding(code, Severity::kError, std::move(place), std::move(values));
}

}  // namespace

FittedPicture FitIntoFigureBox(std::span<const unsigned char> picture) {
  QByteArray data(reinterpret_cast<const char*>(picture.data()), static_cast<qsizetype>(picture.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  FittedPicture fitted;
  fitted.format = reader.format().toStdString();
  const QSize size = reader.size();
  if (!size.isValid()) {
    fitted.problem = Fault(FindingCode::kImportPictureUnreadable, {reader.errorString().toStdString()});
    return fitted;
  }
  fitted.width = size.width();
  fitted.height = size.height();
  const FindingValue width = static_cast<long long>(size.width());
  const FindingValue height = static_cast<long long>(size.height());
  if (size.width() > kMaxFittedSide || size.height() > kMaxFittedSide) {
    fitted.problem = Fault(FindingCode::kImportPictureTooLarge,
                           {width, height, static_cast<long long>(kMaxFittedSide),
                            static_cast<long long>(kFigureBoxWidth), static_cast<long long>(kFigureBoxHeight)});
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
    // The picture reader's own sentence, which the import has no code of
    // its own for.
    fitted.problem = Fault(FindingCode::kImportPictureDamaged, {*damage});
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
  fitted.problem = Fault(FindingCode::kImportPictureTooLargeForJpeg,
                         {width, height, static_cast<long long>(kMaxPictureBytes / 1024)});
  return fitted;
}

}  // namespace marvolin
