/*
 * Builds the Moodle XML in memory with one stream writer passed down through the helpers, so the
 * order of calls is the order of elements in the result. A category entry goes first, then the
 * questions, numbered from 1 in bank order. Bank texts pass two layers: HtmlText makes HTML of
 * them, then Text puts that HTML into XML.
 */
#include "tool/formats/moodle_xml/moodle_xml_writer.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include "tool/formats/base64.h"
#include "tool/formats/gift/gift_writer.h"

namespace marvolin {
namespace {

constexpr std::size_t kTitleRow = 3;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The break goes between lines only: {"a", "b"} gives a<br>b, and an empty list gives an empty
// string.
std::string HtmlLines(const std::vector<std::string>& lines) {
  std::string html;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    html += (i == 0 ? "" : "<br>") + HtmlText(lines[i]);
  }
  return html;
}

// Moodle's reader drops a blank between two entities, or after one before a
// letter outside ASCII ("&quot;а&quot; &quot;б&quot;" reaches it as
// "а""б"); as Moodle's own writer does, a text with anything to escape goes
// in CDATA, where it needs no entities.
void Text(QXmlStreamWriter& xml, const std::string& text) {
  xml.writeStartElement("text");
  if (text.find_first_of("<>&\"'") == std::string::npos) {
    xml.writeCharacters(Q(text));
  } else {
    xml.writeCDATA(Q(text));
  }
  xml.writeEndElement();
}

void TextElement(QXmlStreamWriter& xml, const char* element, const std::string& html) {
  xml.writeStartElement(element);
  xml.writeAttribute("format", "html");
  Text(xml, html);
  xml.writeEndElement();
}

void Question(QXmlStreamWriter& xml, const QuestionEntry& question, int k) {
  const std::string name = std::string(k < 10 ? "q0" : "q") + std::to_string(k);
  const Feedback feedback = SplitFeedback(question);
  xml.writeStartElement("question");
  xml.writeAttribute("type", "multichoice");
  xml.writeStartElement("name");
  Text(xml, name);
  xml.writeEndElement();
  xml.writeStartElement("questiontext");
  xml.writeAttribute("format", "html");
  std::string text = HtmlText(question.text);
  if (!question.image.empty()) {
    text += "<br><img src=\"@@PLUGINFILE@@/" + name + ".jpg\"";
    if (!question.image_description.empty()) {
      text += " alt=\"" + HtmlAttribute(question.image_description) + "\"";
    }
    text += ">";
  }
  Text(xml, text);
  if (!question.image.empty()) {
    xml.writeStartElement("file");
    xml.writeAttribute("name", Q(name + ".jpg"));
    xml.writeAttribute("path", "/");
    xml.writeAttribute("encoding", "base64");
    xml.writeCharacters(Q(EncodeBase64(question.image)));
    xml.writeEndElement();
  }
  xml.writeEndElement();
  TextElement(xml, "generalfeedback", HtmlLines(feedback.general));
  xml.writeTextElement("defaultgrade", "1");
  xml.writeTextElement("penalty", "0");
  xml.writeTextElement("hidden", "0");
  xml.writeTextElement("single", "true");
  xml.writeTextElement("shuffleanswers", "true");
  xml.writeTextElement("answernumbering", "ABCD");
  for (std::size_t p = 0; p < question.options.size(); ++p) {
    // `correct` counts from 1 and p from 0: with correct 2, the option at p = 1 gets fraction 100,
    // the others 0.
    const bool right = static_cast<int>(p) + 1 == question.correct;
    xml.writeStartElement("answer");
    xml.writeAttribute("fraction", right ? "100" : "0");
    xml.writeAttribute("format", "html");
    Text(xml, HtmlText(question.options[p]));
    // feedback.wrong is read by option index, so it needs a place for each wrong option; a place
    // without a value still writes an empty <feedback>.
    const std::string said =
        right ? HtmlLines(feedback.right) : (feedback.wrong[p] ? HtmlText(*feedback.wrong[p]) : std::string());
    TextElement(xml, "feedback", said);
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

}  // namespace

std::string WriteMoodleXml(const BankDocument& bank, const std::string& header) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement("quiz");
  const std::string title = bank.settings.size() > kTitleRow ? bank.settings[kTitleRow] : "";
  // XML forbids "--" inside a comment, so the header must not hold it; the blank at the end keeps
  // a final dash away from the closing mark.
  xml.writeComment(Q(
      " " +
      (header.empty() ? std::to_string(bank.questions.size()) + " questions, written by marvolin-bank export-moodle-xml"
                      : header) +
      " "));
  // Moodle puts questions under the category entry that precedes them, so this comes before the
  // loop. The import takes its title from it and does not count it as a question.
  xml.writeStartElement("question");
  xml.writeAttribute("type", "category");
  xml.writeStartElement("category");
  Text(xml, CategoryPath(title));
  xml.writeEndElement();
  xml.writeEndElement();
  int k = 0;
  for (const QuestionEntry& question : bank.questions) {
    Question(xml, question, ++k);
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  return bytes.toStdString();
}

}  // namespace marvolin
