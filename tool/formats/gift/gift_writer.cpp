#include "tool/formats/gift/gift_writer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "bank/bolk_danni.h"
#include "text/numbers.h"
#include "tool/formats/base64.h"
#include "tool/formats/import_rules.h"
#include "tool/formats/text_lines.h"

namespace marvolin {
namespace {

constexpr std::size_t kPhraseRow = 1;
constexpr std::size_t kTitleRow = 3;
constexpr std::string_view kGap = "___";

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (std::string_view("~=#{}:\\").find(c) != std::string_view::npos) {
      escaped += '\\';
    }
    escaped += c;
  }
  return escaped;
}

// GIFT trims the ends of every part and reads a leading "[...]" or "//" as
// markup and a leading "%50%" as a weight; Moodle takes a line that is just
// "0" for an empty one and ends the question there. Such texts go through
// HTML, where blanks can be kept and a first character written as an entity.
bool PlainSafe(std::string_view text) {
  return !text.empty() && text == text::Trim(text) && !text.starts_with('[') && !text.starts_with("//") &&
         !text.starts_with('%') && text != "0";
}

// Blanks of other widths, which a browser and Qt's reader collapse like a
// blank unless told to keep them.
bool HasOtherBlanks(std::string_view text) {
  static constexpr std::string_view kBlanks[] = {"\u0085", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                                                 "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009",
                                                 "\u200A", "\u202F", "\u205F", "\u3000"};
  for (const std::string_view blank : kBlanks) {
    if (text.find(blank) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace

// HTML collapses blanks; a span that keeps them is added only where needed.
std::string HtmlText(std::string_view text) {
  std::string html;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '&') {
      html += "&amp;";
    } else if (c == '<') {
      html += "&lt;";
    } else if (c == '>') {
      html += "&gt;";
    } else if (c == '[' && i == 0) {
      html += "&#91;";
    } else if (c == '%' && i == 0) {
      html += "&#37;";
    } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      html += "&#" + std::to_string(static_cast<int>(c)) + ";";  // XML may not hold them as they are
    } else if (text.substr(i).starts_with("\uFEFF")) {
      html += "&#65279;";  // the HTML reader drops the character itself
      i += 2;
    } else if (text.substr(i).starts_with("\uFFFE") || text.substr(i).starts_with("\uFFFF")) {
      html += text[i + 2] == '\xBE' ? "&#65534;" : "&#65535;";  // XML may not hold them as they are
      i += 2;
    } else {
      html += c;
    }
  }
  const bool keep_blanks = text != text::Trim(text) || text.find("  ") != std::string_view::npos ||
                           text.find_first_of("\t\v\f") != std::string_view::npos || HasOtherBlanks(text);
  return keep_blanks ? "<span style=\"white-space:pre-wrap\">" + html + "</span>" : html;
}

std::string HtmlAttribute(std::string_view text) {
  std::string value;
  for (const char c : text) {
    switch (c) {
      case '&':
        value += "&amp;";
        break;
      case '"':
        value += "&quot;";
        break;
      case '<':
        value += "&lt;";
        break;
      case '>':
        value += "&gt;";
        break;
      default:
        value += c;
    }
  }
  return value;
}

namespace {

// A phrase "before___ after" whose gap the import writes back the same way
// from "before{answers} after".
struct Gap {
  std::string_view before;
  std::string_view after;  // starts with the one blank after the underscores
};

std::optional<Gap> FindGap(std::string_view text) {
  const std::size_t at = text.find('_');
  if (at == std::string_view::npos || text.substr(at, kGap.size()) != kGap) {
    return std::nullopt;
  }
  const std::string_view after = text.substr(at + kGap.size());
  if (after.size() < 2 || after[0] != ' ' || text::IsBlank(after[1]) || after[0] == '_') {
    return std::nullopt;
  }
  return Gap{text.substr(0, at), after};
}

}  // namespace

