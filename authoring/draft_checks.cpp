/*
 * Runs the bank's checks over a test still being edited and turns each message into a place in the
 * editor. CheckDraft writes the document out as JSON, hands it to ReadBank with the pictures
 * served from memory, and passes each error to Locate. Locate cuts off the file and the question,
 * then FieldOf picks the field from how the remaining words begin. The link is the exact English
 * wording, so a reworded message still finds its question but falls back to kTest.
 */
#include "authoring/draft_checks.h"

#include <map>

#include "tool/bank_tool/bank_folder_writer.h"

namespace marvolin::authoring {
namespace {

bool Starts(const std::string& text, std::string_view with) { return text.starts_with(with); }

// The first whole number in the text after `after`, or 0.
int NumberAfter(const std::string& text, std::string_view after) {
  const std::size_t at = text.find(after);
  if (at == std::string::npos) {
    return 0;
  }
  int number = 0;
  for (std::size_t i = at + after.size(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    number = number * 10 + (text[i] - '0');
  }
  return number;
}

Place FieldOf(int question, const std::string& what) {
  if (question == 0) {
    const bool settings = Starts(what, "\"settings\"") || what.find(" settings row ") != std::string::npos;
    // A message about the number of questions belongs to the test as a whole, even when it
    // mentions a settings row.
    const bool run_size = Starts(what, "the bank has ");
    return {0, settings && !run_size ? Field::kSettings : Field::kTest, 0};
  }
  if (Starts(what, "\"text\"")) {
    return {question, Field::kText, 0};
  }
  if (Starts(what, "options ") && what.find(" are both ") != std::string::npos) {
    const int first = NumberAfter(what, "options ");
    const int second = NumberAfter(what, " and ");
    // Points at the copy, not at the right option: "options 2 and 4 are both ..." with "the
    // correct option 2" gives item 4, and with "the correct option 4" it gives item 2.
    const int correct = NumberAfter(what, "the correct option ");
    return {question, Field::kOption, first == correct ? second : first};
  }
  if (Starts(what, "option ")) {
    return {question, Field::kOption, NumberAfter(what, "option ")};
  }
  // The number in "has 1 option" is a count, not a position, so the item stays 0.
  if (Starts(what, "\"options\"") || (Starts(what, "has ") && what.find(" option") != std::string::npos)) {
    return {question, Field::kOption, 0};
  }
  if (Starts(what, "\"correct\"")) {
    return {question, Field::kCorrect, 0};
  }
  if (Starts(what, "explanation line ")) {
    return {question, Field::kExplanation, NumberAfter(what, "explanation line ")};
  }
  if (Starts(what, "\"explanation\"")) {
    return {question, Field::kExplanation, 0};
  }
  if (Starts(what, "\"image_description\"")) {
    return {question, Field::kImageDescription, 0};
  }
  if (Starts(what, "\"image\"") || Starts(what, "the image file") || Starts(what, "the picture ") ||
      Starts(what, "not a usable JPEG")) {
    return {question, Field::kImage, 0};
  }
  return {question, Field::kTest, 0};
}

}  // namespace

Problem Locate(const std::string& message) {
  Problem problem;
  problem.message = message;
  constexpr std::string_view kQuestion = "question ";
  // "FILE: question K: what", or "FILE: what" for the test as a whole; the
  // file's name may hold ": " itself, so the question is looked for first.
  std::size_t at = 0;
  int question = 0;
  while ((at = message.find(std::string(": ") + std::string(kQuestion), at)) != std::string::npos) {
    std::size_t i = at + 2 + kQuestion.size();
    int number = 0;
    const std::size_t digits = i;
    for (; i < message.size() && message[i] >= '0' && message[i] <= '9'; ++i) {
      number = number * 10 + (message[i] - '0');
    }
    // Digits and then ": " must follow, or the match is part of the file's name. In "a: question
    // b: question 3: option 2 is empty" the first match has no digits, the search goes on, and the
    // second gives question 3 with "option 2 is empty".
    if (i > digits && message.compare(i, 2, ": ") == 0) {
      question = number;
      problem.what = message.substr(i + 2);
      break;
    }
    at += 2;
  }
  if (question == 0) {
    const std::size_t colon = message.find(": ");
    problem.what = colon == std::string::npos ? message : message.substr(colon + 2);
  }
  problem.place = FieldOf(question, problem.what);
  return problem;
}

std::vector<Problem> CheckDraft(const BankDocument& bank, const PictureDecoder& decode) {
  // The pictures under the names that saving gives them.
  std::map<std::string, const std::vector<unsigned char>*> pictures;
  for (std::size_t k = 0; k < bank.questions.size(); ++k) {
    const auto& image = bank.questions[k].image;
    if (!image.empty()) {
      // The key has to be the name that BankJson writes for the same picture, or the fetch below
      // won't find it. The map only points into `bank`, which must not change while the checks
      // run.
      pictures[PictureName(static_cast<int>(k) + 1, image)] = &image;
    }
  }
  const PictureFiles fetch = [&pictures](const std::string& name) {
    PictureFile file;
    file.shown_as = name;
    if (const auto found = pictures.find(name); found != pictures.end()) {
      file.found = PictureFile::Found::kYes;
      file.size = found->second->size();
      file.bytes = *found->second;
    }
    // For an unknown name `found` keeps its default.
    return file;
  };
  const ReadResult result = ReadBank(kBankFileName, BankJson(bank), fetch, decode);
  std::vector<Problem> problems;
  problems.reserve(result.errors.size());
  for (const std::string& message : result.errors) {
    problems.push_back(Locate(message));
  }
  return problems;
}

}  // namespace marvolin::authoring
