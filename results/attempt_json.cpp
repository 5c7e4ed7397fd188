/*
 * Turns an Attempt into the JSON text of its result file and reads such text back. Writing fills
 * an ordered_json, which keeps the keys in the order they are set. Reading parses without
 * exceptions, then goes through the objects with a FieldReader for each, all of them adding to the
 * one findings list of the AttemptRead. A fault does not stop the reading: the field takes an
 * empty value and the next one is read. The attempt is handed out only when no finding is an
 * error, so those empty values never pass for real ones.
 */
#include "results/attempt_json.h"

#include <array>
#include <climits>
#include <nlohmann/json.hpp>
#include <utility>

#include "results/safe_text.h"

namespace marvolin::results {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Serves both directions, GuessingName for writing and ReadGuessing for reading. A Guessing value
// without a row here would be written as "off" and so read back as kOff.
constexpr std::array<std::pair<Guessing, std::string_view>, 4> kGuessingNames = {{
    {Guessing::kOff, "off"},
    {Guessing::kAgrees, "agrees"},
    {Guessing::kDiffers, "differs"},
    {Guessing::kPartial, "partial"},
}};

std::string GuessingName(Guessing guessing) {
  for (const auto& [value, name] : kGuessingNames) {
    if (value == guessing) {
      return std::string(name);
    }
  }
  return "off";
}

ordered_json QuestionJson(const ShownQuestion& question) {
  ordered_json shown;
  shown["bank_number"] = question.bank_number;
  shown["order"] = question.order;
  shown["chosen"] = question.chosen;
  shown["right"] = question.right;
  return shown;
}

// One object's fields read by name; every fault is collected under the
// field's path ("questions[3].order"), so that one pass names them all.
class FieldReader {
 public:
  FieldReader(const json& object, std::string path, const FindingPlace& place, std::vector<Finding>& findings)
      : object_(object), path_(std::move(path)), place_(place), findings_(findings) {}

  // Looks a key up and checks its kind with the json predicate passed in, such as
  // &json::is_string. A null return means that the fault is already reported, so callers need not
  // report it again. The pointer leads into the parsed document and is good only as long as that
  // lives. An element that is no object, say a 7 in the questions list, has each of its fields
  // reported as missing.
  const json* Field(std::string_view key, bool (json::*is_kind)() const noexcept) {
    const std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    const auto found = object_.is_object() ? object_.find(key) : object_.end();
    if (found == object_.end()) {
      Report(FindingCode::kResultFieldMissing, path);
      return nullptr;
    }
    if (!((*found).*is_kind)()) {
      Report(FindingCode::kResultFieldWrongType, path);
      return nullptr;
    }
    return &*found;
  }

  std::string Text(std::string_view key) {
    const json* value = Field(key, &json::is_string);
    if (value == nullptr) {
      return {};
    }
    std::string text = value->get<std::string>();
    if (HasControlCharacters(text)) {
      text = ShownSafely(text);
      // Only a warning, so the attempt is still handed out, with the replaced text in the field
      // and in the finding. An error here would make ParseAttemptJson drop the whole attempt.
      findings_.push_back(
          MakeFinding(FindingCode::kResultControlCharacters, Severity::kWarning, place_, {PathOf(key), text}));
    }
    return text;
  }

  int Number(std::string_view key) {
    // Takes integers only: 3 passes, while 3.0 is a floating-point number to the parser and is
    // reported as the wrong type.
    const json* value = Field(key, &json::is_number_integer);
    if (value == nullptr) {
      return 0;
    }
    // Read wider than int and compared before the cast: 2147483648 is reported, where a bare cast
    // would give another number.
    const auto number = value->get<long long>();
    if (number < INT_MIN || number > INT_MAX) {
      Report(FindingCode::kResultFieldWrongType, PathOf(key));
      return 0;
    }
    return static_cast<int>(number);
  }

  // A missing flag and a written false both return false; only the reported error tells them
  // apart.
  bool Flag(std::string_view key) {
    const json* value = Field(key, &json::is_boolean);
    return value != nullptr && value->get<bool>();
  }

  [[nodiscard]] std::string PathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }

  void Report(FindingCode code, const std::string& path) {
    findings_.push_back(MakeFinding(code, Severity::kError, place_, {path}));
  }

 private:
  // The object, the place and the findings are held by reference, so a reader must not outlive
  // them.
  const json& object_;
  std::string path_;
  const FindingPlace& place_;
  std::vector<Finding>& findings_;
};

Guessing ReadGuessing(FieldReader& fields) {
  const json* value = fields.Field("guessing", &json::is_string);
  if (value != nullptr) {
    for (const auto& [guessing, name] : kGuessingNames) {
      if (value->get<std::string>() == name) {
        return guessing;
      }
    }
    // Reached only by a string that is none of the four names. A missing value or one of another
    // kind was reported by Field and skips this, so a fault is named once.
    fields.Report(FindingCode::kResultFieldWrongType, "guessing");
  }
  return Guessing::kOff;
}

