// libFuzzer entry over the bank reader and the source writer. The input is the
// text of bank.json. Every accepted bank must come through both ways intact:
//  - the generated C++ source, decoded again literal by literal, holds exactly
//    the rows, picture bytes and picture descriptions of the layout, in the
//    writer's order;
//  - the document, written out again as bank.json, reads back to the same
//    document, and that generates the very same source, byte for byte.
// Pictures are served by name and checked by a stand-in decoder: Qt's reader
// is not what is fuzzed here.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/compiler/bank_reader.h"
#include "bank/compiler/source_writer.h"

namespace {

using marvolin::BankDocument;
using marvolin::BankLayout;
using marvolin::PictureFacts;
using marvolin::PictureFile;
using marvolin::ReadResult;

void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// A name beginning with "no" is missing; one beginning with "big" is a picture
// near the byte limit, on either side of it as the name's length says; any
// other serves its own text as the picture's bytes, so that names reach every
// picture rule.
PictureFile PictureNamed(const std::string& name) {
  PictureFile file;
  file.shown_as = name;
  if (name.rfind("no", 0) == 0) {
    return file;
  }
  file.found = PictureFile::Found::kYes;
  if (name.rfind("big", 0) == 0) {
    file.size = marvolin::kMaxPictureBytes - 8 + name.size();
    if (file.size <= marvolin::kMaxPictureBytes) {
      file.bytes.assign(file.size, static_cast<unsigned char>(name.back()));
    }
    return file;
  }
  file.bytes.assign(name.begin(), name.end());
  file.size = file.bytes.size();
  return file;
}

// Faults a picture whose first byte is '!', and gives the first two bytes as
// its size in tens of pixels.
PictureFacts StandInDecoder(std::span<const unsigned char> bytes) {
  PictureFacts facts;
  facts.width = bytes[0] * 10;
  facts.height = bytes.size() > 1 ? bytes[1] * 10 : 1;
  if (bytes[0] == '!') {
    facts.problem = "a stand-in fault";
  }
  return facts;
}

// The bytes of the C++ literal that starts at text[at] (just after its opening
// quote); printable ASCII and \ooo escapes only. Moves at past the closing one.
std::string DecodeLiteral(std::string_view text, std::size_t& at) {
  std::string bytes;
  while (true) {
    Require(at < text.size());
    const char c = text[at++];
    if (c == '"') {
      return bytes;
    }
    if (c != '\\') {
      bytes += c;
      continue;
    }
    Require(at + 3 <= text.size());
    int value = 0;
    for (int i = 0; i < 3; ++i) {
      const char digit = text[at++];
      Require(digit >= '0' && digit <= '7');
      value = value * 8 + (digit - '0');
    }
    bytes += static_cast<char>(value);
  }
}

// A string literal of the source and the code between it and the literal
// before. Code is never searched inside a literal, since a bank's text may
// hold anything the source's code does.
struct Piece {
  std::string_view code_before;
  std::string bytes;
};

struct Tokens {
  std::vector<Piece> pieces;
  std::string_view code_after;  // after the last literal
  // The code that follows piece i.
  [[nodiscard]] std::string_view After(std::size_t i) const {
    return i + 1 < pieces.size() ? pieces[i + 1].code_before : code_after;
  }
};

Tokens Tokenised(std::string_view source) {
  Tokens tokens;
  std::size_t code = 0;
  for (std::size_t quote = source.find('"'); quote != std::string_view::npos; quote = source.find('"', code)) {
    std::size_t at = quote + 1;
    std::string bytes = DecodeLiteral(source, at);
    tokens.pieces.push_back({source.substr(code, quote - code), std::move(bytes)});
    code = at;
  }
  tokens.code_after = source.substr(code);
  return tokens;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool InCode(const Tokens& tokens, std::string_view text) {
  return tokens.code_after.find(text) != std::string_view::npos ||
         std::any_of(tokens.pieces.begin(), tokens.pieces.end(),
                     [&](const Piece& piece) { return piece.code_before.find(text) != std::string_view::npos; });
}

bool Blank(std::string_view code) { return code.find_first_not_of(" \n") == std::string_view::npos; }

// Every std::string_view literal of the source, in order, each checked
// against its stated length.
std::vector<std::string> WrittenTexts(const Tokens& tokens) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < tokens.pieces.size(); ++i) {
    if (EndsWith(tokens.pieces[i].code_before, "std::string_view{")) {
      const std::string length = ", " + std::to_string(tokens.pieces[i].bytes.size()) + "}";
      Require(tokens.After(i).substr(0, length.size()) == length);
      texts.push_back(tokens.pieces[i].bytes);
    }
  }
  return texts;
}

