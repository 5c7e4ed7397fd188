/*
 * Generates random but replayable banks for whole-run tests. Every choice is drawn from the one
 * Dice passed along by reference, so the seed and the order of the calls fix the bank; an added,
 * dropped or moved roll changes what the later ones give. RandomBank draws the switches first,
 * because the guessing switch sets the range for the number of questions, and DescribeBank reads
 * the switches back for failure messages.
 */
#include "support/random_bank.h"

#include <cstddef>
#include <vector>

#include "bank/settings_rows.h"
#include "support/fixture_bank.h"

namespace marvolin::testing {

int Dice::Roll(int lo, int hi) {
  // SplitMix64.
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  z ^= z >> 31U;
  // Both ends count, so Roll(2, 5) has a span of 4 and adds 0 to 3 to lo; hi must not be below lo.
  const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<int>(z % span);
}

namespace {

// Mostly on or off, but often something the switch readers must treat by its
// digit value only.
char SwitchChar(Dice& dice) {
  static constexpr char kOthers[] = "023456789aZx -";
  const int roll = dice.Roll(0, 9);
  if (roll < 4) {
    return '1';
  }
  if (roll < 6) {
    return '0';
  }
  // sizeof counts the closing zero byte, so the last valid index is sizeof - 2: 15 - 2 = 13 for
  // these 14 characters.
  return kOthers[dice.Roll(0, static_cast<int>(sizeof kOthers) - 2)];
}

QuestionEntry RandomQuestion(Dice& dice, int k) {
  QuestionEntry entry;
  entry.text = dice.OneIn(3) ? "Фраза " + std::to_string(k) + " ___ край." : "Въпрос " + std::to_string(k);
  const int n = dice.Roll(2, 5);
  for (int p = 1; p <= n; ++p) {
    entry.options.push_back("отг. " + std::to_string(k) + "." + std::to_string(p));
  }
  if (dice.OneIn(5)) {
    // from and to may come out equal, which leaves the options as they were.
    const auto from = static_cast<std::size_t>(dice.Roll(0, n - 1));
    const auto to = static_cast<std::size_t>(dice.Roll(0, n - 1));
    entry.options[to] = entry.options[from];
  }
  entry.correct = dice.OneIn(15) ? 0 : dice.Roll(1, n);
  if (entry.correct > 0 && dice.OneIn(4)) {
    const auto variant = static_cast<std::size_t>(dice.Roll(0, n - 1));
    // The key itself is never padded; only another option becomes the key's text plus two blanks.
    if (static_cast<int>(variant) + 1 != entry.correct) {
      entry.options[variant] = entry.options[static_cast<std::size_t>(entry.correct - 1)] + "  ";
    }
  }
  for (int line = dice.Roll(0, 3); line > 0; --line) {
    entry.explanation.push_back("Обяснение " + std::to_string(k) + "." + std::to_string(line));
  }
  if (!dice.OneIn(3)) {
    entry.image = {0xFF, 0xD8, static_cast<unsigned char>(k), 0xFF, 0xD9};
  }
  return entry;
}

}  // namespace

BankDocument RandomBank(Dice& dice) {
  Switches switches;
  switches.phrase = SwitchChar(dice);
  switches.guessing = SwitchChar(dice);
  switches.explanations = SwitchChar(dice);
  switches.paging = SwitchChar(dice);
  BankDocument document;
  document.settings = Settings(switches);
  // The copy of question 1 takes the slot after the last question.
  const int count = switches.guessing == '1' ? dice.Roll(2, 28) : dice.Roll(3, 29);
  for (int k = 1; k <= count; ++k) {
    document.questions.push_back(RandomQuestion(dice, k));
  }
  return document;
}

std::string DescribeBank(const BankDocument& document) {
  std::string text = std::to_string(document.questions.size()) + " questions, switches '";
  for (const SettingsRow row : {SettingsRow::kPhraseMode, SettingsRow::kGuessingCheck, SettingsRow::kExplanations,
                                SettingsRow::kReviewPaging}) {
    // Settings puts each switch in the last place of its row, so back() is the switch.
    text += document.settings[SettingsIndex(row)].back();
    text += row == SettingsRow::kReviewPaging ? "'" : "' '";
  }
  return text;
}

}  // namespace marvolin::testing
