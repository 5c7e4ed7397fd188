#include "tool/formats/base64.h"

#include <QByteArray>
#include <algorithm>

namespace marvolin {

std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
  // Line breaks and blanks are allowed inside, as in a data: URL written over
  // several lines; Qt's strict decoding takes none.
  QByteArray packed;
  packed.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      packed.append(c);
    }
  }
  const QByteArray::FromBase64Result decoded =
      QByteArray::fromBase64Encoding(packed, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) {
    return std::nullopt;
  }
  return std::vector<unsigned char>(decoded.decoded.begin(), decoded.decoded.end());
}

std::string EncodeBase64(std::span<const unsigned char> bytes) {
  const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  return raw.toBase64().toStdString();
}

}  // namespace marvolin
