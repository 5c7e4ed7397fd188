/*
 * Rebuilds a pupil's attempt from a typed result code with the help of the table it belongs to. A
 * row of the table's own version gives the layout the code is decoded by, and the answers marked
 * right in the rows give the keys that the decoded choices are compared with.
 */
#include "results/code_attempt.h"

#include <map>
#include <utility>

#include "results/result_code.h"

namespace marvolin::results {

namespace {

// An attempt of the table's own version to take the questions' layout from.
const Attempt* Model(const TestTable& table) {
  // Second attempts and copies serve too, being of the same version. The pointer is into the
  // table's rows, so it holds only while they are left unchanged.
  for (const AttemptRow& row : table.rows) {
    if (row.standing != Standing::kAnotherTest && row.standing != Standing::kAnotherVersion) {
      return &row.attempt;
    }
  }
  return nullptr;
}

// Each bank question's key, where a file shows an answer to it marked right.
std::map<int, int> KeysShown(const TestTable& table) {
  std::map<int, int> keys;
  for (const AttemptRow& row : table.rows) {
    if (row.standing == Standing::kAnotherTest || row.standing == Standing::kAnotherVersion ||
        row.authenticity == Authenticity::kAltered) {
      continue;
    }
    for (const ShownQuestion& question : row.attempt.questions) {
      if (question.right && question.chosen > 0) {
        // emplace keeps the first key found for a question; later rows do not replace it.
        keys.emplace(question.bank_number, question.chosen);
      }
    }
  }
  return keys;
}

// Options in the bank's own order, one character each: 4 gives "1234". Only up to 9 options are
// the characters digits.
std::string BankOrder(int options) {
  std::string order;
  for (int option = 1; option <= options; ++option) {
    order += static_cast<char>('0' + option);
  }
  return order;
}

}  // namespace

CodeAttempt AttemptFromCode(std::string_view typed, const std::string& name, const std::string& pupil_class,
                            const TestTable& table) {
  const Attempt* model = Model(table);
  if (model == nullptr) {
    // No attempt and no findings either: this is how a caller tells a table without a model from a
    // code that was refused.
    return {};
  }
  const CodeLayout layout = LayoutOf(*model);
  DecodedCode decoded = DecodeResultCode(typed, layout);
  if (!decoded.content) {
    return {std::nullopt, std::move(decoded.findings)};
  }
  const std::map<int, int> keys = KeysShown(table);
  Attempt attempt;
  attempt.test = model->test;
  attempt.pupil_name = name;
  attempt.pupil_class = pupil_class;
  attempt.total = model->total;
  attempt.right = decoded.content->right;
  // Whole percent, cut and not rounded: 7 right of 9 gives 77.
  attempt.percent = attempt.total > 0 ? 100 * attempt.right / attempt.total : 0;
  attempt.guessing = decoded.content->guessing;
  for (std::size_t i = 0; i < layout.bank_numbers.size(); ++i) {
    const int number = layout.bank_numbers[i];
    const int chosen = decoded.content->chosen.at(i);
    const auto key = keys.find(number);
    // A question whose key no row shows is marked not right, whatever was chosen. The total in
    // attempt.right comes from the code, so it can be higher than the number of questions marked
    // right here.
    attempt.questions.push_back(
        {number, BankOrder(layout.option_counts[i]), chosen, key != keys.end() && chosen == key->second});
  }
  return {std::move(attempt), {}};
}

}  // namespace marvolin::results
