#include "tool/formats/moodle_xml/moodle_xml_reader.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "tool/formats/base64.h"
#include "tool/formats/html_pictures.h"
#include "tool/formats/import_rules.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

using Format = TextFormat;

// An XML declaration that names an encoding other than UTF-8, which Qt's
// reader decodes by itself.
bool DeclaresOtherEncoding(std::string_view text) {
  // Lowercased so that "UTF-8" and "utf-8" compare alike. When there is no '>', find gives npos
  // and substr takes the whole text.
  const std::string declaration = Lowercase(text.substr(0, text.find('>')));
  const std::size_t at = declaration.find("encoding=");
  if (!declaration.starts_with("<?xml") || at == std::string::npos) {
    return false;
  }
  // Nine is the length of "encoding=". From <?xml version="1.0" encoding="windows-1251"?> this
  // leaves windows-1251"? once the opening quote is gone, which is why the name is compared by its
  // beginning only.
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
  // The number as the attribute gives it, such as 100 for a fully right answer; it stays a
  // percentage here.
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
  // The default holds when a question has no <single> at all. An empty <single/> overwrites it
  // with an empty string, which Convert takes for several right answers.
  std::string single = "true";
  std::string old_picture_name;  // Moodle 1.9's <image>, written after the text
  std::string old_picture;       // and its <image_base64>
  std::string category;          // of a category entry
  std::vector<XmlAnswer> answers;
};

// A missing attribute gives nothing rather than HTML, so that FormatOf can still fall back on the
// question's format. A name that is not one of the three tested here counts as HTML.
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

// The line where the document type declaration starts: after the XML
// declaration, comments and processing instructions that may come first.
// Qt's reader is at its end, lines further down when it declares entities.
std::size_t DeclarationLine(std::string_view text) {
  std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (;;) {
    at = std::min(text.find_first_not_of(" \t\r\n", at), text.size());
    const std::string_view rest = text.substr(at);
    const std::string_view end = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : "";
    const std::size_t close = end.empty() ? std::string_view::npos : text.find(end, at);
    if (close == std::string_view::npos) {
      break;
    }
    at = close + end.size();
  }
  std::size_t line = 1;
  for (std::size_t i = 0; i < at; ++i) {
    // A line ends with LF, CR LF or CR alone, as XML reads them.
    line += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ? 1 : 0;
  }
  return line;
}

class Parser {
 public:
  explicit Parser(std::string_view text)
      : text_(text), xml_(QByteArray(text.data(), static_cast<qsizetype>(text.size()))) {}

