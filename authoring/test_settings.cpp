/*
 * Translates between the raw settings rows and the switches the editor shows, and builds new tests
 * and questions. The rows are known by position alone, through SettingsIndex; their words carry no
 * meaning here.
 */
#include "authoring/test_settings.h"

#include "bank/bolk_danni.h"
#include "bank/settings_rows.h"

namespace marvolin::authoring {
namespace {

bool On(const BankDocument& bank, SettingsRow row) {
  const auto index = static_cast<std::size_t>(SettingsIndex(row));
  // A row the bank doesn't have counts as off, and so does a digit other than 1.
  return index < bank.settings.size() && SwitchFlag(bank.settings[index]) == 1;
}

}  // namespace

TestSettings SettingsOf(const BankDocument& bank) {
  TestSettings settings;
  const auto title = static_cast<std::size_t>(SettingsIndex(SettingsRow::kTitle));
  if (title < bank.settings.size()) {
    settings.title = bank.settings[title];
  }
  settings.phrase_mode = On(bank, SettingsRow::kPhraseMode);
  settings.guessing_check = On(bank, SettingsRow::kGuessingCheck);
  // The review reads any digit 1 to 9 in this row as on.
  const auto explanations = static_cast<std::size_t>(SettingsIndex(SettingsRow::kExplanations));
  settings.explanations_in_review = explanations < bank.settings.size() && SwitchFlag(bank.settings[explanations]) >= 1;
  settings.review_paging = On(bank, SettingsRow::kReviewPaging);
  return settings;
}

std::string WithSwitch(const std::string& row, bool on) {
  const char digit = on ? '1' : '0';
  // Only the last character changes: switched off, "Проверка за Тото - 1" ends in 0. Without a
  // digit there, "Дава" switched on becomes "Дава 1", and an empty row becomes just "1". Looking
  // at one byte is enough, since no byte of a Cyrillic letter in UTF-8 equals a digit.
  if (!row.empty() && row.back() >= '0' && row.back() <= '9') {
    std::string changed = row;
    changed.back() = digit;
    return changed;
  }
  return row + (row.empty() || row.back() == ' ' ? "" : " ") + digit;
}

BankDocument NewTest(const std::string& title) {
  BankDocument bank;
  // The order matters, as SettingsOf finds each row by its index.
  bank.settings = {
      "Настройки - последната цифра", "ЧЕО - фраза от 2 части - 0", "Проверка за Тото - 1", title, "Дава описание - 1",
      "Дава обяснения - 1",
  };
  bank.questions.push_back(NewQuestion());
  return bank;
}

QuestionEntry NewQuestion() {
  QuestionEntry question;
  question.options.assign(4, std::string());
  question.correct = 1;
  return question;
}

}  // namespace marvolin::authoring