// The pictures of the source, by slot: the pieces of each literal joined,
// checked against the length of the picture's view.
std::map<std::size_t, std::string> WrittenPictures(const Tokens& tokens) {
  static constexpr std::string_view kName = "kPicture1_";
  std::map<std::size_t, std::string> pictures;
  for (std::size_t i = 0; i < tokens.pieces.size(); ++i) {
    const std::string_view code = tokens.pieces[i].code_before;
    if (!EndsWith(code, "] =\n    ")) {
      continue;
    }
    const std::size_t name = code.rfind(kName);
    Require(name != std::string_view::npos);
    const std::size_t slot = std::strtoul(std::string(code.substr(name + kName.size(), 3)).c_str(), nullptr, 10);
    std::string& bytes = pictures[slot];
    bytes = tokens.pieces[i].bytes;
    while (i + 1 < tokens.pieces.size() && Blank(tokens.pieces[i + 1].code_before)) {
      bytes += tokens.pieces[++i].bytes;
    }
    Require(tokens.After(i).substr(0, 1) == ";");
    const std::string view = "Image{kPicture1_" + std::to_string(slot) + ", " + std::to_string(bytes.size()) + "}";
    Require(InCode(tokens, view));
  }
  return pictures;
}

void CheckSourceHoldsTheLayout(const BankLayout& layout, std::string_view source) {
  std::vector<std::string> expected;
  for (const auto& rows : layout.list1) {
    expected.insert(expected.end(), rows.begin(), rows.end());
  }
  for (const auto& rows : layout.obqsnenie) {
    expected.insert(expected.end(), rows.begin(), rows.end());
  }
  expected.insert(expected.end(), layout.settings.begin(), layout.settings.end());
  expected.insert(expected.end(), layout.picture_description.begin(), layout.picture_description.end());
  const Tokens tokens = Tokenised(source);
  Require(WrittenTexts(tokens) == expected);
  const auto pictures = WrittenPictures(tokens);
  for (std::size_t k = 0; k < layout.picture1.size(); ++k) {
    const auto it = pictures.find(k);
    Require(it == pictures.end() ? layout.picture1[k].empty()
                                 : it->second == std::string(layout.picture1[k].begin(), layout.picture1[k].end()));
  }
}

// The document as bank.json again, its pictures named by question.
std::string Rewritten(const BankDocument& document) {
  nlohmann::json questions = nlohmann::json::array();
  std::size_t k = 0;
  for (const auto& question : document.questions) {
    ++k;
    nlohmann::json entry{{"text", question.text},
                         {"options", question.options},
                         {"correct", question.correct},
                         {"explanation", question.explanation}};
    if (!question.image.empty()) {
      entry["image"] = "q" + std::to_string(k) + ".jpg";
    }
    if (!question.image_description.empty()) {
      entry["image_description"] = question.image_description;
    }
    questions.push_back(std::move(entry));
  }
  return nlohmann::json{{"settings", document.settings}, {"questions", questions}}.dump(2);
}

bool SameDocument(const BankDocument& a, const BankDocument& b) {
  if (a.settings != b.settings || a.questions.size() != b.questions.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.questions.size(); ++i) {
    const auto& x = a.questions[i];
    const auto& y = b.questions[i];
    if (x.text != y.text || x.options != y.options || x.correct != y.correct || x.explanation != y.explanation ||
        x.image != y.image || x.image_description != y.image_description) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ReadResult read = marvolin::ReadBank("bank.json", text, PictureNamed, StandInDecoder);
  if (!read.ok()) {
    return 0;
  }
  const BankLayout layout = marvolin::LayOut(read.document);
  const std::string source = marvolin::WriteSource(layout);
  CheckSourceHoldsTheLayout(layout, source);

  const BankDocument& document = read.document;
  const marvolin::PictureFiles by_question = [&](const std::string& name) {
    PictureFile file;
    file.shown_as = name;
    const std::size_t k = std::strtoul(name.c_str() + 1, nullptr, 10);
    if (k >= 1 && k <= document.questions.size()) {
      file.found = PictureFile::Found::kYes;
      file.bytes = document.questions[k - 1].image;
      file.size = file.bytes.size();
    }
    return file;
  };
  const ReadResult again = marvolin::ReadBank("bank.json", Rewritten(document), by_question, StandInDecoder);
  Require(again.ok());
  Require(SameDocument(again.document, document));
  Require(marvolin::WriteSource(marvolin::LayOut(again.document)) == source);
  return 0;
}
