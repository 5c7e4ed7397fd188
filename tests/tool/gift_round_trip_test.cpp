/*
 * These tests export a bank and import the result again, expecting the same questions back.
 * ExpectSameQuestions is the core: for GIFT and for Moodle XML it calls ReadBack, which joins
 * writer and reader, and compares every question with the original. The banks come from folders in
 * the source tree through Folder, or are put together in place with Q and Bank. Some tests add
 * checks on the exported XML itself or on the gaps of phrase questions. A failure may lie in the
 * writer or in the reader, as only the pair is tested.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "tool/bank_tool/import_command.h"
#include "tool/formats/gift/gift_reader.h"
#include "tool/formats/gift/gift_writer.h"
#include "tool/formats/html_text.h"
#include "tool/formats/moodle_xml/moodle_xml_reader.h"
#include "tool/formats/moodle_xml/moodle_xml_writer.h"
#include "tool/import_findings.h"

namespace marvolin {
namespace {

enum class Via { kGift, kMoodleXml };

// Without a second argument the trip goes through GIFT only, which matters to the tests that call
// this directly.
ImportedQuestions ReadBack(const BankDocument& bank, Via via = Via::kGift) {
  return via == Via::kGift ? ReadGift("export.gift", WriteGift(bank), {ReadHtml, ReadMarkdown})
                           : ReadMoodleXml("export.xml", WriteMoodleXml(bank), {ReadHtml, ReadMarkdown});
}

// The bank comes back the same from the export in both formats.
void ExpectSameQuestions(const BankDocument& bank) {
  for (const Via via : {Via::kGift, Via::kMoodleXml}) {
    SCOPED_TRACE(via == Via::kGift ? "GIFT" : "Moodle XML");
    const ImportedQuestions back = ReadBack(bank, via);
    EXPECT_FALSE(back.error) << Error(back);
    // Two wrong options of one text are kept, with a word to the teacher.
    for (const ImportFinding& warning : back.findings) {
      // Any other finding means that the export wrote something the import had to complain about,
      // even if the questions happen to match.
      EXPECT_EQ(warning.finding.code, FindingCode::kImportSameWrongAnswers) << ImportLine(warning, Language::kEnglish);
    }
    // The title is the fourth settings row, the place where Bank() puts it.
    EXPECT_EQ(back.title, bank.settings[3]);
    // Fatal because of the indexing below. It leaves only this helper, so the remaining format is
    // not tried, while the calling test goes on.
    ASSERT_EQ(back.questions.size(), bank.questions.size()) << WriteGift(bank);
    for (std::size_t k = 0; k < bank.questions.size(); ++k) {
      SCOPED_TRACE("question " + std::to_string(k + 1));
      const QuestionEntry& want = bank.questions[k];
      const QuestionEntry& got = back.questions[k].entry;
      // Compared as exact strings, so a lost, added or collapsed blank is a failure.
      EXPECT_EQ(got.text, want.text);
      EXPECT_EQ(got.options, want.options);
      EXPECT_EQ(got.correct, want.correct);
      EXPECT_EQ(got.explanation, want.explanation);
      EXPECT_EQ(got.image, want.image);
      EXPECT_EQ(got.image_description, want.image_description);
    }
  }
}

// The path is built from the source directory set at compile time, so the tests do not depend on
// where they are started. A bank with errors fails the test with its findings in English, yet is
// still returned.
BankDocument Folder(const char* folder) {
  ReadResult read = ReadBankFolder(std::string(MARVOLIN_SOURCE_DIR) + "/" + folder);
  EXPECT_TRUE(read.ok()) << testing::PrintToString(
      BankFindingLines(read.findings, Severity::kError, Language::kEnglish));
  return read.document;
}

TEST(GiftRoundTrip, ShippedBank) {
  const BankDocument shipped = Folder("bank/shipped");
  ASSERT_EQ(shipped.questions.size(), 20U);
  // Makes sure that the bank still holds an option with blanks at its end, which a careless export
  // would trim. correct counts from one, hence the - 1; the check of the size above protects the
  // index 13.
  ASSERT_EQ(shipped.questions[13].options[shipped.questions[13].correct - 1], "2см.;    ");
  ExpectSameQuestions(shipped);
}

TEST(GiftRoundTrip, ExampleBank) { ExpectSameQuestions(Folder("bank/example")); }

// Short form for one question. correct counts from one, as in the entry itself.
QuestionEntry Q(std::string text, std::vector<std::string> options, int correct,
                std::vector<std::string> explanation = {}, std::vector<unsigned char> image = {},
                std::string image_description = {}) {
  QuestionEntry entry;
  entry.text = std::move(text);
  entry.options = std::move(options);
  entry.correct = correct;
  entry.explanation = std::move(explanation);
  entry.image = std::move(image);
  entry.image_description = std::move(image_description);
  return entry;
}

// Fills the six settings rows; only the second, which switches phrase mode by its last digit, and
// the fourth, the title, can be chosen. The default title holds a slash and braces, so every bank
// that keeps it also tests their escaping.
BankDocument Bank(std::vector<QuestionEntry> questions, const std::string& phrase_row = "ЧЕО - фраза от 2 части - 0",
                  const std::string& title = "Тема: a/b {трудна}") {
  return {{"Настройки - последната цифра", phrase_row, "Проверка за Тото - 1", title, "Дава описание - 1",
           "Дава обяснения - 1"},
          std::move(questions),
          {}};
}

// Texts that GIFT would trim, collapse, escape or read as markup.
TEST(GiftRoundTrip, TextsWithSpecialCharactersAndBlanks) {
  // The second question has the options "2см.;    " and "2см.;", which differ only in blanks at
  // the end, so trimming would make a wrong option equal to the right one. Others look like
  // markup, comments or a format name in brackets and must come back as plain text.
  ExpectSameQuestions(Bank({
      Q("Колко е 2 = 2? ~ # { } : \\ \\n край", {"a~b", "c=d", "e#f", "{g}", "h:i\\j"}, 3, {"ред # 1", "ред : 2"}),
      Q("Ключ с блясъци", {"2см.;    ", "2см.;", "  водещи", "двойни  блясъци", "\tтаб"}, 1, {}),
      Q("<b>не е HTML</b> &amp; &lt;", {"[html]x", "//y", "[z]", "a<br>b"}, 2, {"a<b", "c&d"}),
      Q("  водещ блясък", {"a", "b"}, 1, {"първи", "", "трети", "с блясък накрая ", "  с водещи"}),
      Q("неразделим\u00A0блясък", {"а\u00A0", "б"}, 1, {"// не е коментар", "[plain] не е формат"}),
      Q("Фигура", {"a", "b"}, 2, {"x"}, {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x3D, 0x3D}),
      Q("Описана фигура", {"a", "b"}, 1, {}, {0xFF, 0xD8, 0xFF, 0xD9},
        R"(Ъгъл "C" = 90° & AB > BC < AC; ~ # { } : \ 'кавички' „и“ &amp; <br>)"),
  }));
}

// Moodle's reader drops a blank next to an entity of the XML (Qt's writer
// gives &quot; for every double quote); a text that has anything to escape is
// written in CDATA, as Moodle's own writer does, so
// that no <text> holds an XML entity. "]]>" in a text still reads back.
TEST(GiftRoundTrip, MoodleXmlWritesEscapedTextsInCdata) {
  const BankDocument bank = Bank({
      Q(R"("а" "б" и 'в' <г>)", {R"("а" "б")", "a]]>b & c", "просто"}, 1, {R"(&quot; "д")"}),
      Q("Второ", {"a", "b"}, 1, {}),
      Q("Трето", {"a", "b"}, 1, {}),
  });
  const std::string xml = WriteMoodleXml(bank);
  // Visits every <text> element in the export, so one that holds an entity outside CDATA is found
  // wherever it stands.
  for (std::size_t at = xml.find("<text>"); at != std::string::npos; at = xml.find("<text>", at + 1)) {
    // 6 is the length of "<text>". With the tag at 10 and its end tag at 20, the text starts at 16
    // and has 20 - 10 - 6 = 4 characters.
    const std::string text = xml.substr(at + 6, xml.find("</text>", at) - at - 6);
    EXPECT_TRUE(text.find('&') == std::string::npos || text.starts_with("<![CDATA[")) << text;
  }
  // The loop above would also pass if quotes were written bare, so this pins the CDATA form for a
  // text with quotes.
  EXPECT_NE(xml.find(R"(<text><![CDATA["а" "б"]]></text>)"), std::string::npos) << xml;
  ExpectSameQuestions(bank);
}

// Banks that the export once wrote so that the import, or Moodle, read them
// differently; each row is one such bank.
TEST(GiftRoundTrip, TextsThatOnceCameBackChanged) {
  struct Case {
    std::string_view name;
    BankDocument bank;
  };
  const std::vector<unsigned char> picture{0xFF, 0xD8, 0xFF, 0xD9};
  // The title is the last argument of Bank, so the rows that set one must spell out the default
  // before it.
  const std::string no_phrase = "ЧЕО - фраза от 2 части - 0";
  // In the feedback row a line such as „b“: Не b. looks just like what the reader makes from a
  // wrong option's feedback. Lines in another order than the options, as in R, or next to an empty
  // line must still come back in place. The control character \x18 ends its literal because the c
  // after it would be read as one more hex digit.
  const std::vector<Case> cases = {
      {"an option that starts with a weight",
       Bank({Q("Q", {"%50%x", "%100%", "%"}, 2), Q("R", {"a", "%-5%b"}, 1, {}, picture)})},
      {"an explanation line that is just 0",
       Bank({Q("Q", {"a", "b"}, 1, {"x", "0", "y"}), Q("R", {"a", "b"}, 1, {"0"})})},
      {"the title top", Bank({Q("Q", {"a", "b"}, 1)}, no_phrase, "top")},
      {"a title that starts with $", Bank({Q("Q", {"a", "b"}, 1)}, no_phrase, "$course$")},
      {"a title with backslashes and braces", Bank({Q("Q", {"a", "b"}, 1)}, no_phrase, R"(a\{b} \\ c\n //d/)")},
      {"vertical tab and form feed in HTML",
       Bank({Q("  x\vy", {"a\f", "b"}, 1, {"c\vd"}), Q("e\vf", {"a", "b"}, 1, {}, picture)})},
      {"an option that is only a byte-order mark",
       Bank({Q("Q", {"\uFEFF", "b"}, 1), Q("R", {"\uFEFF", "b"}, 2, {}, picture)})},
      {"blanks of other widths that HTML would collapse",
       Bank({Q("  a\u0085b\u2003c\u3000d\u00A0e\u202Ff", {"\u1680x", "y\u205F"}, 1, {"z\u2009w"})})},
      {"characters XML cannot hold", Bank({Q("a\uFFFFb\x18"
                                             "c\uFFFE",
                                             {"\x01", "b"}, 1, {"\x1F"})})},
      {"two wrong options of the same text", Bank({Q("Q", {"18см.;", "15см.;", "18см.;"}, 2)})},
      {"private-use characters that the reader uses for escapes",
       Bank({Q("Q \uE00A \uE07B \uE0FF", {"\uE05C", "\uE0FF\uE00A"}, 1, {"\uE03D"})})},
      {"wrong-answer feedback lines",
       Bank({Q("Q", {"a", "b", "c"}, 1, {"Защото.", "„b“: Не b.", "„c“: Не c.", "Общо."}),
             Q("R", {"a", "b", "c"}, 2, {"„c“: Не c.", "„a“: Не a."}),
             Q("S", {"a", "b"}, 1, {"„b“: before an empty line", "", "x"}),
             Q("T", {"a", "b"}, 1, {"x", "", "„b“: after an empty line"}),
             Q("U", {"a", "b", "c"}, 1, {"„a“: the right one's", "„b“:", "„b“:  two blanks"}, picture)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameQuestions(c.bank);
  }
}

// A phrase test goes out in the Missing Word form and comes back with its
// gaps where they were, so that the import switches phrase mode on again.
TEST(GiftRoundTrip, PhraseBankKeepsItsGaps) {
  // The blanks around the gaps differ on purpose: two before it in the third question, two after
  // it in the fourth. The last has a figure with a description as well.
  const BankDocument bank = Bank(
      {
          Q("На състезанието ___ отговори.", {"ученикът", "ученика"}, 1, {"Подлог."}),
          Q("___ е столица.", {"София", "Пловдив", "Варна"}, 1, {}),
          Q("Лятото ще прекараме  ___ Франция.", {"във", "в"}, 1, {}),
          Q("Той ___  бърза.", {"не", "ни"}, 1, {}),
          Q("Фигура ___ тук.", {"а", "б"}, 2, {}, {0xFF, 0xD8, 0xFF, 0xD9}, "Чертеж след празното място"),
      },
      "ЧЕО - фраза от 2 части - 1");
  ExpectSameQuestions(bank);
  const ImportedQuestions back = ReadBack(bank);
  for (std::size_t k = 0; k < back.questions.size(); ++k) {
    // Index 3 is the question with two blanks after its gap. The Missing Word form gives back just
    // one there, so this question returns as ordinary text with its underscores, unchanged but not
    // marked.
    EXPECT_EQ(back.questions[k].missing_word, k != 3) << "question " << k + 1;
  }
}

// The language sample in bank/samples: imported, exported and imported again,
// it stays a phrase test with the same questions.
TEST(GiftRoundTrip, LanguageSampleStaysAPhraseTest) {
  // Opened in binary mode so that the reader gets the line ends as they are in the file.
  std::ifstream in(std::string(MARVOLIN_SOURCE_DIR) + "/bank/samples/bulgarian-language.gift", std::ios::binary);
  const std::string gift{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const ImportedQuestions sample = ReadGift("sample.gift", gift, {ReadHtml, ReadMarkdown});
  EXPECT_TRUE(sample.findings.empty()) << Printed(sample);
  ASSERT_GE(sample.questions.size(), 10U);
  // Takes the same way as the import: the questions read become a bank, and MakeBank sets its
  // phrase row.
  const BankDocument bank = MakeBank(sample, sample.title);
  // The 1 at the end means phrase mode is on. If it were off, the export below would say nothing
  // about a phrase test, so the test stops.
  ASSERT_EQ(bank.settings[1], "ЧЕО - фраза от 2 части - 1");
  ExpectSameQuestions(bank);
  // The loop may run over a member of the returned temporary, as binding it keeps the whole object
  // alive until the loop ends.
  for (const ImportedQuestion& question : ReadBack(bank).questions) {
    EXPECT_TRUE(question.missing_word) << question.entry.text;
  }
}

}  // namespace
}  // namespace marvolin
