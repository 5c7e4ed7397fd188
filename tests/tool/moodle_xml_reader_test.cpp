/*
 * Checks how Moodle XML becomes imported questions and findings. Many tests build the document
 * from strings: MultipleChoice writes a question, Quiz puts the declaration and the root element
 * around it, and Read hands the text to the reader under the name q.xml. The tests then compare
 * the questions, or the findings with their codes and lines. The expected lines rest on where the
 * two builders break lines, so a change to either builder moves them.
 */
#include "tool/formats/moodle_xml/moodle_xml_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool/import_findings.h"

namespace marvolin {
namespace {

ImportedQuestions Read(const std::string& xml) { return ReadMoodleXml("q.xml", xml, {ReadHtml, ReadMarkdown}); }

std::string Quiz(const std::string& questions) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
}

// The whole question is one line with one break at its end, so the next question stands one line
// lower. The text and answers go in unescaped: a caller writes &lt; for a literal <, and can also
// pass an entity reference.
std::string MultipleChoice(const std::string& text, const std::string& answers, const std::string& single = "true") {
  return "<question type=\"multichoice\"><name><text>Въпрос</text></name><questiontext format=\"html\"><text>" + text +
         "</text></questiontext><single>" + single + "</single>" + answers + "</question>\n";
}

TEST(MoodleXml, FormatsOfTheTexts) {
  // XML escapes are undone first, then the text's own format is applied. Plain text stops after
  // the first step, so <b> stays as letters. The last answer goes from &amp;amp; to &amp; and
  // then, read as HTML, to a bare &.
  const ImportedQuestions read = Read(Quiz(
      "<question type=\"multichoice\"><questiontext format=\"plain_text\"><text>&lt;b&gt; stays</text></questiontext>"
      "<answer fraction=\"100\" format=\"markdown\"><text>**a**</text></answer>"
      "<answer fraction=\"0\" format=\"moodle_auto_format\"><text>b &amp;amp; c</text></answer></question>"));
  ASSERT_EQ(read.questions.size(), 1U) << Printed(read);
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
  // In order: one option where 2 to 5 are needed, credit split between two answers, the same text
  // as a right and a wrong answer, and an essay. The titles come from the name elements.
  ExpectTold(read,
             {Skip(FindingCode::kImportOptionCount, 3, {1LL, 2LL, 5LL}, "Въпрос"),
              Skip(FindingCode::kImportPartialCredit, 4, {"33.33333"}, "Въпрос"),
              Skip(FindingCode::kImportSameAsCorrect, 5, {1LL, 2LL, "a", 1LL}, "Въпрос"),
              Skip(FindingCode::kImportMoodleOtherKind, 6, {"essay"}, "Есе")},
             "q.xml");
}

// Qt's XML reader loads no external entity and expands internal ones only to
// a bound; a file that asks for more is refused, not read for minutes.
TEST(MoodleXml, EntitiesAreBoundedAndNothingOutsideIsRead) {
  // Entity a0 is ten letters and each later one names the one before it ten times, so a8 would
  // expand to 1,000,000,000 letters from less than a kilobyte of XML.
  std::string laughs = "<!DOCTYPE quiz [<!ENTITY a0 \"aaaaaaaaaa\">";
  for (int i = 1; i < 9; ++i) {
    laughs += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) {
      laughs += "&a" + std::to_string(i - 1) + ";";
    }
    laughs += "\">";
  }
  laughs += "]>\n<quiz>" + MultipleChoice("&a8;", "") + "</quiz>";
  ExpectRefused(Read(laughs), FindingCode::kImportXmlDoctype, "q.xml", 1);

  const ImportedQuestions outside = Read("<!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<quiz>" +
                                         MultipleChoice("Q &x;",
                                                        "<answer fraction=\"100\"><text>a</text></answer>"
                                                        "<answer fraction=\"0\"><text>b</text></answer>") +
                                         "</quiz>");
  // A Unix password file normally has a line that starts with "root:", so finding that in a
  // question would show that the outside file was read.
  for (const ImportedQuestion& question : outside.questions) {
    EXPECT_EQ(question.entry.text.find("root:"), std::string::npos);
  }
}

