#include <cstddef>

#include "test_window/bolk_prazno.h"
#include "text/numbers.h"

namespace marvolin {

void BOLK_Prazno::Form_Load() {
  random_.Randomize();
  BOLK_Danni& bank = Danni();
  controls_.Label1[0].caption = bank.title();

  if (bank.flag(SettingsRow::kGuessingCheck) == 1) {
    // The guessing check asks question 1 again as an extra last question.
    const int n0 = bank.List1(0).RowCount();
    const int c = bank.List1(1).RowCount();
    bank.Picture1(n0 + 1) = bank.Picture1(1);
    bank.PictureDescription(n0 + 1) = bank.PictureDescription(1);
    bank.List1(0).Append(bank.List1(0).Row(0));
    StringList& copy = bank.List1(n0 + 1);
    copy.Clear();
    for (int i = 0; i < c; ++i) {
      copy.Append(bank.List1(1).Row(i));
    }
    // Without this the copy would be reviewed with its free slot's placeholder
    // instead of question 1's explanation.
    bank.Obqsnenie(n0 + 1) = bank.Obqsnenie(1);
  }

  state_.QuestionCount = bank.List1(0).RowCount();
  PickShufflePrime();
  state_.AnsweredCount = 0;
  controls_.Text2[6].visible = bank.flag(SettingsRow::kPhraseMode) == 1;
  controls_.Shape1[0].bounds.left = controls_.Command1[0].bounds.left;
  controls_.Shape2[0].bounds.left = controls_.Command1[0].bounds.left;

  for (int list = kMarkedSlot; list <= kKeySlot; ++list) {
    state_.List2[static_cast<std::size_t>(list)].Clear();
  }
  const int n = state_.QuestionCount;
  for (int i = 1; i <= n; ++i) {
    state_.List2[kMarkedSlot].Append("-1");
    state_.List2[kQuestionOrder].Append(DecimalText((static_cast<long long>(state_.ShufflePrime) * i) % n));
    const StringList& orders = bank.Poredica(bank.List1(i).RowCount() - 1);
    const long long j = RoundHalfEven(1000.0 * static_cast<double>(random_.Next()));
    const int f = orders.RowCount();
    state_.List2[kOptionOrder].Append(f > 0 ? orders.Row(static_cast<int>(j % f)) : std::string());
    state_.List2[kVerdict].Append("-1");
    state_.List2[kKeySlot].Append("-1");
  }

  state_.CurrentRow = 0;
  ShowQuestion();
}

void BOLK_Prazno::PickShufflePrime() {
  StringList& primes = state_.List2[kPrimes];
  const int n = state_.QuestionCount;
  while (primes.RowCount() > 0 && primes.Value(primes.RowCount() - 1) >= n) {
    primes.RemoveLast();
  }
  const int m = primes.RowCount();
  // The build refuses banks of fewer than three questions, the only way to
  // run out of strides; the guard keeps a bad bank from hanging the program.
  if (m == 0) {
    state_.ShufflePrime = 1;
    return;
  }
  int p = 0;
  do {
    const float x = 10.0F * random_.Next();
    const long long i = RoundHalfEven(static_cast<double>(x));
    p = static_cast<int>(primes.Value(static_cast<int>(i % m)));
  } while (n % p == 0);
  state_.ShufflePrime = static_cast<std::int16_t>(p);
}

}  // namespace marvolin
