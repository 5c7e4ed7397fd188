#include "tool/formats/moodle_xml/moodle_xml_reader.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>
#include <map>
#include <optional>

#include "bank/bank_source.h"
#include "tool/formats/base64.h"
#include "tool/formats/gift/gift_parts.h"
#include "tool/formats/html_pictures.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

using gift::Format;

constexpr std::string_view kExportAgain = "export the questions from Moodle's question bank as \"Moodle XML format\"";

// An XML declaration that names an encoding other than UTF-8, which Qt's
// reader decodes by itself.
bool DeclaresOtherEncoding(std::string_view text) {
  const std::string declaration = Lowercase(text.substr(0, text.find('>')));
  const std::size_t at = declaration.find("encoding=");
  if (!declaration.starts_with("<?xml") || at == std::string::npos) {
    return false;
  }
  std::string_view name = std::string_view(declaration).substr(at + 9);
  if (!name.empty() && (name.front() == '"' || name.front() == '\'')) {
    name.remove_prefix(1);
  }
  return !name.starts_with("utf-8");
}

// A text element of a question: <questiontext format="html"><text>...</text>
// <file name="..." encoding="base64">...</file></questiontext>.
struct XmlText {
  std::optional<Format> format;  // nothing when the element has no format attribute
  std::string text;
  std::map<std::string, std::string> files;  // by name, still base64
};

struct XmlAnswer {
  double fraction = 0;
  XmlText text;
  XmlText feedback;
};

struct XmlQuestion {
  std::string type;
  int line = 0;
  std::string name;
  XmlText text;
  XmlText general;
  std::string single = "true";
  std::string old_picture_name;  // Moodle 1.9's <image>, written after the text
  std::string old_picture;       // and its <image_base64>
  std::string category;          // of a category entry
  std::vector<XmlAnswer> answers;
};

std::optional<Format> FormatNamed(const QString& name) {
  if (name.isEmpty()) {
    return std::nullopt;
  }
  if (name == "plain_text") {
    return Format::kPlain;
  }
  if (name == "markdown") {
    return Format::kMarkdown;
  }
  if (name == "moodle_auto_format") {
    return Format::kMoodle;
  }
  return Format::kHtml;
}

std::string Std(const QString& text) { return text.toStdString(); }

class Parser {
 public:
  explicit Parser(std::string_view text) : xml_(QByteArray(text.data(), static_cast<qsizetype>(text.size()))) {}