std::vector<ShownQuestion> ReadQuestions(FieldReader& fields, const FindingPlace& place,
                                         std::vector<Finding>& findings) {
  std::vector<ShownQuestion> questions;
  const json* list = fields.Field("questions", &json::is_array);
  if (list == nullptr) {
    return questions;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    // The path counts from 1, as people do: element 0 of the list is "questions[1]". An empty list
    // is no fault and gives no questions.
    FieldReader question((*list)[i], "questions[" + std::to_string(i + 1) + "]", place, findings);
    ShownQuestion shown;
    shown.bank_number = question.Number("bank_number");
    shown.order = question.Text("order");
    shown.chosen = question.Number("chosen");
    shown.right = question.Flag("right");
    questions.push_back(std::move(shown));
  }
  return questions;
}

TestIdentity ReadTest(const json& object, const FindingPlace& place, std::vector<Finding>& findings) {
  FieldReader test(object, "test", place, findings);
  // The values follow the order of TestIdentity's members. Braces evaluate them from left to
  // right, so the findings come in that order too.
  return {test.Text("name"), test.Text("title"), test.Text("version"), test.Text("bank_digest")};
}

bool AnyError(const std::vector<Finding>& findings) {
  for (const Finding& finding : findings) {
    if (finding.severity == Severity::kError) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string AttemptJson(const Attempt& attempt) {
  ordered_json root;
  // Braced pairs that each begin with a string become a JSON object, not an array of arrays.
  root["test"] = {{"name", attempt.test.name},
                  {"title", attempt.test.title},
                  {"version", attempt.test.version},
                  {"bank_digest", attempt.test.bank_digest}};
  root["pupil"] = {{"name", attempt.pupil_name}, {"class", attempt.pupil_class}};
  root["computer"] = attempt.computer;
  root["user"] = attempt.user;
  root["started"] = attempt.started;
  root["ended"] = attempt.ended;
  // Set before the loop, so that an attempt without questions still writes "questions": [].
  // Otherwise the key would be left out and ParseAttemptJson would report it missing.
  root["questions"] = ordered_json::array();
  for (const ShownQuestion& question : attempt.questions) {
    root["questions"].push_back(QuestionJson(question));
  }
  root["score"] = {{"right", attempt.right}, {"total", attempt.total}, {"percent", attempt.percent}};
  root["guessing"] = GuessingName(attempt.guessing);
  root["program_version"] = attempt.program_version;
  // Indents by two spaces and leaves letters beyond ASCII as UTF-8. Malformed UTF-8, as a
  // computer's or a user's name might hold, becomes U+FFFD; the default handler would throw
  // instead.
  return root.dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

AttemptRead ParseAttemptJson(std::string_view text, const FindingPlace& place) {
  AttemptRead read;
  // The false turns exceptions off: text that is not JSON gives a discarded value, which is tested
  // next.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    read.is_json = false;
    read.findings.push_back(MakeFinding(FindingCode::kResultAltered, Severity::kError, place));
    return read;
  }
  FieldReader fields(root, "", place, read.findings);
  Attempt attempt;
  if (const json* test = fields.Field("test", &json::is_object)) {
    // Taken before and apart from ReadTest, so that test_name is filled even when other fields are
    // at fault. It is the string as parsed, without the replacement of control characters that
    // Text makes.
    const auto name = test->find("name");
    if (name != test->end() && name->is_string()) {
      read.test_name = name->get<std::string>();
    }
    attempt.test = ReadTest(*test, place, read.findings);
  }
  if (const json* pupil = fields.Field("pupil", &json::is_object)) {
    FieldReader pupil_fields(*pupil, "pupil", place, read.findings);
    attempt.pupil_name = pupil_fields.Text("name");
    attempt.pupil_class = pupil_fields.Text("class");
  }
  attempt.computer = fields.Text("computer");
  attempt.user = fields.Text("user");
  attempt.started = fields.Text("started");
  attempt.ended = fields.Text("ended");
  attempt.questions = ReadQuestions(fields, place, read.findings);
  if (const json* score = fields.Field("score", &json::is_object)) {
    FieldReader score_fields(*score, "score", place, read.findings);
    attempt.right = score_fields.Number("right");
    attempt.total = score_fields.Number("total");
    attempt.percent = score_fields.Number("percent");
  }
  attempt.guessing = ReadGuessing(fields);
  attempt.program_version = fields.Text("program_version");
  // Tested only after the last field is read, so that the findings list the faults of the whole
  // text and not just the first.
  if (!AnyError(read.findings)) {
    read.attempt = std::move(attempt);
  }
  return read;
}

}  // namespace marvolin::results
