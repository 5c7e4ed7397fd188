/*
 * Predicts a test run without the window: the constructor turns the bank into questions, flags and
 * key texts, Start turns random draws into question and option orders, and Apply then follows
 * events one at a time. Start must run once before Live, Apply or the row queries, since those
 * index the orders and rows it fills. Apply checks nothing itself and relies on Live having
 * accepted the event.
 */
#include "test_window/run_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace marvolin::testing {

RunModel::RunModel(const BankDocument& document) : questions_(document.questions) {
  for (const std::string& row : document.settings) {
    const char last = row.empty() ? ' ' : row.back();
    flags_.push_back(last >= '0' && last <= '9' ? last - '0' : 0);
  }
  flags_.resize(kSettingsRows, 0);
  if (Flag(SettingsRow::kGuessingCheck) == 1) {
    // The copy is question 1 whole: image and explanation lines too.
    questions_.push_back(questions_.front());
  }
  for (const QuestionEntry& question : questions_) {
    // A correct of 0 becomes -1 and wraps to a huge unsigned value, so the one size test below
    // rejects numbers that are too low as well as too high.
    const auto key = static_cast<std::size_t>(question.correct - 1);
    keys_.push_back(key < question.options.size() ? question.options[key] : std::string());
  }
}

namespace {

// Row `row` of the n! orders of "1" .. "n" in lexicographic order.
std::string Ordering(int n, long long row) {
  std::string order;
  for (int d = 1; d <= n; ++d) {
    order += static_cast<char>('0' + d);
  }
  // next_permutation steps through the orders in sequence: for n = 4, row 13 is "3142". Single
  // digits limit n to 9.
  for (long long k = 0; k < row; ++k) {
    std::next_permutation(order.begin(), order.end());
  }
  return order;
}

long long Factorial(int n) { return n <= 1 ? 1 : n * Factorial(n - 1); }

}  // namespace

void RunModel::Start(RandomSource& draws) {
  const int n = N();
  std::vector<int> primes;
  for (const int p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}) {
    if (p < n) {
      primes.push_back(p);
    }
  }
  do {
    // Ten times the draw in single precision, rounded half to even (the
    // default rounding mode).
    const float x = 10.0F * draws.Next();
    const auto i = static_cast<std::size_t>(std::nearbyint(x));
    // The index wraps around the list: with n = 4 the primes are 2 and 3, and a draw of 0.1 gives
    // 1, stride 3. n must be at least 3, or the list is empty.
    stride_ = primes[i % primes.size()];
  } while (n % stride_ == 0);
  for (int i = 1; i <= n; ++i) {
    // A prime that does not divide n reaches each index once; n = 4 with stride 3 gives 3, 2, 1,
    // 0, so question 0 comes last.
    question_order_.push_back(stride_ * i % n);
    const auto j = static_cast<long long>(std::nearbyint(1000.0 * static_cast<double>(draws.Next())));
    option_orders_.push_back(Ordering(Options(i - 1), j % Factorial(Options(i - 1))));
  }
  rows_.assign(questions_.size(), RowRecord{});
  rows_[0].shown = true;
}

const std::string& RunModel::SlotText(int q, int s) const {
  const int position = option_orders_[Index(q)][Index(s)] - '0';
  return Question(q).options[Index(position - 1)];
}

int RunModel::KeySlot(int q) const {
  int slot = -1;
  for (int s = 0; s < Options(q); ++s) {
    if (SlotText(q, s) == Key(q)) {
      // The loop runs on after a match, so with equal option texts the last slot wins.
      slot = s;
    }
  }
  return slot;
}

bool RunModel::Live(UserEvent event) const {
  if (exited_) {
    return false;
  }
  switch (event.action) {
    case UserAction::kCommand1:
      return !evaluated_ && (event.index == 0 || event.index == 1);
    case UserAction::kOption1:
      return !evaluated_ && event.index >= 0 && event.index < Options(QuestionAtRow());
    case UserAction::kCommand2:
      if (event.index == 0) {
        return !evaluated_;
      }
      return evaluated_ && Flag(SettingsRow::kReviewPaging) == 1 && (event.index == 1 || event.index == 2);
    case UserAction::kExit:
    case UserAction::kAuthor:
      return true;
  }
  return false;
}

void RunModel::Move(int step) { row_ = std::clamp(row_ + step, 0, N() - 1); }

void RunModel::Apply(UserEvent event) {
  switch (event.action) {
    case UserAction::kCommand1:
      Move(event.index == 0 ? 1 : -1);
      rows_[Index(row_)].shown = true;
      break;
    case UserAction::kOption1: {
      const int q = QuestionAtRow();
      RowRecord& record = rows_[Index(row_)];
      record.slot = event.index;
      record.text = SlotText(q, event.index);
      if (q == N() - 1) {
        guess_pair_[1] = record.text;
      }
      if (q == 0) {
        guess_pair_[0] = record.text;
      }
      break;
    }
    case UserAction::kCommand2:
      if (event.index == 0) {
        evaluated_ = true;
        row_ = 0;
      } else {
        Move(event.index == 1 ? 1 : -1);
      }
      // Paging against either end keeps the row but still clears this.
      author_shown_ = false;
      break;
    case UserAction::kExit:
      exited_ = true;
      break;
    case UserAction::kAuthor:
      author_shown_ = true;
      break;
  }
}

bool RunModel::Right(int row) const {
  // Answered goes first: an untouched record's empty text would equal the key of a question whose
  // correct is out of range.
  return Answered(row) && rows_[Index(row)].text == Key(question_order_[Index(row)]);
}

int RunModel::AnsweredCount() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const RowRecord& r) { return r.slot >= 0; }));
}

int RunModel::RightCount() const {
  int count = 0;
  for (int r = 0; r < N(); ++r) {
    count += Right(r) ? 1 : 0;
  }
  return count;
}

}  // namespace marvolin::testing
