/*
 * Writes a bank as GIFT text that ReadGift can take in again. WriteGift puts out two comment
 * lines, the title as a category and one block per question, built by a QuestionWriter. Its
 * constructor finds the gap and settles whether the whole question can be plain text or has to be
 * HTML; Write then puts the parts together accordingly. Escaped comes after Html, so that GIFT
 * marks in the HTML itself are covered too.
 */
#include "tool/gift_writer.h"

#include <optional>
#include <string_view>

#include "bank/bolk_danni.h"
#include "bank/numbers.h"
#include "tool/base64.h"
#include "tool/text_lines.h"

namespace marvolin {
namespace {

// Places in the settings, counted from 0; MakeBank fills them in the same order.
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
// markup, so such texts go through HTML, where blanks can be kept.
bool PlainSafe(std::string_view text) {
  return !text.empty() && text == text::Trim(text) && !text.starts_with('[') && !text.starts_with("//");
}

// HTML collapses blanks; a span that keeps them is added only where needed.
std::string Html(std::string_view text) {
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
    } else {
      html += c;
    }
  }
  const bool keep_blanks = text != text::Trim(text) || text.find("  ") != std::string_view::npos ||
                           text.find('\t') != std::string_view::npos;
  return keep_blanks ? "<span style=\"white-space:pre-wrap\">" + html + "</span>" : html;
}

// A text as the value of an HTML attribute in double quotes.
std::string Attribute(std::string_view text) {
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

// A phrase "before___ after" whose gap the import writes back the same way
// from "before{answers} after".
struct Gap {
  std::string_view before;
  std::string_view after;  // starts with the one blank after the underscores
};

// "Rome is ___ old" gives "Rome is " and " old". The first underscore must open the gap, so "a_b
// ___ c" has none, nor has a run of four. A text that ends at the gap has none either, since the
// import sees a gap only where text follows the answers.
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

class QuestionWriter {
 public:
  QuestionWriter(const QuestionEntry& question, bool phrase) : question_(question) {
    if (phrase) {
      gap_ = FindGap(question.text);
    }
    // Needs gap_ set above. One unsafe text or a picture turns the whole question to HTML, because
    // the format mark at the front covers the answers too. Two blanks before the gap need HTML as
    // well: the import puts back only one.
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
    // Without a gap the picture stands before the answers, so that nothing follows the closing
    // brace, where the import would look for the rest of a sentence.
    if (gap_) {
      gift += Text(gap_->before) + answers + Text(gap_->after) + Figure();
    } else {
      gift += Text(question_.text) + Figure() + answers;
    }
    // This line end and the one WriteGift adds make the empty line at which ReadGift ends the
    // block.
    return gift + "\n";
  }

 private:
  [[nodiscard]] std::string Text(std::string_view text) const {
    return Escaped(plain_ ? std::string(text) : Html(text));
  }

  [[nodiscard]] std::string Figure() const {
    if (question_.image.empty()) {
      return "";
    }
    std::string tag = "<br><img src=\"data:image/jpeg;base64," + EncodeBase64(question_.image) + "\"";
    if (!question_.image_description.empty()) {
      tag += " alt=\"" + Attribute(question_.image_description) + "\"";
    }
    // The tag needs escaping as well: its attributes hold = and :, and base64 may end in =.
    return Escaped(tag + ">");
  }

  [[nodiscard]] std::string Answers() const {
    std::string answers = "{\n";
    for (std::size_t p = 0; p < question_.options.size(); ++p) {
      answers += static_cast<int>(p) + 1 == question_.correct ? "\t=" : "\t~";
      answers += Text(question_.options[p]) + "\n";
    }
    // The explanation travels as general feedback, which Keep puts into the explanation again. An
    // empty line in it would end the block, but PlainSafe refuses one, so it goes out as HTML with
    // line breaks.
    if (!question_.explanation.empty()) {
      answers += "\t####";
      for (std::size_t i = 0; i < question_.explanation.size(); ++i) {
        answers += i == 0 ? "" : (plain_ ? "\n\t" : Escaped("<br>"));
        answers += Text(question_.explanation[i]);
      }
      answers += "\n";
    }
    return answers + "}";
  }

  const QuestionEntry& question_;
  std::optional<Gap> gap_;
  bool plain_ = true;
};

// Doubles each slash, which CategoryName turns back: "km/h" goes out as "km//h" and stays one
// name.
std::string CategoryPath(std::string_view title) {
  std::string path;
  for (const char c : title) {
    path += c == '/' ? "//" : std::string(1, c);
  }
  return path;
}

}  // namespace

std::string WriteGift(const BankDocument& bank) {
  const std::string title = bank.settings.size() > kTitleRow ? bank.settings[kTitleRow] : "";
  const bool phrase = bank.settings.size() > kPhraseRow && SwitchFlag(bank.settings[kPhraseRow]) == 1;
  std::string gift = "// " + title + "\n";
  gift += "// " + DecimalText(static_cast<long long>(bank.questions.size())) +
          " questions, written by marvolin-bank export-gift\n\n";
  gift += "$CATEGORY: " + CategoryPath(title) + "\n\n";
  int k = 0;
  for (const QuestionEntry& question : bank.questions) {
    gift += QuestionWriter(question, phrase).Write(++k) + "\n";
  }
  return gift;
}

}  // namespace marvolin
