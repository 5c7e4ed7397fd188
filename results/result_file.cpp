/*
 * Writes and reads the text of a result file: a header line with format and version, the attempt
 * as JSON, and a last line with a key id and an HMAC-SHA256 over everything before it.
 * ReadResultFileText checks size, header and trailer in that order and stops at the first fault.
 * It then parses the JSON before checking the HMAC, because the key is looked up by the test's
 * name as well as the key id. An attempt can therefore come back together with kAltered or
 * kNotChecked, and callers have to look at authenticity too.
 */
#include "results/result_file.h"

#include <charconv>
#include <cstddef>

#include "results/attempt_json.h"
#include "results/hmac_sha256.h"

namespace marvolin::results {

namespace {

// The blank at the end belongs to the mark, so the key id starts right after it.
constexpr std::string_view kMacMark = "HMAC-SHA256 ";

struct Trailer {
  std::string_view key_id;
  std::string_view mac;  // 64 hex digits
};

// Capital hex digits fail, and an empty text passes, which is why ParseTrailer tests the length as
// well.
bool IsHex(std::string_view text) { return text.find_first_not_of("0123456789abcdef") == std::string_view::npos; }

// Splits at the first blank after the mark: "HMAC-SHA256 k1 " followed by 64 digits gives the key
// id k1. A key id with a blank in it would push its rest into the mac, which then fails the length
// test. The result only views the line, so the file's bytes must outlive it.
std::optional<Trailer> ParseTrailer(std::string_view line) {
  if (!line.starts_with(kMacMark)) {
    return std::nullopt;
  }
  line.remove_prefix(kMacMark.size());
  const std::size_t blank = line.find(' ');
  if (blank == 0 || blank == std::string_view::npos) {
    return std::nullopt;
  }
  Trailer trailer{line.substr(0, blank), line.substr(blank + 1)};
  if (trailer.mac.size() != 64 || !IsHex(trailer.mac)) {
    return std::nullopt;
  }
  return trailer;
}

ReadFile Refused(FindingCode code, const FindingPlace& place, std::vector<FindingValue> values = {}) {
  ReadFile read;
  read.findings.push_back(MakeFinding(code, Severity::kError, place, std::move(values)));
  return read;
}

// The first line: the format's name and a version this reader knows, or the
// finding that says why the rest is not read.
std::optional<ReadFile> HeaderFault(std::string_view bytes, const FindingPlace& place) {
  const std::string_view magic = kResultFormatName;
  // A file that stops inside the format's name, even an empty one, counts as cut short: "MARV"
  // does, while "MARX" is another program's file.
  if (bytes.size() <= magic.size() && magic.substr(0, bytes.size()) == bytes) {
    return Refused(FindingCode::kResultCutShort, place);
  }
  // The character after the name can be read here: text no longer than the name either returned
  // above or fails starts_with first.
  if (!bytes.starts_with(magic) || bytes[magic.size()] != ' ') {
    return Refused(FindingCode::kResultNotAResultFile, place);
  }
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos) {
    return Refused(FindingCode::kResultCutShort, place);
  }
  const std::string_view version_text = bytes.substr(magic.size() + 1, end - magic.size() - 1);
  long long version = 0;
  const auto [past, error] = std::from_chars(version_text.data(), version_text.data() + version_text.size(), version);
  // The number must fill the rest of the line and be at least 1, so "", "0", "1x" and a number too
  // big for long long are all refused.
  if (error != std::errc() || past != version_text.data() + version_text.size() || version < 1) {
    return Refused(FindingCode::kResultNotAResultFile, place);
  }
  if (version > kResultFormatVersion) {
    return Refused(FindingCode::kResultNewerFormat, place, {version});
  }
  return std::nullopt;
}

}  // namespace

std::string ResultFileText(const Attempt& attempt, const Key& key, std::string_view key_id) {
  std::string text(kResultFormatName);
  text += ' ';
  text += std::to_string(kResultFormatVersion);
  text += '\n';
  text += AttemptJson(attempt);
  text += '\n';
  // Taken before the trailer is added, so it covers the header and the newline after the JSON, the
  // same bytes the reader cuts out as signed_part.
  const Sha256Digest mac = HmacSha256(key, text);
  text += kMacMark;
  text += key_id;
  text += ' ';
  text += HexText(mac);
  text += '\n';
  return text;
}

ReadFile ReadResultFileText(std::string_view bytes, std::string_view shown_as, const KeyLookup& keys) {
  const FindingPlace place{std::string(shown_as), 0, 0, Field::kResults, 0};
  if (bytes.size() > kMaxResultFileBytes) {
    return Refused(FindingCode::kResultTooLarge, place, {static_cast<long long>(kMaxResultFileBytes / 1024)});
  }
  if (auto fault = HeaderFault(bytes, place)) {
    return std::move(*fault);
  }
  // The search starts before the final newline, so it finds the end of the line above the last:
  // "a\nb\n" has size 4, the search from 2 finds 1, and the last line starts at 2. With no earlier
  // newline, npos + 1 wraps to 0. The size test keeps size - 2 from wrapping.
  const std::size_t last_line = bytes.size() < 2 ? 0 : bytes.rfind('\n', bytes.size() - 2) + 1;
  const std::string_view signed_part = bytes.substr(0, last_line);
  const std::string_view mac_line = bytes.substr(last_line);
  if (!mac_line.ends_with('\n')) {
    return Refused(FindingCode::kResultCutShort, place);
  }
  const auto trailer = ParseTrailer(mac_line.substr(0, mac_line.size() - 1));
  if (!trailer) {
    // The mark there whole with the wrong things after it was changed by hand.
    if (!mac_line.starts_with(kMacMark)) {
      return Refused(FindingCode::kResultCutShort, place);
    }
    ReadFile altered = Refused(FindingCode::kResultAltered, place);
    altered.authenticity = Authenticity::kAltered;
    return altered;
  }
  // The trailer was found, so the last line is not the header, and signed_part holds the header's
  // newline; the JSON starts just after it.
  AttemptRead attempt = ParseAttemptJson(signed_part.substr(signed_part.find('\n') + 1), place);
  ReadFile read;
  read.findings = std::move(attempt.findings);
  read.attempt = std::move(attempt.attempt);
  // The program writes only JSON: any other text there was changed since.
  const std::optional<Key> key =
      attempt.is_json && keys ? keys(trailer->key_id, attempt.test_name) : std::optional<Key>();
  if (!attempt.is_json) {
    read.authenticity = Authenticity::kAltered;
  } else if (!key) {
    // Without a key the attempt is still returned. The finding goes to the front, so what is said
    // of the whole file precedes faults in single fields.
    read.authenticity = Authenticity::kNotChecked;
    read.findings.insert(read.findings.begin(), MakeFinding(FindingCode::kResultKeyNotHeld, Severity::kWarning, place,
                                                            {std::string(trailer->key_id)}));
  } else if (HexText(HmacSha256(*key, signed_part)) != trailer->mac) {
    read.authenticity = Authenticity::kAltered;
    read.findings.insert(read.findings.begin(), MakeFinding(FindingCode::kResultAltered, Severity::kError, place));
  } else {
    read.authenticity = Authenticity::kChecked;
  }
  return read;
}

}  // namespace marvolin::results