  // The questions, or why the file is no Moodle XML.
  std::optional<Finding> Read(std::vector<XmlQuestion>& questions) {
    // A DOCTYPE's entities would be expanded wherever they are named, one
    // entity of a few kilobytes named a thousand times making gigabytes;
    // Moodle never writes one.
    while (!xml_.atEnd() && xml_.readNext() != QXmlStreamReader::StartElement) {
      if (xml_.tokenType() == QXmlStreamReader::DTD) {
        return text::FileFault(FindingCode::kImportXmlDoctype, {}, static_cast<int>(DeclarationLine(text_)));
      }
    }
    if (xml_.tokenType() != QXmlStreamReader::StartElement) {
      return Fault();
    }
    if (xml_.name() != QLatin1String("quiz")) {
      return text::FileFault(FindingCode::kImportXmlNotQuiz, {}, 0, {Std(xml_.name().toString())});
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
  Finding Fault() { return text::FileFault(FindingCode::kImportXmlInvalid, {}, Line(), {Std(xml_.errorString())}); }

  int Line() { return static_cast<int>(xml_.lineNumber()); }

  XmlQuestion Question() {
    XmlQuestion question;
    // Attributes belong to the current token, so type and line are taken before the loop moves on
    // to the children.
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
        // Text() would pass over the <feedback> child, so the answer calls ReadInto itself and
        // gives it a place for the feedback.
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
        // readElementText accepts no child elements: markup has to be escaped or in CDATA, and a
        // bare <b> inside <text> raises a reader error that rejects the file. A second <text>
        // replaces the first.
        text.text = Std(xml_.readElementText());
      } else if (name == QLatin1String("file")) {
        const std::string file = Std(xml_.attributes().value("name").toString());
        // Decoding waits until TakeFigure picks a picture, so unused files cost no decoding. Of
        // two files with the same name the later one stays.
        text.files[file] = Std(xml_.readElementText());
      } else if (name == QLatin1String("feedback") && feedback != nullptr) {
        *feedback = Text();
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  std::string_view text_;
  QXmlStreamReader xml_;
};

struct Skipped {
  Finding why;
};

Finding Note(FindingCode code, std::vector<FindingValue> values = {}, Field field = Field::kNone) {
  return QuestionNote(code, std::move(values), field);
}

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
        throw Skipped{Note(FindingCode::kImportMoodleSeveralToTick, {}, Field::kCorrect)};
      }
      if (question_.type != "multichoice" && question_.type != "truefalse") {
        throw Skipped{Note(FindingCode::kImportMoodleOtherKind, {question_.type})};
      }
      Take();
    } catch (const Skipped& skipped) {
      SkipQuestion(Where(), skipped.why, result_);
    }
  }

 private:
  [[nodiscard]] QuestionWhere Where() const { return {std::string(file_), question_.line, label_}; }
  void Warn(Finding what) { parsed_.warnings.push_back(std::move(what)); }

  // An answer or a feedback without a format attribute has the question
  // text's format, as Moodle reads it; the question text is HTML unless it
  // says otherwise.
  [[nodiscard]] Format FormatOf(const XmlText& text) const {
    // In a Markdown question an answer without a format is read as Markdown, while one marked html
    // stays HTML.
    return text.format.value_or(question_.text.format.value_or(Format::kHtml));
  }

  std::vector<std::string> Lines(const XmlText& text, std::vector<HtmlPicture>* pictures) {
    const MarkupText read = RenderText(FormatOf(text), text.text, markup_);
    if (read.problem) {
      throw Skipped{*read.problem};
    }
    if (pictures != nullptr) {
      *pictures = read.pictures;
    } else if (!read.pictures.empty()) {
      Warn(Note(FindingCode::kImportPictureOutsideText, {read.pictures.front().source.substr(0, 40)}));
    }
    return text::SplitLines(read.text);
  }

  // The picture that a source names: a <file> of the text, or a data: URL.
  void TakeFigure(const XmlText& text, const std::vector<HtmlPicture>& pictures) {
    static constexpr std::string_view kPluginFile = "@@PLUGINFILE@@/";
    for (const HtmlPicture& picture : pictures) {
      const std::string& source = picture.source;
      if (!parsed_.image.empty()) {
        Warn(Note(FindingCode::kImportSecondPicture, {}, Field::kPicture));
        continue;
      }
      std::optional<std::vector<unsigned char>> bytes;
      if (source.starts_with(kPluginFile)) {
        const std::string name =
            Std(QUrl::fromPercentEncoding(QByteArray::fromStdString(source.substr(kPluginFile.size()))));
        const auto file = text.files.find(name);
        if (file == text.files.end()) {
          Warn(Note(FindingCode::kImportPictureNoFile, {name}, Field::kPicture));
          continue;
        }
        // What kind of picture it is, the check of every imported picture
        // tells, in the picture reader's own words.
        bytes = DecodeBase64(file->second);
        if (!bytes || bytes->empty()) {
          Warn(Note(FindingCode::kImportPictureNotBase64, {name}, Field::kPicture));
          continue;
        }
      } else {
        bytes = JpegData(source);
        if (!bytes || bytes->empty()) {
          Warn(Note(FindingCode::kImportPictureUnknownSource, {source.substr(0, 40)}, Field::kPicture));
          continue;
        }
      }
      parsed_.image = std::move(*bytes);
      std::optional<Finding> warning;
      parsed_.image_description = PictureDescription(picture.alt, warning);
      if (warning) {
        Warn(*warning);
      }
    }
  }

  void Take() {
    std::vector<HtmlPicture> pictures;
    parsed_.text = text::JoinOnOneLine(Lines(question_.text, &pictures));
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
    for (const XmlAnswer& answer : question_.answers) {
      parsed_.answers.push_back({text::JoinOnOneLine(Lines(answer.text, nullptr)),
                                 text::InnerLines(Lines(answer.feedback, nullptr)), answer.fraction});
    }
    if (question_.type == "truefalse") {
      TrueFalse();
    }
    parsed_.general_feedback = text::InnerLines(Lines(question_.general, nullptr));
    parsed_.where = Where();
    if (TakeQuestion(std::move(parsed_), result_) && result_.title.empty() && !question_.name.empty()) {
      result_.title = text::JoinOnOneLine(text::SplitLines(question_.name));
    }
  }

  // Moodle writes the two answers as "true" and "false"; the test shows them
  // in Bulgarian, true first.
  void TrueFalse() {
    std::vector<ParsedAnswer>& answers = parsed_.answers;
    const auto is = [](const ParsedAnswer& answer, std::string_view word) { return answer.text == word; };
    if (answers.size() != 2 || (!is(answers[0], "true") && !is(answers[0], "false")) ||
        (!is(answers[1], "true") && !is(answers[1], "false")) || answers[0].text == answers[1].text) {
      throw Skipped{Note(FindingCode::kImportMoodleTrueFalse, {}, Field::kOption)};
    }
    if (is(answers[0], "false")) {
      std::swap(answers[0], answers[1]);
    }
    answers[0].text = "Вярно";
    answers[1].text = "Невярно";
  }

  std::string_view file_;
  const XmlQuestion& question_;
  const GiftMarkup& markup_;
  ImportedQuestions& result_;
  std::string label_;
  ParsedQuestion parsed_;
};

}  // namespace

ImportedQuestions ReadMoodleXml(std::string_view file, std::string_view text, const GiftMarkup& markup) {
  ImportedQuestions result;
  // A document of another kind, or text in another encoding than the XML
  // declaration's, is named as the other readers name it.
  std::string_view checked = text;
  result.error = text::ReadableText(file, checked, true);
  const bool not_utf8 = result.error && (result.error->code == FindingCode::kImportFileNotUtf8 ||
                                         result.error->code == FindingCode::kImportFileNotUtf8Cp1251);
  if (result.error && !(DeclaresOtherEncoding(text) && not_utf8)) {
    return result;
  }
  result.error.reset();
  std::vector<XmlQuestion> questions;
  if (auto fault = Parser(text).Read(questions)) {
    fault->place.file = std::string(file);
    result.error = std::move(fault);
    return result;
  }
  std::string category;
  for (const XmlQuestion& question : questions) {
    if (question.type == "category") {
      if (category.empty()) {
        category = CategoryName(question.category);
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
