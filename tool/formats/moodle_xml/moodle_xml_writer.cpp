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

std::string HtmlLines(const std::vector<std::string>& lines) {
  std::string html;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    html += (i == 0 ? "" : "<br>") + HtmlText(lines[i]);
  }
  return html;
}

void TextElement(QXmlStreamWriter& xml, const char* element, const std::string& html) {
  xml.writeStartElement(element);
  xml.writeAttribute("format", "html");
  xml.writeTextElement("text", Q(html));
  xml.writeEndElement();
}

void Question(QXmlStreamWriter& xml, const QuestionEntry& question, int k) {
  const std::string name = std::string(k < 10 ? "q0" : "q") + std::to_string(k);
  const Feedback feedback = SplitFeedback(question);
  xml.writeStartElement("question");
  xml.writeAttribute("type", "multichoice");
  xml.writeStartElement("name");
  xml.writeTextElement("text", Q(name));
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
  xml.writeTextElement("text", Q(text));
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
    const bool right = static_cast<int>(p) + 1 == question.correct;
    xml.writeStartElement("answer");
    xml.writeAttribute("fraction", right ? "100" : "0");
    xml.writeAttribute("format", "html");
    xml.writeTextElement("text", Q(HtmlText(question.options[p])));
    const std::string said =
        right ? HtmlLines(feedback.right) : (feedback.wrong[p] ? HtmlText(*feedback.wrong[p]) : std::string());
    TextElement(xml, "feedback", said);
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

}  // namespace

std::string WriteMoodleXml(const BankDocument& bank) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement("quiz");
  const std::string title = bank.settings.size() > kTitleRow ? bank.settings[kTitleRow] : "";
  xml.writeComment(
      Q(" " + std::to_string(bank.questions.size()) + " questions, written by marvolin-bank export-moodle-xml "));
  xml.writeStartElement("question");
  xml.writeAttribute("type", "category");
  xml.writeStartElement("category");
  xml.writeTextElement("text", Q(CategoryPath(title)));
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
