#include "compiler/picture_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QtGlobal>
#include <mutex>
#include <optional>
#include <string>

namespace marvolin {
namespace {

// The JPEG reader reports damage it can work around (a picture cut short in
// its data shows grey at the bottom) only as a log message while decoding.
// Only the decoding thread's messages are its: another thread's (the
// editor's window, while a make runs beside it) go on where they went.
thread_local QStringList* t_complaints = nullptr;
std::mutex g_collecting_mutex;
int g_collecting = 0;                   // decodings under way, on any thread
QtMessageHandler g_previous = nullptr;  // guarded by g_collecting_mutex

void CollectComplaint(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (t_complaints != nullptr) {
    t_complaints->append(message);
    return;
  }
  // Our handler is in place a moment before the one it replaced is known:
  // a message arriving then waits for it instead of being lost.
  QtMessageHandler previous = nullptr;
  {
    const std::lock_guard lock(g_collecting_mutex);
    previous = g_previous;
  }
  if (previous != nullptr) {
    previous(type, context, message);
  }
}

class ComplaintsCollected {
 public:
  explicit ComplaintsCollected(QStringList& into) {
    t_complaints = &into;
    const std::lock_guard lock(g_collecting_mutex);
    if (g_collecting++ == 0) {
      g_previous = qInstallMessageHandler(CollectComplaint);
    }
  }
  ComplaintsCollected(const ComplaintsCollected&) = delete;
  ComplaintsCollected& operator=(const ComplaintsCollected&) = delete;
  ComplaintsCollected(ComplaintsCollected&&) = delete;
  ComplaintsCollected& operator=(ComplaintsCollected&&) = delete;
  ~ComplaintsCollected() {
    {
      const std::lock_guard lock(g_collecting_mutex);
      if (--g_collecting == 0) {
        qInstallMessageHandler(g_previous);
      }
    }
    t_complaints = nullptr;
  }
};

// The decoder's own words ("Unsupported marker type 0xf9") come after what
// they mean to a teacher.
std::string Damaged(const QStringList& complaints, const QString& fallback) {
  const QString said = complaints.isEmpty() ? fallback : complaints.join("; ");
  return "the picture is damaged or cut short (the decoder says \"" + said.toStdString() +
         "\"); open it in a picture editor and save it again, or take it anew from where it came from";
}

std::string Std(const QStringList& complaints, const QString& fallback) {
  return (complaints.isEmpty() ? fallback : complaints.join("; ")).toStdString();
}

// Teachers often rename a picture instead of converting it; say what it is.
std::optional<std::string> OtherFormat(QBuffer& buffer) {
  buffer.seek(0);
  const QByteArray format = QImageReader::imageFormat(&buffer).toUpper();
  if (format.isEmpty()) {
    return std::nullopt;
  }
  return "it is a " + format.toStdString() + " file; save the picture as JPEG";
}

}  // namespace

PictureFacts DecodeWithQt(std::span<const unsigned char> bytes) {
  QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  PictureFacts facts;
  QStringList complaints;
  {
    const ComplaintsCollected collecting(complaints);
    // Only the JPEG reader: the window asks for it, and a PNG named .jpg would
    // otherwise pass.
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
      facts.problem = OtherFormat(buffer);
      if (facts.problem) {
        facts.fault = PictureFault::kOtherFormat;
        buffer.seek(0);
        facts.said = QImageReader::imageFormat(&buffer).toUpper().toStdString();
      } else {
        facts.fault = PictureFault::kNotJpeg;
        facts.said = Std(complaints, reader.errorString());
        facts.problem = "it is not a JPEG picture, or one damaged at its start (the decoder says \"" + facts.said +
                        "\"); save the picture as JPEG";
      }
      return facts;
    }
    const QSize size = reader.size();
    facts.width = size.width();
    facts.height = size.height();
    if (facts.width > kMaxPictureSide || facts.height > kMaxPictureSide) {
      return facts;
    }
    QImage image;
    if (!reader.read(&image)) {
      facts.problem = Damaged(complaints, reader.errorString());
      facts.said = Std(complaints, reader.errorString());
      return facts;
    }
    facts.width = image.width();
    facts.height = image.height();
  }
  if (!complaints.isEmpty()) {
    facts.problem = Damaged(complaints, {});
    facts.said = Std(complaints, {});
  }
  return facts;
}

std::optional<std::string> ReadWhole(QImageReader& reader, QImage& image) {
  QStringList complaints;
  const ComplaintsCollected collecting(complaints);
  if (!reader.read(&image)) {
    return Damaged(complaints, reader.errorString());
  }
  if (!complaints.isEmpty()) {
    return Damaged(complaints, {});
  }
  return std::nullopt;
}

}  // namespace marvolin
