/*
 * Builds predictable banks and steers a run over them. Settings and NumberedQuestion supply the
 * parts that NumberedBank puts together, with the question texts derived from the question's
 * number, so a test can work out what it should see. TestRun reads the window's state and moves by
 * clicking its buttons, while DrawForStride turns a wanted stride into the random draw that
 * produces it.
 */
#include "support/fixture_bank.h"

#include <cstddef>
#include <stdexcept>

#include "bank/settings_rows.h"
#include "text/numbers.h"

namespace marvolin::testing {

std::vector<std::string> Settings(Switches switches, const std::string& title) {
  std::vector<std::string> rows(kSettingsRows);
  const auto row = [&rows](SettingsRow which) -> std::string& { return rows[SettingsIndex(which)]; };
  row(SettingsRow::kHeader) = "Настройки - последната цифра";
  row(SettingsRow::kPhraseMode) = std::string("ЧЕО - фраза от 2 части - ") + switches.phrase;
  row(SettingsRow::kGuessingCheck) = std::string("Проверка за Тото - ") + switches.guessing;
  row(SettingsRow::kTitle) = title;
  row(SettingsRow::kExplanations) = std::string("Дава описание - ") + switches.explanations;
  row(SettingsRow::kReviewPaging) = std::string("Дава обяснения - ") + switches.paging;
  return rows;
}

QuestionEntry NumberedQuestion(int k, int options, int correct) {
  QuestionEntry entry;
  entry.text = "Въпрос " + std::to_string(k);
  for (int p = 1; p <= options; ++p) {
    entry.options.push_back(std::to_string(k) + "-" + std::to_string(p) + ";");
  }
  entry.correct = correct;
  entry.explanation = {"Обяснение на въпрос " + std::to_string(k), "Край"};
  if (k % 2 == 1) {
    entry.image = {0xFF, 0xD8, 0xFF, static_cast<unsigned char>(k), 0xFF, 0xD9};
  }
  // k % 4 == 1 implies an odd k, so a description comes only with an image.
  if (k % 4 == 1) {
    entry.image_description = "Чертеж към въпрос " + std::to_string(k);
  }
  return entry;
}

BankDocument NumberedBank(int count, Switches switches, int options) {
  BankDocument document;
  document.settings = Settings(switches);
  for (int k = 1; k <= count; ++k) {
    // The key moves with k: with four options question 1 has option 2 right, question 3 option 4
    // and question 4 option 1.
    document.questions.push_back(NumberedQuestion(k, options, 1 + (k % options)));
  }
  return document;
}

int TestRun::QuestionAt(int row) const { return static_cast<int>(state().List2[kQuestionOrder].Value(row)); }

int TestRun::SlotShowing(const std::string& text) const {
  for (int s = 0; s < 5; ++s) {
    const auto slot = static_cast<std::size_t>(s);
    if (view().Option1[slot].visible && view().Text2[slot + 1].text == text) {
      return s;
    }
  }
  return -1;
}

void TestRun::GoTo(int row) {
  // The loops end only when CurrentRow equals row, so row must be one that the buttons can reach.
  while (state().CurrentRow < row) {
    window_.Command1_Click(0);
  }
  while (state().CurrentRow > row) {
    window_.Command1_Click(1);
  }
}

float DrawForStride(int n, int stride) {
  // The candidate strides are the primes below n; draw i / 10 picks row i.
  const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
  int m = 0;
  while (m < 11 && primes[m] < n) {
    ++m;
  }
  if (m == 0) {
    throw std::invalid_argument("no stride below " + std::to_string(n));
  }
  // For n = 20 eight primes qualify, and stride 3 is found at i = 1, which gives 0.1; for n = 6
  // stride 5 is found at i = 2, which gives 0.2.
  for (int i = 0; i <= 10; ++i) {
    if (primes[i % m] == stride) {
      return static_cast<float>(i) / 10.0F;
    }
  }
  throw std::invalid_argument("no such stride");
}

}  // namespace marvolin::testing
