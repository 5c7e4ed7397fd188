// libFuzzer entry over the bank reader and the bank's encoding for a
// program. The input is the text of bank.json. Every accepted bank must come
// through both ways intact:
//  - the encoding that is written into a program, read back, holds exactly
//    the rows, picture bytes and picture descriptions of the layout;
//  - the document, written out again as bank.json, reads back to the same
//    document, and that gives the very same encoding, byte for byte.
// Every finding of any input has words in both languages, each placeholder
// of its pattern filled by a value it carries.
// Pictures are served by name and checked by a stand-in decoder: Qt's reader
// is not what is fuzzed here.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bank/bank_layout.h"
#include "bank/written_bank.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_reader.h"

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

// The written bank, read back, holds exactly the rows, picture bytes and
// picture descriptions of the layout.
void CheckEncodingHoldsTheLayout(const BankLayout& layout, const std::vector<unsigned char>& encoded) {
  const std::optional<marvolin::WrittenBank> bank = marvolin::WrittenBank::Decode(encoded);
  Require(bank.has_value());
  const marvolin::BankSource& source = bank->Source();
  for (std::size_t k = 0; k < layout.list1.size(); ++k) {
    Require(std::equal(source.list1[k].begin(), source.list1[k].end(), layout.list1[k].begin(), layout.list1[k].end()));
  }
  for (std::size_t k = 0; k < layout.obqsnenie.size(); ++k) {
    Require(std::equal(source.obqsnenie[k].begin(), source.obqsnenie[k].end(), layout.obqsnenie[k].begin(),
                       layout.obqsnenie[k].end()));
    Require(std::equal(source.picture1[k].begin(), source.picture1[k].end(), layout.picture1[k].begin(),
                       layout.picture1[k].end()));
    Require(source.picture_description[k] == layout.picture_description[k]);
  }
  for (std::size_t i = 0; i < layout.settings.size(); ++i) {
    Require(source.settings[i] == layout.settings[i]);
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

// A value the pattern quotes but the finding lacks shows as "?", and a
// "{field}" not replaced stays; the values themselves may hold either.
void RequireWords(const marvolin::Finding& finding) {
  for (const auto language : {marvolin::Language::kEnglish, marvolin::Language::kBulgarian}) {
    marvolin::Finding bare = finding;
    for (marvolin::FindingValue& value : bare.values) {
      if (std::holds_alternative<std::string>(value)) {
        value = std::string("x");
      }
    }
    const std::string words = marvolin::RenderBankFinding(bare, language);
    const auto table = marvolin::BankCheckWordings();
    const auto wording =
        std::find_if(table.begin(), table.end(), [&](const auto& w) { return w.code == finding.code; });
    Require(wording != table.end());
    const std::string_view pattern = language == marvolin::Language::kEnglish ? wording->english : wording->bulgarian;
    Require(std::count(words.begin(), words.end(), '?') == std::count(pattern.begin(), pattern.end(), '?'));
    Require(words.find("{field}") == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ReadResult read = marvolin::ReadBank("bank.json", text, PictureNamed, StandInDecoder);
  for (const marvolin::Finding& finding : read.findings) {
    RequireWords(finding);
  }
  if (!read.ok()) {
    return 0;
  }
  const BankLayout layout = marvolin::LayOut(read.document);
  const std::vector<unsigned char> encoded = marvolin::EncodeBank(layout, "marvolin");
  CheckEncodingHoldsTheLayout(layout, encoded);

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
  Require(marvolin::EncodeBank(marvolin::LayOut(again.document), "marvolin") == encoded);
  return 0;
}
