#include "compiler/json_syntax.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "text/utf8.h"

namespace marvolin {
namespace {

using Json = nlohmann::json;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

SyntaxError Because(FindingCode reason, std::string_view parser_says = {}) {
  return SyntaxError{{}, reason, std::string(parser_says)};
}

// The parser's report has the form "... syntax error while parsing <what> -
// <problem>[; last read: '<token>'][; expected <token>]". `before` is the
// last character before the fault that is not a blank: the parser's report
// is the same for a comma and a colon followed by a closing bracket.
SyntaxError ExplainParseError(std::string_view report, char before) {
  const std::size_t dash = report.find(" - ");
  if (dash == std::string_view::npos) {
    if (report.find("number overflow") != std::string_view::npos) {
      return Because(FindingCode::kJsonNumberTooLarge);
    }
    const std::size_t tag_end = report.find("] ");
    return Because(FindingCode::kJsonParserSays,
                   tag_end == std::string_view::npos ? report : report.substr(tag_end + 2));
  }
  const std::string_view rest = report.substr(dash + 3);
  const std::string_view problem = rest.substr(0, rest.find("; "));
  std::string_view expected;
  if (const std::size_t at = rest.rfind("; expected "); at != std::string_view::npos && at >= problem.size()) {
    expected = rest.substr(at + 11);
  }
  const bool closing = problem == "unexpected '}'" || problem == "unexpected ']'";

  if (StartsWith(problem, "invalid string: control character U+000A") ||
      StartsWith(problem, "invalid string: control character U+000D")) {
    return Because(FindingCode::kJsonLineBreakInText);
  }
  if (StartsWith(problem, "invalid string: control character")) {
    return Because(FindingCode::kJsonControlInText);
  }
  if (problem == "invalid string: missing closing quote") {
    return Because(FindingCode::kJsonNoClosingQuote);
  }
  if (problem == "invalid string: forbidden character after backslash") {
    return Because(FindingCode::kJsonBadBackslash);
  }
  if (StartsWith(problem, "invalid string")) {
    return Because(FindingCode::kJsonBadEscape);
  }
  if (StartsWith(problem, "invalid number")) {
    return Because(FindingCode::kJsonBadNumber);
  }
  if (problem == "unexpected end of input") {
    return Because(FindingCode::kJsonEndsEarly);
  }
  if (expected == "end of input") {
    return Because(FindingCode::kJsonTextAfterEnd);
  }
  if (problem == "invalid literal") {
    if (expected == "string literal") {
      return Because(FindingCode::kJsonKeyNotQuoted);
    }
    return Because(FindingCode::kJsonUnexpectedCharacters);
  }
  if (closing && before == ':') {
    return Because(FindingCode::kJsonValueAfterColon);
  }
  if (closing && (expected == "string literal" || StartsWith(expected, "'[', '{'"))) {
    return Because(FindingCode::kJsonTrailingComma);
  }
  if (problem == "unexpected '}'" && expected == "']'") {
    return Because(FindingCode::kJsonListClosedByBrace);
  }
  if (problem == "unexpected ']'" && expected == "'}'") {
    return Because(FindingCode::kJsonBlockClosedByBracket);
  }
  if (expected == "'}'" || expected == "']'") {
    return Because(FindingCode::kJsonCommaMissing);
  }
  if (expected == "':'") {
    return Because(FindingCode::kJsonColonMissing);
  }
  if (StartsWith(expected, "'[', '{'")) {
    return Because(FindingCode::kJsonValueMissing);
  }
  return Because(FindingCode::kJsonParserSays, rest);
}

// "unexpected string literal", "unexpected number literal" and the like: a
// whole token that the parser read but did not expect.
bool UnexpectedLiteral(std::string_view report) {
  const std::size_t at = report.find(" - unexpected ");
  if (at == std::string_view::npos) {
    return false;
  }
  const std::string_view token = report.substr(at + 14, report.find(';', at) - (at + 14));
  return token.size() > 8 && token.substr(token.size() - 8) == " literal";
}

// Walks the parse events to find duplicate keys; the parser's own tree keeps
// only the last of them.
class Checker : public nlohmann::json_sax<Json> {
 public:
  explicit Checker(std::string_view text) : text_(text) {}

  bool null() override { return Value(); }
  bool boolean(bool /*value*/) override { return Value(); }
  bool number_integer(number_integer_t /*value*/) override { return Value(); }
  bool number_unsigned(number_unsigned_t /*value*/) override { return Value(); }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Value(); }
  bool string(string_t& /*value*/) override { return Value(); }
  bool binary(binary_t& /*value*/) override { return Value(); }
  bool start_object(std::size_t /*count*/) override {
    Value();
    frames_.push_back(Frame{true, {}, {}, 0});
    return true;
  }
  bool end_object() override { return Pop(); }
  bool start_array(std::size_t /*count*/) override {
    Value();
    frames_.push_back(Frame{false, {}, {}, 0});
    return true;
  }
  bool end_array() override { return Pop(); }
  bool key(string_t& name) override {
    Frame& frame = frames_.back();
    if (!frame.keys.insert(name).second) {
      const bool root = frames_.size() == 1;
      const bool question = frames_.size() == 3 && frames_[0].key == "questions";
      if (root || question) {
        result_.duplicates.push_back({question ? static_cast<int>(frames_[1].items) : 0, name});
      }
    }
    frame.key = name;
    return true;
  }
  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::detail::exception& error) override {
    // position counts the bytes read, the offending one included. A text or
    // number in the wrong place is pointed at where it begins, which is where
    // a missing comma belongs.
    const std::string_view report = error.what();
    std::size_t offset = position > 0 ? position - 1 : 0;
    if (UnexpectedLiteral(report) && last_token.size() <= position) {
      offset = position - last_token.size();
    }
    result_.error = ExplainParseError(report, LastMarkBefore(offset));
    result_.error->place = TextPlaceOf(text_, offset);
    return false;
  }

  JsonSyntax Take() { return std::move(result_); }

 private:
  struct Frame {
    bool object;
    std::set<std::string> keys;
    std::string key;    // the latest key of an object
    std::size_t items;  // elements of an array begun so far
  };

  [[nodiscard]] char LastMarkBefore(std::size_t offset) const {
    const std::size_t at = text_.substr(0, std::min(offset, text_.size())).find_last_not_of(" \t\r\n");
    return at == std::string_view::npos ? '\0' : text_[at];
  }

  bool Value() {
    if (!frames_.empty() && !frames_.back().object) {
      ++frames_.back().items;
    }
    return true;
  }
  bool Pop() {
    frames_.pop_back();
    return true;
  }

  std::string_view text_;
  std::vector<Frame> frames_;
  JsonSyntax result_;
};

}  // namespace

JsonSyntax CheckJsonSyntax(std::string_view text) {
  Checker checker(text);
  Json::sax_parse(text, &checker);
  return checker.Take();
}

TextPlace TextPlaceOf(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const std::size_t newline = before.rfind('\n');
  std::size_t line_start = newline == std::string_view::npos ? 0 : newline + 1;
  if (line_start == 0 && StartsWith(before, "\xEF\xBB\xBF")) {
    line_start = 3;  // a byte-order mark is no column of the text
  }
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  const std::size_t column = utf8::CharCount(before.substr(line_start)) + 1;
  return TextPlace{static_cast<int>(line), static_cast<int>(column)};
}

}  // namespace marvolin