  // The questions, or why the file is no Moodle XML.
  std::optional<std::string> Read(std::vector<XmlQuestion>& questions) {
    // A DOCTYPE's entities would be expanded wherever they are named, one
    // entity of a few kilobytes named a thousand times making gigabytes;
    // Moodle never writes one.
    while (!xml_.atEnd() && xml_.readNext() != QXmlStreamReader::StartElement) {
      if (xml_.tokenType() == QXmlStreamReader::DTD) {
        return "line " + std::to_string(xml_.lineNumber()) +
               ": the file declares a document type (<!DOCTYPE ...>), which Moodle never writes and which is not "
               "read; export the questions from Moodle again as \"Moodle XML format\", or delete the declaration";
      }
    }
    if (xml_.tokenType() != QXmlStreamReader::StartElement) {
      return Fault();
    }
    if (xml_.name() != QLatin1String("quiz")) {
      return "not a Moodle XML question file: it begins with <" + Std(xml_.name().toString()) +
             ">, not <quiz>; export the questions from Moodle as \"Moodle XML format\"";
    }
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QLatin1String("question")) {
        questions.push_back(Question());
      } else {
        xml_.skipCurrentElement();
      }
    }
    if (xml_.hasError()) {
      return Fault();
    }
    return std::nullopt;
  }

 private:
  std::string Fault() {
    return "line " + std::to_string(xml_.lineNumber()) + ": not valid XML (the XML reader says \"" +
           Std(xml_.errorString()) + "\"); the file may be cut short or damaged: " + std::string(kExportAgain) +
           " again";
  }

  XmlQuestion Question() {
    XmlQuestion question;
    question.type = Std(xml_.attributes().value("type").toString());
    question.line = static_cast<int>(xml_.lineNumber());
    while (xml_.readNextStartElement()) {
      const QStringView name = xml_.name();
      if (name == QLatin1String("name")) {
        question.name = Text().text;
      } else if (name == QLatin1String("questiontext")) {
        question.text = Text();
      } else if (name == QLatin1String("generalfeedback")) {
        question.general = Text();
      } else if (name == QLatin1String("single")) {
        question.single = Std(xml_.readElementText().trimmed());
      } else if (name == QLatin1String("image")) {
        question.old_picture_name = Std(xml_.readElementText().trimmed());
      } else if (name == QLatin1String("image_base64")) {
        question.old_picture = Std(xml_.readElementText());
      } else if (name == QLatin1String("category")) {
        question.category = Text().text;
      } else if (name == QLatin1String("answer")) {
        XmlAnswer answer;
        answer.fraction = xml_.attributes().value("fraction").toString().toDouble();
        answer.text.format = FormatNamed(xml_.attributes().value("format").toString());
        ReadInto(answer.text, &answer.feedback);
        question.answers.push_back(std::move(answer));
      } else {
        xml_.skipCurrentElement();
      }
    }
    return question;
  }

  XmlText Text() {
    XmlText text;
    text.format = FormatNamed(xml_.attributes().value("format").toString());
    ReadInto(text, nullptr);
    return text;
  }

  // The <text> and <file> children of the element, and an answer's <feedback>.
  void ReadInto(XmlText& text, XmlText* feedback) {
    while (xml_.readNextStartElement()) {
      const QStringView name = xml_.name();
      if (name == QLatin1String("text")) {
        text.text = Std(xml_.readElementText());
      } else if (name == QLatin1String("file")) {
        const std::string file = Std(xml_.attributes().value("name").toString());
        text.files[file] = Std(xml_.readElementText());
      } else if (name == QLatin1String("feedback") && feedback != nullptr) {
        *feedback = Text();
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  QXmlStreamReader xml_;
};

struct Skipped {
  std::string why;
};

class Converter {
 public:
  Converter(std::string_view file, const XmlQuestion& question, const GiftMarkup& markup, ImportedQuestions& result)
      : file_(file), question_(question), markup_(markup), result_(result) {}

  void Convert() {
    std::string shown;
    bool in_tag = false;
    for (const char c : question_.name.empty() ? question_.text.text : question_.name) {
      in_tag = c == '<' || (in_tag && c != '>');
      shown += in_tag || c == '>' ? ' ' : c;
    }
    label_ = text::FirstWords(shown);
    try {
      // Moodle reads <single> as PHP reads a truth: "false", "0" and nothing
      // are several answers to tick, any other word one answer.
      if (question_.type == "multichoice" &&
          (question_.single == "false" || question_.single == "0" || question_.single.empty())) {
        throw Skipped{"a multiple-choice question with several right answers to tick; the test has one right option"};
      }
      if (question_.type != "multichoice" && question_.type != "truefalse") {
        throw Skipped{"a question of the kind \"" + question_.type +
                      "\"; the test asks multiple-choice questions with one right answer and true/false questions"};
      }
      Take();
    } catch (const Skipped& skipped) {
      result_.warnings.push_back(Where() + ": skipped: " + skipped.why);
    }
  }

 private:
  [[nodiscard]] std::string Where() const {
    return std::string(file_) + ":" + std::to_string(question_.line) + ": question \"" + label_ + "\"";
  }
  void Warn(const std::string& what) { pending_.push_back(Where() + ": " + what); }

  // An answer or a feedback without a format attribute has the question
  // text's format, as Moodle reads it; the question text is HTML unless it
  // says otherwise.
  [[nodiscard]] Format FormatOf(const XmlText& text) const {
    return text.format.value_or(question_.text.format.value_or(Format::kHtml));
  }

  std::vector<std::string> Lines(const XmlText& text, std::vector<HtmlPicture>* pictures) {
    const MarkupText read = gift::Render({FormatOf(text), text.text}, markup_);
    if (!read.problem.empty()) {
      throw Skipped{read.problem};
    }
    if (pictures != nullptr) {
      *pictures = read.pictures;
    } else if (!read.pictures.empty()) {
      Warn("a picture in an answer or a feedback is left out; only the question's own text has a picture");
    }
    return text::SplitLines(read.text);
  }

  // The picture that a source names: a <file> of the text, or a data: URL.
  void TakeFigure(const XmlText& text, const std::vector<HtmlPicture>& pictures) {
    static constexpr std::string_view kPluginFile = "@@PLUGINFILE@@/";
    for (const HtmlPicture& picture : pictures) {
      const std::string& source = picture.source;
      if (!entry_.image.empty()) {
        Warn("a second picture is left out; a question has one picture");
        continue;
      }
      std::optional<std::vector<unsigned char>> bytes;
      if (source.starts_with(kPluginFile)) {
        const std::string name =
            Std(QUrl::fromPercentEncoding(QByteArray::fromStdString(source.substr(kPluginFile.size()))));
        const auto file = text.files.find(name);
        if (file == text.files.end()) {
          Warn("the picture " + name + " is left out; the file holds no <file> of that name");
          continue;
        }
        // What kind of picture it is, the check of every imported picture
        // tells, in the picture reader's own words.
        bytes = DecodeBase64(file->second);
        if (!bytes || bytes->empty()) {
          Warn("the picture " + name + " is left out; its <file> is not base64");
          continue;
        }
      } else {
        bytes = JpegData(source);
        if (!bytes || bytes->empty()) {
          Warn("the picture " + source.substr(0, 40) +
               " is left out; it is neither a <file> of the question nor a "
               "JPEG written into the text");
          continue;
        }
      }
      entry_.image = std::move(*bytes);
      std::string warning;
      entry_.image_description = PictureDescription(picture.alt, warning);
      if (!warning.empty()) {
        Warn(warning);
      }
    }
  }

  void Take() {
    std::vector<HtmlPicture> pictures;
    entry_.text = text::JoinOnOneLine(Lines(question_.text, &pictures));
    XmlText text = question_.text;
    // Moodle 1.9 wrote the picture after the text, as <image> and
    // <image_base64>; Moodle shows it after the text's own pictures.
    if (!question_.old_picture_name.empty() && !question_.old_picture.empty()) {
      text.files[question_.old_picture_name] = question_.old_picture;
      pictures.push_back({"@@PLUGINFILE@@/" +
                              QUrl::toPercentEncoding(QString::fromStdString(question_.old_picture_name)).toStdString(),
                          ""});
    }
    TakeFigure(text, pictures);
    if (entry_.text.empty()) {
      throw Skipped{"the question has no text"};
    }
    struct Choice {
      std::string text;
      double fraction;
      const XmlText* feedback;
    };
    std::vector<Choice> choices;
    int right = 0;
    for (const XmlAnswer& answer : question_.answers) {
      if (answer.fraction < 0) {
        throw Skipped{"a penalty (an answer weighted " + text::Decimal(answer.fraction) + "%" +
                      "); the test takes nothing off for a wrong answer"};
      }
      if (answer.fraction != 0 && answer.fraction != 100) {
        throw Skipped{"partial credit (an answer weighted " + text::Decimal(answer.fraction) + "%" +
                      "); the test counts each answer as right or wrong"};
      }
      right += answer.fraction == 100 ? 1 : 0;
      choices.push_back({text::JoinOnOneLine(Lines(answer.text, nullptr)), answer.fraction, &answer.feedback});
    }
    if (right != 1) {
      throw Skipped{right == 0 ? "no answer is weighted 100%; mark the one right answer"
                               : "several right answers; the test has exactly one right option per question"};
    }
    if (question_.type == "truefalse") {
      // Moodle writes the two answers as "true" and "false"; the test shows
      // them in Bulgarian, true first.
      if (choices.size() != 2 || (choices[0].text != "true" && choices[0].text != "false") ||
          (choices[1].text != "true" && choices[1].text != "false") || choices[0].text == choices[1].text) {
        throw Skipped{"a true/false question needs its two answers, true and false"};
      }
      if (choices[0].text == "false") {
        std::swap(choices[0], choices[1]);
      }
      choices[0].text = "Вярно";
      choices[1].text = "Невярно";
    }
    if (choices.size() < kMinOptions || choices.size() > kMaxOptions) {
      throw Skipped{"has " + std::to_string(choices.size()) + " answers; a question needs 2 to 5 options"};
    }
    std::vector<std::string> wrong;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (choices[i].text.empty()) {
        throw Skipped{"answer " + std::to_string(i + 1) + " is empty"};
      }
      for (std::size_t j = 0; j < i; ++j) {
        if (choices[i].text != choices[j].text) {
          continue;
        }
        if (choices[i].fraction == 100 || choices[j].fraction == 100) {
          throw Skipped{"two answers read \"" + choices[i].text + "\", the right one among them"};
        }
        Warn(text::SameWrongAnswers(choices[i].text));
      }
      const std::vector<std::string> feedback = text::InnerLines(Lines(*choices[i].feedback, nullptr));
      if (choices[i].fraction == 100) {
        entry_.correct = static_cast<int>(i) + 1;
        entry_.explanation = feedback;
      } else if (!feedback.empty()) {
        wrong.push_back(gift::WrongAnswerLine(choices[i].text, feedback));
      }
      entry_.options.push_back(choices[i].text);
    }
    entry_.explanation.insert(entry_.explanation.end(), wrong.begin(), wrong.end());
    const std::vector<std::string> general = text::InnerLines(Lines(question_.general, nullptr));
    entry_.explanation.insert(entry_.explanation.end(), general.begin(), general.end());
    if (const std::size_t longest = LongestText(entry_); longest > kMaxTextCharacters) {
      throw Skipped{"a text of it is " + std::to_string(longest) +
                    " characters long, and a text of the test may be at most " + std::to_string(kMaxTextCharacters)};
    }
    for (std::string* each : AllTexts()) {
      for (char& c : *each) {
        c = (c == '\r' || c == '\n') ? ' ' : c;
      }
      std::erase(*each, '\0');
    }
    if (result_.title.empty() && !question_.name.empty()) {
      result_.title = text::JoinOnOneLine(text::SplitLines(question_.name));
    }
    result_.questions.push_back({std::move(entry_), question_.line, false});
    result_.warnings.insert(result_.warnings.end(), pending_.begin(), pending_.end());
  }

  std::vector<std::string*> AllTexts() {
    std::vector<std::string*> texts{&entry_.text};
    for (std::string& option : entry_.options) {
      texts.push_back(&option);
    }
    for (std::string& line : entry_.explanation) {
      texts.push_back(&line);
    }
    return texts;
  }

  std::string_view file_;
  const XmlQuestion& question_;
  const GiftMarkup& markup_;
  ImportedQuestions& result_;
  std::string label_;
  QuestionEntry entry_;
  std::vector<std::string> pending_;
};

}  // namespace

ImportedQuestions ReadMoodleXml(std::string_view file, std::string_view text, const GiftMarkup& markup) {
  ImportedQuestions result;
  // A document of another kind, or text in another encoding than the XML
  // declaration's, is named as the other readers name it.
  std::string_view checked = text;
  result.error = text::ReadableText(file, checked, kExportAgain);
  if (!result.error.empty() && !(DeclaresOtherEncoding(text) && result.error.find("not UTF-8") != std::string::npos)) {
    return result;
  }
  result.error.clear();
  std::vector<XmlQuestion> questions;
  if (const auto fault = Parser(text).Read(questions)) {
    result.error = std::string(file) + ": " + *fault;
    return result;
  }
  std::string category;
  for (const XmlQuestion& question : questions) {
    if (question.type == "category") {
      if (category.empty()) {
        category = gift::CategoryName(question.category);
      }
      continue;
    }
    ++result.found;
    Converter(file, question, markup, result).Convert();
  }
  if (!category.empty()) {
    result.title = category;
  }
  return result;
}

}  // namespace marvolin
