#include "tool/formats/moodle_xml/moodle_xml_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvolin {
namespace {

ImportedQuestions Read(const std::string& xml) { return ReadMoodleXml("q.xml", xml, {ReadHtml, ReadMarkdown}); }

std::string Quiz(const std::string& questions) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
}

std::string MultipleChoice(const std::string& text, const std::string& answers, const std::string& single = "true") {
  return "<question type=\"multichoice\"><name><text>Въпрос</text></name><questiontext format=\"html\"><text>" + text +
         "</text></questiontext><single>" + single + "</single>" + answers + "</question>\n";
}

TEST(MoodleXml, FormatsOfTheTexts) {
  const ImportedQuestions read = Read(Quiz(
      "<question type=\"multichoice\"><questiontext format=\"plain_text\"><text>&lt;b&gt; stays</text></questiontext>"
      "<answer fraction=\"100\" format=\"markdown\"><text>**a**</text></answer>"
      "<answer fraction=\"0\" format=\"moodle_auto_format\"><text>b &amp;amp; c</text></answer></question>"));
  ASSERT_EQ(read.questions.size(), 1U) << testing::PrintToString(read.warnings);
  EXPECT_EQ(read.questions[0].entry.text, "<b> stays");
  EXPECT_EQ(read.questions[0].entry.options, (std::vector<std::string>{"a", "b & c"}));
}

// Every kind the test cannot ask is left out with a warning at its line.
TEST(MoodleXml, SkippedQuestionsNameTheirLine) {
  const ImportedQuestions read = Read(Quiz(MultipleChoice("Q", "<answer fraction=\"100\"><text>a</text></answer>") +
                                           MultipleChoice("R",
                                                          "<answer fraction=\"33.33333\"><text>a</text></answer>"
                                                          "<answer fraction=\"66.66667\"><text>b</text></answer>") +
                                           MultipleChoice("S",
                                                          "<answer fraction=\"100\"><text>a</text></answer>"
                                                          "<answer fraction=\"0\"><text>a</text></answer>") +
                                           "<question type=\"essay\"><name><text>Есе</text></name></question>\n" +
                                           MultipleChoice("T",
                                                          "<answer fraction=\"100\"><text>a</text></answer>"
                                                          "<answer fraction=\"0\"><text>b</text></answer>")));
  EXPECT_EQ(read.found, 5);
  ASSERT_EQ(read.questions.size(), 1U);
  EXPECT_EQ(read.questions[0].line, 7);
  const std::vector<std::string> expected = {
      "q.xml:3: question \"Въпрос\": skipped: has 1 answers; a question needs 2 to 5 options",
      "q.xml:4: question \"Въпрос\": skipped: partial credit (an answer weighted 33.33333%)",
      "q.xml:5: question \"Въпрос\": skipped: two answers read \"a\"",
      "q.xml:6: question \"Есе\": skipped: a question of the kind \"essay\""};
  ASSERT_EQ(read.warnings.size(), expected.size()) << testing::PrintToString(read.warnings);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NE(read.warnings[i].find(expected[i]), std::string::npos) << read.warnings[i];
  }
}

// Qt's XML reader loads no external entity and expands internal ones only to
// a bound; a file that asks for more is refused, not read for minutes.
TEST(MoodleXml, EntitiesAreBoundedAndNothingOutsideIsRead) {
  std::string laughs = "<!DOCTYPE quiz [<!ENTITY a0 \"aaaaaaaaaa\">";
  for (int i = 1; i < 9; ++i) {
    laughs += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) {
      laughs += "&a" + std::to_string(i - 1) + ";";
    }
    laughs += "\">";
  }
  laughs += "]>\n<quiz>" + MultipleChoice("&a8;", "") + "</quiz>";
  EXPECT_NE(Read(laughs).error.find("q.xml: line "), std::string::npos);

  const ImportedQuestions outside = Read("<!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<quiz>" +
                                         MultipleChoice("Q &x;",
                                                        "<answer fraction=\"100\"><text>a</text></answer>"
                                                        "<answer fraction=\"0\"><text>b</text></answer>") +
                                         "</quiz>");
  for (const ImportedQuestion& question : outside.questions) {
    EXPECT_EQ(question.entry.text.find("root:"), std::string::npos);
  }
}

TEST(MoodleXml, AFileThatIsNoMoodleXmlIsRefused) {
  EXPECT_NE(
      Read("<html><body>Q</body></html>").error.find("q.xml: not a Moodle XML question file: it begins with <html>"),
      std::string::npos);
  EXPECT_NE(Read(Quiz(MultipleChoice("Q", "")).substr(0, 80)).error.find("q.xml: line "), std::string::npos);
  EXPECT_NE(Read("Q {=a ~b}").error.find("not valid XML"), std::string::npos);
}

}  // namespace
}  // namespace marvolin
