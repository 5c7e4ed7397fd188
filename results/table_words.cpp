/*
 * Turns grades, guessing verdicts, attempt statuses, durations and column captions into the text
 * of the results tables. Each wording is an English and Bulgarian pair, and one small helper picks
 * the side, so a new wording needs both languages at the same spot. The functions keep no state
 * between calls and can be called in any order.
 */
#include "results/table_words.h"

#include <array>
#include <cstddef>

namespace marvolin::results {

namespace {

struct Words {
  std::string_view english;
  std::string_view bulgarian;
};

// Any language other than Bulgarian gets the English text. Callers pass temporary pairs, which is
// sound because the returned view points at a string literal, not into the pair; owning strings in
// Words would leave it dangling.
std::string_view In(const Words& words, Language language) {
  return language == Language::kBulgarian ? words.bulgarian : words.english;
}

std::string TwoDigits(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string_view GradeName(int whole, Language language) {
  static constexpr std::array<Words, 5> kNames = {{
      {"Poor", "Слаб"},
      {"Fair", "Среден"},
      {"Good", "Добър"},
      {"Very good", "Много добър"},
      {"Excellent", "Отличен"},
  }};
  // The range test comes before the cast, since a grade below 2 would wrap to a huge index. Grade
  // 2 reads entry 0, grade 6 entry 4.
  return whole >= 2 && whole <= 6 ? In(kNames[static_cast<std::size_t>(whole - 2)], language) : "?";
}

std::string_view GuessingWords(Guessing guessing, Language language) {
  switch (guessing) {
    case Guessing::kOff:
      return "";
    case Guessing::kAgrees:
      return In({"answers agree", "Проверка - Да"}, language);
    case Guessing::kDiffers:
      return In({"probably guessed", "Вероятно!"}, language);
    case Guessing::kPartial:
      return In({"not all answered", "Частично!"}, language);
  }
  // Reached only by a value that matches no case above.
  return "?";
}

// Joins up to three parts with commas: authenticity, origin, standing. A checked second attempt
// from a code gives "checked, from a code, a second attempt".
std::string StatusWords(const AttemptRow& row, Language language) {
  std::string words;
  switch (row.authenticity) {
    case Authenticity::kChecked:
      words = In({"checked", "проверен"}, language);
      break;
    case Authenticity::kAltered:
      words = In({"altered", "променен"}, language);
      break;
    case Authenticity::kNotChecked:
      words = In({"not checked", "непроверен"}, language);
      break;
  }
  if (row.from_code) {
    words += ", " + std::string(In({"from a code", "от код"}, language));
  }
  std::string_view standing;
  switch (row.standing) {
    case Standing::kCounted:
      // Returning here keeps a counted row from ending in a stray comma.
      return words;
    case Standing::kAnotherTest:
      standing = In({"another test", "друг тест"}, language);
      break;
    case Standing::kAnotherVersion:
      standing = In({"another version of this test", "друга версия на теста"}, language);
      break;
    case Standing::kSecondAttempt:
      standing = In({"a second attempt", "втори опит"}, language);
      break;
    case Standing::kCopy:
      standing = In({"a copy of another file", "копие на друг файл"}, language);
      break;
  }
  return words + ", " + std::string(standing);
}

std::string DurationText(const AttemptRow& row) {
  // A missing time gives empty text, while a stored zero gives "0:00".
  if (!row.seconds_taken) {
    return "";
  }
  const long long seconds = *row.seconds_taken;
  const long long hours = seconds / 3600;
  // The remainder drops whole hours: 3729 seconds are 62 minutes, so 2 remain beside 1 hour, with
  // 9 seconds left.
  const long long minutes = seconds / 60 % 60;
  const std::string rest = TwoDigits(seconds % 60);
  return hours > 0 ? std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + rest
                   : std::to_string(minutes) + ":" + rest;
}

std::string_view ColumnName(Column column, Language language) {
  // Indexed by the value of Column, so the entries must keep the enum's order and number.
  static constexpr std::array<Words, 23> kColumns = {{
      {"Name", "Име"},
      {"Class", "Клас"},
      {"Right", "Верни"},
      {"Questions", "Въпроси"},
      {"Percent", "Процент"},
      {"Grade", "Оценка"},
      {"Rounded", "Закръглена"},
      {"In words", "С думи"},
      {"Guessing check", "Проверка за налучкване"},
      {"Time", "Време"},
      {"Computer", "Компютър"},
      {"Status", "Състояние"},
      {"File", "Файл"},
      {"Question", "Въпрос"},
      {"Shown to", "Показан на"},
      {"Answered", "Отговорили"},
      {"Share right, %", "Верни, %"},
      {"Discrimination", "Разграничаване"},
      {"Key", "Верен"},
      {"Option", "Отговор"},
      {"No answer", "Без отговор"},
      {"Chosen more than the key", "Избирани повече от верния"},
      {"Test", "Тест"},
  }};
  return In(kColumns[static_cast<std::size_t>(column)], language);
}

std::string_view TablesHeading(Language language) { return In({"Marvolin results", "Марволин – резултати"}, language); }

}  // namespace marvolin::results
