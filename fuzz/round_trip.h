#pragma once

// What the fuzz targets of the bank tool check of every bank they read: the
// bank can hold it, and its GIFT export reads back to the same questions.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "bank/bank_source.h"
#include "tool/bank_tool/import_command.h"
#include "tool/formats/gift/gift_reader.h"
#include "tool/formats/gift/gift_writer.h"
#include "tool/formats/html_text.h"
#include "tool/formats/imported_questions.h"
#include "tool/formats/moodle_xml/moodle_xml_reader.h"
#include "tool/formats/moodle_xml/moodle_xml_writer.h"
#include "tool/formats/text_lines.h"

namespace marvolin::fuzz {

inline void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

inline bool OnOneLine(const std::string& text) {
  return text.find_first_of(std::string("\0\r\n", 3)) == std::string::npos;
}

// Every question read is one the window can ask.
inline void RequireHoldable(const ImportedQuestions& read) {
  Require(read.found >= static_cast<int>(read.questions.size()));
  for (const ImportedQuestion& question : read.questions) {
    const QuestionEntry& entry = question.entry;
    Require(!entry.text.empty() && OnOneLine(entry.text));
    Require(entry.options.size() >= kMinOptions && entry.options.size() <= kMaxOptions);
    Require(entry.correct >= 1 && entry.correct <= static_cast<int>(entry.options.size()));
    for (std::size_t p = 0; p < entry.options.size(); ++p) {
      Require(!entry.options[p].empty() && OnOneLine(entry.options[p]));
      Require(static_cast<int>(p) + 1 == entry.correct || entry.options[p] != entry.options[entry.correct - 1]);
    }
    for (const std::string& line : entry.explanation) {
      Require(OnOneLine(line));
    }
    Require(LongestText(entry) <= kMaxTextCharacters);
  }
}

inline ImportedQuestions ReadGiftText(const std::string& text) {
  return ReadGift("t.gift", text, {ReadHtml, ReadMarkdown});
}

inline void RequireSame(const BankDocument& bank, const ImportedQuestions& back, bool title_carried = true) {
  Require(!back.error);
  Require(back.questions.size() == bank.questions.size());
  Require(!title_carried || back.title == bank.settings[3]);
  for (std::size_t k = 0; k < bank.questions.size(); ++k) {
    const QuestionEntry& want = bank.questions[k];
    const QuestionEntry& got = back.questions[k].entry;
    Require(got.text == want.text);
    Require(got.options == want.options);
    Require(got.correct == want.correct);
    Require(got.explanation == want.explanation);
    Require(got.image == want.image);
    // An alt text's runs of blanks come back as one, as a browser shows them.
    Require(got.image_description == text::CollapseBlanks(want.image_description));
  }
}

// The bank's questions come back from its GIFT and its Moodle XML export as
// they were, and the title with them; XML has no way to write a control
// character other than a tab into the category that carries the title.
inline void RequireRoundTrip(const BankDocument& bank) {
  RequireSame(bank, ReadGiftText(WriteGift(bank)));
  const std::string& title = bank.settings[3];
  const bool plain_title = std::none_of(title.begin(), title.end(),
                                        [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
  RequireSame(bank, ReadMoodleXml("t.xml", WriteMoodleXml(bank), {ReadHtml, ReadMarkdown}), plain_title);
}

// A bank of what a question file gave, under a plain title.
inline void RequireImportRoundTrip(const ImportedQuestions& read) {
  RequireHoldable(read);
  if (!read.questions.empty()) {
    RequireRoundTrip(MakeBank(read, "Тест"));
  }
}

}  // namespace marvolin::fuzz
