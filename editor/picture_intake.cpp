/*
 * Turns the bytes of a picture into a JPEG for a question, or into a note that says why it was
 * refused. TakePictureFile checks the size and reads the file, then hands the bytes to
 * TakePicture, which decodes them, fits them if needed and decodes the fitted result again.
 */
#include "editor/picture_intake.h"

#include <QFile>
#include <QFileInfo>

#include "compiler/picture_decoder.h"
#include "editor/editor_texts.h"
#include "tool/bank_tool/picture_fitting.h"
#include "tool/formats/import_words.h"

namespace marvolin::editor {

TakenPicture TakePicture(std::span<const unsigned char> bytes) {
  TakenPicture taken;
  PictureFacts facts = DecodeWithQt(bytes);
  // The same decision as the import's: other formats and pictures larger
  // than the box or the limit are fitted; the rest stay byte for byte.
  const bool other_format = facts.problem && facts.fault == PictureFault::kOtherFormat;
  if (other_format ||
      (!facts.problem && (LargerThanFigureBox(facts.width, facts.height) || bytes.size() > kMaxPictureBytes))) {
    const FittedPicture fitted = FitIntoFigureBox(bytes);
    if (fitted.problem) {
      taken.note = QString::fromUtf8(texts::kPictureUnreadable)
                       .arg(QString::fromStdString(ImportWords(*fitted.problem, Language::kBulgarian)));
      return taken;
    }
    // A JPEG that was only over the byte limit and keeps its width and height gets no note.
    if (fitted.fitted_width != fitted.width || fitted.fitted_height != fitted.height) {
      taken.note = QString::fromUtf8(texts::kPictureFitted)
                       .arg(fitted.width)
                       .arg(fitted.height)
                       .arg(fitted.fitted_width)
                       .arg(fitted.fitted_height);
    } else if (fitted.format != "jpeg") {
      taken.note = QString::fromUtf8(texts::kPictureConverted);
    }
    taken.jpeg = fitted.bytes;
    // The check below must judge the bytes handed out, not those that came in.
    facts = DecodeWithQt(taken.jpeg);
  } else {
    taken.jpeg.assign(bytes.begin(), bytes.end());
  }
  // Also catches a JPEG with another fault, copied unfitted above. Callers know a refusal by the
  // empty jpeg.
  if (facts.problem) {
    taken.jpeg.clear();
    taken.note = QString::fromUtf8(texts::kPictureUnreadable).arg(QString::fromStdString(*facts.problem));
  }
  return taken;
}

TakenPicture TakePictureFile(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).size() > kMaxPictureFileBytes) {
    // Rounded up to whole MiB: one byte over the limit reads 65 against 64, not 64 against 64.
    return {{},
            QString::fromUtf8(texts::kPictureTooLarge)
                .arg((QFileInfo(path).size() + (1 << 20) - 1) >> 20)
                .arg(kMaxPictureFileBytes >> 20)};
  }
  // A missing file has size 0 above and is refused here.
  if (!file.open(QIODevice::ReadOnly)) {
    return {{}, QString::fromUtf8(texts::kPictureUnreadable).arg(file.errorString())};
  }
  const QByteArray data = file.readAll();
  return TakePicture(std::span(reinterpret_cast<const unsigned char*>(data.constData()), data.size()));
}

}  // namespace marvolin::editor