// Moodle never writes a DOCTYPE, and its entities could make a small file
// gigabytes: it is refused at the line where it starts, whatever it declares.
TEST(MoodleXml, ADocumentTypeIsRefusedAtItsLine) {
  const std::string answers =
      R"(<answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer>)";
  // No nesting is needed for a large expansion: 4000 letters named 200 times make 800,000.
  const std::string big(4000, 'x');
  std::string many;
  for (int i = 0; i < 200; ++i) {
    many += "&e;";
  }
  // Inner declarations, an outside one, a bare one, and some that run over several lines with
  // either kind of line break. The question below names &e; even where it is not declared, and the
  // finding must still be the one about the DOCTYPE.
  const std::string declarations[] = {
      "<!DOCTYPE quiz [<!ENTITY e \"" + big + "\">]>",
      "<!DOCTYPE quiz SYSTEM \"file:///etc/passwd\">",
      "<!DOCTYPE quiz>",
      "<!DOCTYPE quiz [\n  <!ENTITY e \"x\">\n  <!ENTITY f \"y\">\n]>",
      "<!DOCTYPE quiz [\r\n  <!ENTITY e \"x\">\r\n]>",
  };
  for (const std::string& declaration : declarations) {
    SCOPED_TRACE(declaration.substr(0, 40));
    const ImportedQuestions read = Read("<?xml version=\"1.0\"?>\n<!-- a\nb -->" + declaration + "\n<quiz>" +
                                        MultipleChoice(many, answers) + "</quiz>");
    ExpectRefused(read, FindingCode::kImportXmlDoctype, "q.xml", 3);
  }
}