Feedback SplitFeedback(const QuestionEntry& question) {
  const auto& lines = question.explanation;
  Feedback feedback;
  feedback.wrong.resize(question.options.size());
  std::size_t first = lines.size();
  std::size_t end = lines.size();
  std::size_t next_option = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bool taken = false;
    for (std::size_t p = next_option; p < question.options.size() && !taken; ++p) {
      if (static_cast<int>(p) + 1 == question.correct) {
        continue;
      }
      if (const auto text = WrongAnswerFeedback(lines[i], question.options[p]); text && PlainSafe(*text)) {
        feedback.wrong[p] = std::string(*text);
        next_option = p + 1;
        taken = true;
      }
    }
    if (taken) {
      first = std::min(first, i);
    } else if (first < lines.size()) {
      end = i;
      break;
    }
  }
  // Empty lines at the edge of a feedback are not read back; such an
  // explanation goes out whole as the general feedback.
  const bool edges_kept = first == lines.size() ||
                          ((first == 0 || !lines[first - 1].empty()) && (end == lines.size() || !lines[end].empty()));
  if (!edges_kept) {
    feedback.wrong.assign(question.options.size(), std::nullopt);
    feedback.general = lines;
    return feedback;
  }
  feedback.right.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
  feedback.general.assign(lines.begin() + static_cast<std::ptrdiff_t>(end), lines.end());
  if (first == lines.size()) {
    feedback.general = lines;
    feedback.right.clear();
  }
  return feedback;
}

namespace {

class QuestionWriter {
 public:
  QuestionWriter(const QuestionEntry& question, bool phrase) : question_(question), feedback_(SplitFeedback(question)) {
    if (phrase) {
      gap_ = FindGap(question.text);
    }
    plain_ = question.image.empty() && PlainSafe(question.text) && !(gap_ && gap_->before.ends_with("  "));
    for (const std::string& option : question.options) {
      plain_ = plain_ && PlainSafe(option);
    }
    for (const std::string& line : question.explanation) {
      plain_ = plain_ && PlainSafe(line);
    }
  }

  [[nodiscard]] std::string Write(int k) const {
    std::string gift = "::q" + std::string(k < 10 ? "0" : "") + DecimalText(k) + "::";
    gift += plain_ ? "[plain]" : "[html]";
    const std::string answers = Answers();
    if (gap_) {
      gift += Text(gap_->before) + answers + Text(gap_->after) + Figure();
    } else {
      gift += Text(question_.text) + Figure() + answers;
    }
    return gift + "\n";
  }

 private:
  [[nodiscard]] std::string Text(std::string_view text) const {
    return Escaped(plain_ ? std::string(text) : HtmlText(text));
  }

  [[nodiscard]] std::string Figure() const {
    if (question_.image.empty()) {
      return "";
    }
    std::string tag = "<br><img src=\"data:image/jpeg;base64," + EncodeBase64(question_.image) + "\"";
    if (!question_.image_description.empty()) {
      tag += " alt=\"" + HtmlAttribute(question_.image_description) + "\"";
    }
    return Escaped(tag + ">");
  }

  [[nodiscard]] std::string Lines(const std::vector<std::string>& lines) const {
    std::string written;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      written += i == 0 ? "" : (plain_ ? "\n\t" : Escaped("<br>"));
      written += Text(lines[i]);
    }
    return written;
  }

  [[nodiscard]] std::string Answers() const {
    std::string answers = "{\n";
    for (std::size_t p = 0; p < question_.options.size(); ++p) {
      const bool right = static_cast<int>(p) + 1 == question_.correct;
      answers += right ? "\t=" : "\t~";
      answers += Text(question_.options[p]);
      if (right && !feedback_.right.empty()) {
        answers += " #" + Lines(feedback_.right);
      } else if (!right && feedback_.wrong[p]) {
        answers += " #" + Text(*feedback_.wrong[p]);
      }
      answers += "\n";
    }
    if (!feedback_.general.empty()) {
      answers += "\t####" + Lines(feedback_.general) + "\n";
    }
    return answers + "}";
  }

  const QuestionEntry& question_;
  Feedback feedback_;
  std::optional<Gap> gap_;
  bool plain_ = true;
};

}  // namespace

// Under Moodle's own root, so that a title such as "top" or "$course$" is
// not taken for the root itself.
std::string CategoryPath(std::string_view title) {
  std::string path = "$course$/top/";
  for (const char c : title) {
    path += c == '/' ? "//" : std::string(1, c);
  }
  return path;
}

std::string WriteGift(const BankDocument& bank, const std::string& header) {
  const std::string title = bank.settings.size() > kTitleRow ? bank.settings[kTitleRow] : "";
  const bool phrase = bank.settings.size() > kPhraseRow && SwitchFlag(bank.settings[kPhraseRow]) == 1;
  std::string gift = "// " + title + "\n";
  gift += "// " +
          (header.empty() ? DecimalText(static_cast<long long>(bank.questions.size())) +
                                " questions, written by marvolin-bank export-gift"
                          : header) +
          "\n\n";
  gift += "$CATEGORY: " + CategoryPath(title) + "\n\n";
  int k = 0;
  for (const QuestionEntry& question : bank.questions) {
    gift += QuestionWriter(question, phrase).Write(++k) + "\n";
  }
  return gift;
}

}  // namespace marvolin
