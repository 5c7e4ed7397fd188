/*
 * Checks that one multiple-choice question, written as GIFT, as Aiken and as Moodle XML, ends in
 * the same findings and the same kept question. A table gives, for each rule, the texts and the
 * one result they share; each text goes through its reader, Of reduces what was read to an
 * Outcome, and Expect compares that with the row. The second test leaves the readers out and hands
 * a ParsedQuestion built by hand to TakeQuestion twice, first to be kept and then, after changes,
 * to be skipped, so the order of its steps matters.
 */
#include "tool/formats/import_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tool/formats/aiken/aiken_reader.h"
#include "tool/formats/gift/gift_reader.h"
#include "tool/formats/moodle_xml/moodle_xml_reader.h"
#include "tool/import_findings.h"

namespace marvolin {
namespace {

// The same markup functions go to all three readers, so formats can't differ because they were
// given different ones.
const GiftMarkup kMarkup{ReadHtml, ReadMarkdown};

// The constructor lets a row leave the feedback out, as in {"b", 0}; MoodleXml then still writes a
// feedback element, with empty text.
struct XmlAnswer {
  XmlAnswer(std::string text_, int fraction_, std::string feedback_ = "")
      : text(std::move(text_)), fraction(fraction_), feedback(std::move(feedback_)) {}
  std::string text;
  // In percent, and negative for a penalty: -50 is written as fraction="-50".
  int fraction;
  std::string feedback;
};

// One multiple-choice question without a name, so that it is called by its
// first words, as the other formats call it.
std::string MoodleXml(const std::string& text, const std::vector<XmlAnswer>& answers, const std::string& general = "") {
  // Texts go in as they are, without escaping, so a caller must pass valid XML. Markup is written
  // as "&lt;b&gt;" to reach the question as <b>, and an HTML entity is escaped once more:
  // "&amp;#0;" arrives as "&#0;", while a bare "&#0;" is not allowed in XML at all.
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question type=\"multichoice\">"
      "<questiontext format=\"html\"><text>" +
      text + "</text></questiontext><generalfeedback><text>" + general +
      "</text></generalfeedback><single>true</single>";
  for (const XmlAnswer& answer : answers) {
    xml += "<answer fraction=\"" + std::to_string(answer.fraction) + "\"><text>" + answer.text +
           "</text><feedback><text>" + answer.feedback + "</text></feedback></answer>";
  }
  return xml + "</question>\n</quiz>\n";
}

// What the file gave of its one question: the question, if it was kept, and
// its findings, whose file and line differ by format.
struct Outcome {
  // Empty when the question was skipped.
  std::optional<QuestionEntry> question;
  std::vector<Finding> findings;
};

// Reduces a reader's result to what the formats must share. The question is counted in found even
// when it is skipped, so 1 holds for rows of both kinds. The entry and findings are copied, since
// callers pass a temporary.
Outcome Of(const ImportedQuestions& read) {
  EXPECT_FALSE(read.error) << Error(read);
  EXPECT_EQ(read.found, 1);
  Outcome outcome;
  if (!read.questions.empty()) {
    outcome.question = read.questions.front().entry;
  }
  for (const ImportFinding& found : read.findings) {
    outcome.findings.push_back(found.finding);
  }
  return outcome;
}

// One character over the limit of 10000 that the table's row for long texts expects in its
// finding. A plain ASCII letter makes bytes and characters the same number.
const std::string kLong(10001, 'x');

// Each rule once, the same question written in each format that can say it
// (Aiken has no weights and no feedback; its key letter names one answer):
// every format gives the same message.
struct RuleCase {
  const char* rule;
  std::string gift;
  // Without a value, the row is not run for Aiken.
  std::optional<std::string> aiken;
  std::string moodle_xml;
  std::vector<Told> warnings;         // the code, severity and values of each, all alike
  std::optional<QuestionEntry> kept;  // the question, when it is kept
};

// The right option is counted from 1, so correct = 2 with options b, a, c means a.
QuestionEntry Entry(std::string text, std::vector<std::string> options, int correct,
                    std::vector<std::string> explanation = {}) {
  QuestionEntry entry;
  entry.text = std::move(text);
  entry.options = std::move(options);
  entry.correct = correct;
  entry.explanation = std::move(explanation);
  return entry;
}

// Option numbers in the findings count from 1 too: an empty second option gives {2}. Six options
// give {6, 2, 5}, the count and then the range allowed. A fault that occurs twice is still told
// once, as with two answers of 50% or three wrong options "b". In the last row the right answer's
// "Да." comes first although b stands before a, the wrong answer's feedback is led by its option's
// text, and c, having none, adds nothing.
std::vector<RuleCase> RuleCases() {
  return {
      {"a question without text",
       "<b></b> {=a ~b}",
       "<b></b>\nA. a\nB. b\nANSWER: A",
       MoodleXml("&lt;b&gt;&lt;/b&gt;", {{"a", 100}, {"b", 0}}),
       {Skip(FindingCode::kImportNoText)},
       std::nullopt},
      {"a penalty",
       "Q {=a ~%-50%b}",
       std::nullopt,
       MoodleXml("Q", {{"a", 100}, {"b", -50}}),
       {Skip(FindingCode::kImportPenalty, 0, {"-50"})},
       std::nullopt},
      {"partial credit",
       "Q {~%50%a ~%50%b}",
       std::nullopt,
       MoodleXml("Q", {{"a", 50}, {"b", 50}}),
       {Skip(FindingCode::kImportPartialCredit, 0, {"50"})},
       std::nullopt},
      {"more than five options",
       "Q {=1 ~2 ~3 ~4 ~5 ~6}",
       "Q\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nF. 6\nANSWER: A",
       MoodleXml("Q", {{"1", 100}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 0}}),
       {Skip(FindingCode::kImportOptionCount, 0, {6LL, 2LL, 5LL})},
       std::nullopt},
      {"one option",
       "Q {~%100%a}",
       "Q\nA. a\nANSWER: A",
       MoodleXml("Q", {{"a", 100}}),
       {Skip(FindingCode::kImportOptionCount, 0, {1LL, 2LL, 5LL})},
       std::nullopt},
      {"no right answer",
       "Q {~a ~b}",
       std::nullopt,
       MoodleXml("Q", {{"a", 0}, {"b", 0}}),
       {Skip(FindingCode::kImportNoRightAnswer)},
       std::nullopt},
      {"several right answers",
       "Q {=a =b ~c}",
       std::nullopt,
       MoodleXml("Q", {{"a", 100}, {"b", 100}, {"c", 0}}),
       {Skip(FindingCode::kImportSeveralRightAnswers)},
       std::nullopt},
      {"an empty option",
       "Q {=a ~<b></b> ~c}",
       "Q\nA. a\nB. <b></b>\nC. c\nANSWER: A",
       MoodleXml("Q", {{"a", 100}, {"&lt;b&gt;&lt;/b&gt;", 0}, {"c", 0}}),
       {Skip(FindingCode::kImportEmptyOption, 0, {2LL})},
       std::nullopt},
      {"an option with the right one's text",
       "Q {=a ~b ~a}",
       "Q\nA. a\nB. b\nC. a\nANSWER: A",
       MoodleXml("Q", {{"a", 100}, {"b", 0}, {"a", 0}}),
       {Skip(FindingCode::kImportSameAsCorrect, 0, {1LL, 3LL, "a", 1LL})},
       std::nullopt},
      {"two wrong options alike are kept",
       "Q {=a ~b ~b ~b}",
       "Q\nA. a\nB. b\nC. b\nD. b\nANSWER: A",
       MoodleXml("Q", {{"a", 100}, {"b", 0}, {"b", 0}, {"b", 0}}),
       {Warn(FindingCode::kImportSameWrongAnswers, 0, {"b"})},
       Entry("Q", {"a", "b", "b", "b"}, 1)},
      {"a text over the length limit",
       "Q {=a ~" + kLong + "}",
       "Q\nA. a\nB. " + kLong + "\nANSWER: A",
       MoodleXml("Q", {{"a", 100}, {kLong, 0}}),
       {Skip(FindingCode::kImportOptionTooLong, 0, {2LL, 10001LL, 10000LL})},
       std::nullopt},
      {"a NUL and a line break brought in by entities",
       "Q&#0;R&#10;S {=a ~b}",
       "Q&#0;R&#10;S\nA. a\nB. b\nANSWER: A",
       MoodleXml("Q&amp;#0;R&amp;#10;S", {{"a", 100}, {"b", 0}}),
       {Warn(FindingCode::kImportEntityLeftOut)},
       Entry("QR S", {"a", "b"}, 1)},
      {"the explanation: the right answer's feedback, each wrong one's, the general one",
       "Q {~b #Не. =a #Да. ~c ####Общо.}",
       std::nullopt,
       MoodleXml("Q", {{"b", 0, "Не."}, {"a", 100, "Да."}, {"c", 0}}, "Общо."),
       {},
       Entry("Q", {"b", "a", "c"}, 2, {"Да.", "„b“: Не.", "Общо."})},
  };
}

// Stricter than ExpectTold: values are always compared, so a row without values demands a finding
// without values.
void Expect(const Outcome& outcome, const RuleCase& c) {
  // Stops here on a mismatch, as the loop indexes both lists by one counter. Only this call ends;
  // the other formats and rows still run.
  ASSERT_EQ(outcome.findings.size(), c.warnings.size());
  for (std::size_t i = 0; i < c.warnings.size(); ++i) {
    const Finding& got = outcome.findings[i];
    EXPECT_EQ(FindingCodeName(got.code), FindingCodeName(c.warnings[i].code));
    EXPECT_EQ(got.severity, c.warnings[i].severity);
    EXPECT_EQ(got.values, c.warnings[i].values);
  }
  // Must be fatal as well, because the question is dereferenced below.
  ASSERT_EQ(outcome.question.has_value(), c.kept.has_value());
  if (c.kept) {
    EXPECT_EQ(outcome.question->text, c.kept->text);
    EXPECT_EQ(outcome.question->options, c.kept->options);
    EXPECT_EQ(outcome.question->correct, c.kept->correct);
    EXPECT_EQ(outcome.question->explanation, c.kept->explanation);
  }
}

TEST(ImportRules, EveryFormatGivesTheSameVerdictInTheSameWords) {
  for (const RuleCase& c : RuleCases()) {
    SCOPED_TRACE(c.rule);
    {
      // Each format has its own block so that its trace ends with it and a failure names one
      // format only, under the rule's name.
      SCOPED_TRACE("GIFT");
      Expect(Of(ReadGift("t.gift", c.gift, kMarkup)), c);
    }
    if (c.aiken) {
      SCOPED_TRACE("Aiken");
      Expect(Of(ReadAiken("t.txt", *c.aiken, kMarkup)), c);
    }
    {
      SCOPED_TRACE("Moodle XML");
      Expect(Of(ReadMoodleXml("q.xml", c.moodle_xml, kMarkup)), c);
    }
  }
}

// The rules judge a parsed question whatever format it came from: the
// reader's warnings go with a kept question and are dropped with a skipped
// one, and the place stands before every message.
TEST(ImportRules, TheReadersWarningsGoOnlyWithAKeptQuestion) {
  ParsedQuestion question;
  question.where = {"f", 4, "Q"};
  question.text = "Q";
  // Weights are percentages: a is right, b is wrong.
  question.answers = {{"a", {}, 100.0}, {"b", {}, 0.0}};
  question.warnings = {QuestionNote(FindingCode::kImportAikenPicture, {}, Field::kPicture)};
  ImportedQuestions kept;
  kept.questions.resize(2);  // two questions taken before it: it is the third
  EXPECT_TRUE(TakeQuestion(question, kept));
  ASSERT_EQ(kept.questions.size(), 3U);
  EXPECT_EQ(kept.questions[2].line, 4);
  ExpectTold(kept, {Warn(FindingCode::kImportAikenPicture, 4, {}, "Q")}, "f");
  // The place counts from 1 among the kept questions: two before it make this number 3, at index
  // 2.
  EXPECT_EQ(kept.findings[0].finding.place.question, 3);
  EXPECT_EQ(kept.findings[0].finding.place.field, Field::kPicture);
  EXPECT_EQ(ImportLine(kept.findings[0], Language::kEnglish),
            "f:4: question \"Q\": a picture is left out; an Aiken question has none, write it as GIFT");

  // A second answer worth 100 makes the question one to skip. The picture warning is still in
  // question.warnings, so its absence below shows that it was dropped.
  question.answers[1].weight = 100.0;
  question.marks_hint = QuestionNote(FindingCode::kImportHintNewAnswer, {"=", "=b"});
  // A fresh result, so that the findings of the kept question don't mix with these.
  ImportedQuestions skipped;
  EXPECT_FALSE(TakeQuestion(question, skipped));
  EXPECT_TRUE(skipped.questions.empty());
  ExpectTold(skipped,
             {Skip(FindingCode::kImportSeveralRightAnswers, 4, {}, "Q"),
              Hint(FindingCode::kImportHintNewAnswer, 4, {"=", "=b"})},
             "f");
  // A skipped question has no position among the kept ones, hence 0.
  EXPECT_EQ(skipped.findings[0].finding.place.question, 0);
  // Two findings make one printed line: the hint is joined to the error before it with a
  // semicolon, without repeating the place.
  EXPECT_EQ(ImportLines(skipped.findings, Language::kEnglish),
            std::vector<std::string>{"f:4: question \"Q\": skipped: several right answers; the test has "
                                     "exactly one right option per question; the = in \"=b\" starts "
                                     "a new answer: write \\= for each = that is part of the text"});
  // The language is chosen only when printing: the same findings give the Bulgarian line, with the
  // values = and =b unchanged inside the translated words.
  EXPECT_EQ(ImportLines(skipped.findings, Language::kBulgarian),
            std::vector<std::string>{"f:4: въпрос „Q“: пропуснат: има няколко верни отговора; в теста всеки въпрос "
                                     "има точно един верен отговор; знакът = в „=b“ започва нов отговор: пишете \\= "
                                     "за =, който е част от текста"});
}

}  // namespace
}  // namespace marvolin