// <single> as PHP reads a truth, which is how Moodle reads it.
TEST(MoodleXml, SingleIsReadAsMoodleReadsIt) {
  const std::string answers =
      R"(<answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer>)";
  // An empty value, "0" and "false" mean several answers, and blanks around "false" do not matter.
  // Capitals do: "FALSE" counts as true, and so does "no".
  const struct {
    std::string single;
    bool one_answer;
  } cases[] = {{"true", true},     {"1", true},      {"FALSE", true}, {"no", true},
               {" false ", false}, {"false", false}, {"0", false},    {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("<single>" + c.single + "</single>");
    // A question that allows several answers is not imported, so the number of questions shows how
    // the value was read.
    EXPECT_EQ(Read(Quiz(MultipleChoice("Q", answers, c.single))).questions.size(), c.one_answer ? 1U : 0U);
  }
  // With no such element at all the question has one answer, unlike with an empty element.
  const std::string without =
      "<question type=\"multichoice\"><questiontext><text>Q</text></questiontext>" + answers + "</question>";
  EXPECT_EQ(Read(Quiz(without)).questions.size(), 1U);
}

// An answer, a feedback or the general feedback with no format attribute has
// the question text's format.
TEST(MoodleXml, TextsWithoutAFormatTakeTheQuestionTextsFormat) {
  // The general feedback stands before the answers here, yet the explanation must begin with the
  // right answer's feedback. The second answer names HTML as its own format, which wins over the
  // question's: its <b> is a tag and drops out, leaving "ac".
  const ImportedQuestions plain = Read(Quiz(
      "<question type=\"multichoice\"><questiontext format=\"plain_text\"><text>a&lt;b or b&gt;c?</text>"
      "</questiontext><generalfeedback><text>x&lt;y&gt;z</text></generalfeedback>"
      "<answer fraction=\"100\"><text>a&lt;b or b&gt;c</text><feedback><text>1&lt;2&gt;0</text></feedback></answer>"
      "<answer fraction=\"0\" format=\"html\"><text>a&lt;b&gt;c</text></answer></question>"));
  ASSERT_EQ(plain.questions.size(), 1U) << Printed(plain);
  const QuestionEntry& entry = plain.questions[0].entry;
  EXPECT_EQ(entry.text, "a<b or b>c?");
  EXPECT_EQ(entry.options, (std::vector<std::string>{"a<b or b>c", "ac"}));
  EXPECT_EQ(entry.explanation, (std::vector<std::string>{"1<2>0", "x<y>z"}));

  // With no format anywhere the texts are read as HTML, so the tag disappears here too.
  const ImportedQuestions html = Read(
      Quiz("<question type=\"multichoice\"><questiontext><text>Q</text></questiontext>"
           "<answer fraction=\"100\"><text>a&lt;b&gt;c</text></answer><answer fraction=\"0\"><text>d</text></answer>"
           "</question>"));
  ASSERT_EQ(html.questions.size(), 1U);
  EXPECT_EQ(html.questions[0].entry.options[0], "ac");
}

// Moodle 1.9 wrote a question's picture after its text; Moodle takes it as a
// picture after the text's own.
TEST(MoodleXml, Moodle19PicturesAreTaken) {
  const std::string answers =
      R"(<answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer>)";
  const std::string gif = "R0lGODlhAQABAAAAACw=";  // base64 of bytes, whatever they show: the import checks them
  // The old elements go between the question's text and its answers; the text must come already
  // escaped.
  const auto question = [&](const std::string& text, const std::string& old) {
    return R"(<question type="multichoice"><questiontext format="html"><text>)" + text + "</text></questiontext>" +
           old + answers + "</question>";
  };
  const ImportedQuestions read =
      Read(Quiz(question("Q", "<image>pics/moodle 1.png</image><image_base64>" + gif + "</image_base64>")));
  ASSERT_EQ(read.questions.size(), 1U);
  // Twenty base64 characters with one "=" at the end are five groups of three bytes less one, so
  // 14.
  EXPECT_EQ(read.questions[0].entry.image.size(), 14U);
  EXPECT_TRUE(read.findings.empty()) << Printed(read);

  // The picture inside the text comes first and the old element makes a second one. That costs a
  // warning, not the question.
  const ImportedQuestions second =
      Read(Quiz(question("Q &lt;img src=\"data:image/gif;base64," + gif + "\"&gt;",
                         "<image>moodle.png</image><image_base64>" + gif + "</image_base64>")));
  ASSERT_EQ(second.questions.size(), 1U);
  ExpectTold(second, {Warn(FindingCode::kImportSecondPicture, 3)}, "q.xml");

  // A name without the picture, as Moodle 1.9 wrote a picture of the course's
  // files, carries nothing.
  const ImportedQuestions named = Read(Quiz(question("Q", "<image>moodle.png</image>")));
  ASSERT_EQ(named.questions.size(), 1U);
  EXPECT_TRUE(named.questions[0].entry.image.empty());
}

TEST(MoodleXml, AFileThatIsNoXmlIsNamedByItsKind) {
  ExpectRefused(Read(std::string("PK\x03\x04\x14\0\0\0", 8)), FindingCode::kImportXmlFileIsDocument, "q.xml", 0,
                {"ZIP: Word .docx, LibreOffice .odt, Moodle .mbz"});
  const ImportedQuestions gzip = Read(std::string("\x1F\x8B\x08\0\0\0", 6));
  ExpectRefused(gzip, FindingCode::kImportXmlFileIsDocument, "q.xml", 0, {"gzip: Moodle .mbz"});
  EXPECT_EQ(Error(gzip),
            "q.xml: the file is a document of the kind gzip: Moodle .mbz, not a text file; export the questions from "
            "Moodle's question bank as \"Moodle XML format\"");
  // These are Windows-1251 bytes under a declaration that names no encoding, so XML takes them for
  // UTF-8, which they are not. The document is also cut short, but the finding must name the
  // encoding, which tells the teacher more.
  ExpectRefused(Read("<?xml version=\"1.0\"?>\n<quiz>\n<question "
                     "type=\"multichoice\"><questiontext><text>\xC2\xFA\xEF\xF0\xEE\xF1"),
                FindingCode::kImportFileNotUtf8Cp1251, "q.xml", 3);
  // Text in the encoding its declaration names is XML all the same.
  const std::string cp1251 =
      "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<quiz>" +
      MultipleChoice("\xC2\xFA\xEF\xF0\xEE\xF1",
                     R"(<answer fraction="100"><text>a</text></answer><answer fraction="0"><text>b</text></answer>)") +
      "</quiz>";
  const ImportedQuestions read = Read(cp1251);
  ASSERT_EQ(read.questions.size(), 1U) << Error(read);
  // MultipleChoice writes the question's name in UTF-8 even inside this Windows-1251 document, so
  // the text is the part to compare.
  EXPECT_EQ(read.questions[0].entry.text, "Въпрос");
}

TEST(MoodleXml, AFileThatIsNoMoodleXmlIsRefused) {
  // Well-formed XML with another root element gets a code of its own, and the finding carries that
  // element's name.
  ExpectRefused(Read("<html><body>Q</body></html>"), FindingCode::kImportXmlNotQuiz, "q.xml", 0, {"html"});
  const ImportedQuestions cut = Read(Quiz(MultipleChoice("Q", "")).substr(0, 80));
  ExpectRefused(cut, FindingCode::kImportXmlInvalid, "q.xml", 3);
  // The quoted reason is the XML reader's own wording, so the check stops where it begins.
  EXPECT_NE(Error(cut).find("q.xml:3: not valid XML (the XML reader says \""), std::string::npos) << Error(cut);
  ExpectRefused(Read("Q {=a ~b}"), FindingCode::kImportXmlInvalid, "q.xml", 1);
}

}  // namespace
}  // namespace marvolin
