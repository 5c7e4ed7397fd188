// Runs the Bulgarian language sample, imported from its GIFT file at build
// time, through the window: phrase mode, two to five options, review paging.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bank/bank_source.h"
#include "support/test_random.h"
#include "test_window/bolk_prazno.h"
#include "window/main_window.h"

namespace marvolin::testing {
namespace {

// Each sentence of the sample as the import writes it, its right option, its
// number of options, and the sentence completed with that option as the
// preview shows it: the blank before the gap stays, one blank goes on each
// side of the option and the blank after the gap is dropped.
struct Sentence {
  // UTF-8, compared byte for byte with the bank and through QString::fromUtf8 with the widgets.
  const char* text;
  // The option's text and not its slot: the run finds the slot by comparing texts.
  const char* key;
  int options;
  const char* completed;
};

// The order is that of the bank: entry k is checked against question list k + 1. Of the 15
// sentences two have five options, a number the run counts on as well.
const std::vector<Sentence> kSentences{
    {"Днес ___ провери домашните ни.", "учителят", 4, "Днес  учителят провери домашните ни."},
    {"Утре ние ___ на екскурзия.", "ще отидем", 3, "Утре ние  ще отидем на екскурзия."},
    {"Лятото ще прекараме ___ Франция.", "във", 4, "Лятото ще прекараме  във Франция."},
    {"Днес ___ откри новата болница.", "министър-председателят", 5,
     "Днес  министър-председателят откри новата болница."},
    {"Директорът награди ___ с грамота.", "ученика", 2, "Директорът награди  ученика с грамота."},
    {"Отидох на кино ___ сестра си.", "със", 2, "Отидох на кино  със сестра си."},
    {"Телефонът ми е на ___ режим.", "беззвучен", 4, "Телефонът ми е на  беззвучен режим."},
    {"Чакахме автобуса ___ два часа.", "цели", 2, "Чакахме автобуса  цели два часа."},
    {"Новите учебници ___ вече в библиотеката.", "са", 3, "Новите учебници  са вече в библиотеката."},
    {"Минахме през парка и ___ продължихме към гарата.", "оттам", 3,
     "Минахме през парка и  оттам продължихме към гарата."},
    {"В края на годината ___ ученик получи награда.", "най-добрият", 4,
     "В края на годината  най-добрият ученик получи награда."},
    {"Утре имаме контролна работа по ___ и география.", "история", 2,
     "Утре имаме контролна работа по  история и география."},
    {"Брат ми е много ___ и често забравя тетрадките си.", "разсеян", 4,
     "Брат ми е много  разсеян и често забравя тетрадките си."},
    {"Учителят показа на картата ___ Халкидики.", "полуостров", 5, "Учителят показа на картата  полуостров Халкидики."},
    {"Баща ми е ___ по компютри.", "специалист", 3, "Баща ми е  специалист по компютри."},
};

// Two explanations as the teacher wrote them, escapes and line breaks read.
const std::vector<std::pair<const char*, const char*>> kExplanations{
    {"Директорът награди ___ с грамота.",
     "Думата е пряко допълнение: директорът награди кого? – ученика.\n"
     "Пълен член (-ът, -ят) получава съществително от мъжки род в единствено число, когато е подлог, сказуемно "
     "определение (Той е победителят) или приложение към подлога; в другите случаи членът е кратък (-а, -я).\n"
     "Проверка: казваме „награди него“, а не „награди той“, затова членът е кратък.\n"},
    {"Отидох на кино ___ сестра си.",
     "Предлогът „с“ става „със“ пред думи, които започват със „с“ или „з“: със сестра си, със захар.\n"},
};

// The sentence with exactly this text, or null. The extra row that repeats question 1 finds the
// first entry again.
const Sentence* Find(const QString& text) {
  for (const Sentence& s : kSentences) {
    if (QString::fromUtf8(s.text) == text) {
      return &s;
    }
  }
  return nullptr;
}

// As std::string, so that a failed comparison prints readable text.
std::string Utf8(const QString& text) { return text.toStdString(); }
std::string Utf8(const QPlainTextEdit* box) { return box->toPlainText().toStdString(); }

QColor Background(const QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }

// Near the left edge at half height, where a radio button has its indicator; a push button takes
// the click there too.
void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2)); }

// The gap of a sample sentence is " ___ "; the preview puts the option in it
// with two blanks before and one after.
QString Completed(const QString& question, const QString& option) {
  // Works on a copy. The 5 is the length of " ___ ", so both blanks around the gap go with it and
  // the new ones are put in by hand. Without a gap the result is an empty string.
  QString phrase = question;
  const auto gap = phrase.indexOf(QStringLiteral(" ___ "));
  return gap < 0 ? QString() : phrase.replace(gap, 5, QStringLiteral("  ") + option + QStringLiteral(" "));
}

// The sample's window over a seeded stream of draws.
class SampleWindow {
 public:
  explicit SampleWindow(std::uint32_t seed)
      : random_(seed), form_(BuiltInBank(), random_), window_(std::make_unique<MainWindow>(form_)) {
    window_->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window_.get());
  }
  MainWindow& window() { return *window_; }
  [[nodiscard]] const BOLK_Prazno& form() const { return form_; }
  [[nodiscard]] int Row() const { return form_.State().CurrentRow; }
  // The question at the current row, counted from 0; the bank's lists for it are found at this
  // number plus 1.
  [[nodiscard]] int Question() const {
    const RunState& state = form_.State();
    return static_cast<int>(state.List2[kQuestionOrder].Value(state.CurrentRow));
  }

 private:
  // The order of these members matters: the form is built on the draws and the window on the form,
  // and destruction runs the other way round.
  SeededRandom random_;
  BOLK_Prazno form_;
  std::unique_ptr<MainWindow> window_;
};

TEST(SampleLanguage, SettingsAreThoseOfAPhraseTest) {
  SampleWindow shown(1);
  const BOLK_Danni& bank = *shown.form().Bank();
  EXPECT_EQ(bank.title(), "БОЛК по български език – правопис и граматика");
  EXPECT_EQ(shown.window().Label1(0)->text().toStdString(), "БОЛК по български език – правопис и граматика");
  for (const SettingsRow row : {SettingsRow::kPhraseMode, SettingsRow::kGuessingCheck, SettingsRow::kExplanations,
                                SettingsRow::kReviewPaging}) {
    EXPECT_EQ(bank.flag(row), 1) << "settings row " << SettingsIndex(row);
  }
  // List 0 holds one right option per question, so 15 sentences and the repeated one give 16 rows.
  ASSERT_EQ(bank.List1(0).RowCount(), static_cast<int>(kSentences.size()) + 1);  // question 1 asked twice
  for (std::size_t k = 0; k < kSentences.size(); ++k) {
    // Row 0 is the sentence and the rows after it are its options, hence RowCount() - 1 below.
    const StringList& question = bank.List1(static_cast<int>(k) + 1);
    EXPECT_EQ(question.Row(0), kSentences[k].text) << "question " << k + 1;
    EXPECT_EQ(question.RowCount() - 1, kSentences[k].options) << kSentences[k].text;
    EXPECT_EQ(bank.List1(0).Row(static_cast<int>(k)), kSentences[k].key) << kSentences[k].text;
  }
}

// Answers every row (right on even rows, wrong on odd ones), checking the
// slots and the preview, then pages the review forwards and back.
class SampleRun : public ::testing::TestWithParam<std::uint32_t> {};

// Three stages that build on each other: answer every row, evaluate, then page the review to the
// end and back. What was answered is kept by row in right, and the review is checked against it.
TEST_P(SampleRun, PhrasesSlotsAndReviewPagingBothWays) {
  SampleWindow shown(GetParam());
  MainWindow& w = shown.window();
  // The preview box is there from the start but stays empty until an option is chosen.
  ASSERT_TRUE(w.Text2(6)->isVisible());
  EXPECT_EQ(w.Text2(6)->toPlainText(), QString());
  const int n = shown.form().State().QuestionCount;
  ASSERT_EQ(n, static_cast<int>(kSentences.size()) + 1);

  std::vector<bool> right(static_cast<std::size_t>(n));
  int five_option_rows = 0;
  for (int r = 0; r < n; ++r) {
    // Shows that the click at the end of the previous round moved on by exactly one row.
    ASSERT_EQ(shown.Row(), r);
    const QString question = w.Text2(0)->toPlainText();
    const Sentence* sentence = Find(question);
    ASSERT_NE(sentence, nullptr) << question.toStdString();
    five_option_rows += sentence->options == 5 ? 1 : 0;
    // Text2(0) is the question and Text2(6) the preview, so slot s has its text in Text2(s + 1).
    for (int s = 0; s < 5; ++s) {
      const bool shown_slot = s < sentence->options;
      EXPECT_EQ(w.Option1(s)->isVisible(), shown_slot) << sentence->text << " slot " << s;
      EXPECT_EQ(w.Text2(s + 1)->isVisible(), shown_slot) << sentence->text << " slot " << s;
    }
    int key = -1;
    // Tries each option in turn, so the preview must replace the previous option and not add to
    // it.
    for (int s = 0; s < sentence->options; ++s) {
      const QString option = w.Text2(s + 1)->toPlainText();
      Click(w.Option1(s));
      EXPECT_EQ(Utf8(w.Text2(6)), Utf8(Completed(question, option)));
      if (option == QString::fromUtf8(sentence->key)) {
        // Checked against the written-out sentence too, which does not depend on Completed.
        EXPECT_EQ(Utf8(w.Text2(6)), sentence->completed);
        key = s;
      }
    }
    // Stays -1 if no slot shows the right option.
    ASSERT_GE(key, 0) << sentence->text;
    right[static_cast<std::size_t>(r)] = r % 2 == 0;
    // A wrong answer is the slot after the key, wrapping round: key 3 of 4 options gives slot 0.
    // With at least two options it never falls on the key itself.
    const int chosen = right[static_cast<std::size_t>(r)] ? key : (key + 1) % sentence->options;
    // Needed even for a right answer, as the loop above leaves the last slot selected.
    Click(w.Option1(chosen));
    Click(w.Command1(0));
  }
  // The repeated question is the first one, with four options, so it does not add to the two.
  EXPECT_EQ(five_option_rows, 2);

  Click(w.Command2(0));
  // Of rows 0 to 15 the eight even ones were answered right, 8 of 16.
  EXPECT_EQ(w.Label1(1)->text().toStdString(), "Резултат: 8/16 = 50%");
  ASSERT_TRUE(w.Command2(1)->isVisible());
  ASSERT_TRUE(w.Command2(2)->isVisible());
  EXPECT_TRUE(w.Label1(3)->isVisible());

  // A failed ASSERT in here leaves only this lambda; the paging goes on with the next row.
  const auto check_review_row = [&](int r) {
    SCOPED_TRACE("review row " + std::to_string(r));
    ASSERT_EQ(shown.Row(), r);
    const int q = shown.Question();
    const BOLK_Danni& bank = *shown.form().Bank();
    EXPECT_EQ(Utf8(w.Text2(0)), bank.List1(q + 1).Row(0));
    const RunState& state = shown.form().State();
    const int marked = static_cast<int>(state.List2[kMarkedSlot].Value(r));
    const int key = static_cast<int>(state.List2[kKeySlot].Value(r));
    // Both lines below use it as a slot number, so a negative one must stop the check here.
    ASSERT_GE(marked, 0);
    EXPECT_TRUE(w.Option1(marked)->isChecked());
    // The key's slot is green whether or not it was chosen; a wrong choice is red beside it.
    EXPECT_EQ(Background(w.Option1(key)), QColor(0, 255, 0));
    const bool is_right = right[static_cast<std::size_t>(r)];
    EXPECT_EQ(marked == key, is_right);
    EXPECT_EQ(Background(w.Option1(marked)), is_right ? QColor(0, 255, 0) : QColor(255, 0, 0));
    EXPECT_EQ(Background(w.Picture1()), is_right ? QColor(0, 255, 0) : QColor(255, 0, 0));
    // In review the preview shows the sentence with the marked option, even a wrong one.
    EXPECT_EQ(Utf8(w.Text2(6)), Utf8(Completed(w.Text2(0)->toPlainText(), w.Text2(marked + 1)->toPlainText())));
    std::string expected;
    // Each line ends in a line break, the last one too, as in kExplanations.
    for (const std::string& line : bank.Obqsnenie(q + 1).Rows()) {
      expected += line + "\n";
    }
    const std::string explanation = w.Text1(0)->toPlainText().remove(QLatin1Char('\r')).toStdString();
    EXPECT_EQ(explanation, expected);
    for (const auto& [text, lines] : kExplanations) {
      // q runs from 0 to 14 for the listed sentences; the repeated question has number 15 and is
      // left out.
      if (w.Text2(0)->toPlainText() == QString::fromUtf8(text) && q < static_cast<int>(kSentences.size())) {
        EXPECT_EQ(explanation, lines);
      }
    }
  };

  // Evaluation puts the review on the first row without a click.
  check_review_row(0);
  for (int r = 1; r < n; ++r) {
    Click(w.Command2(1));
    check_review_row(r);
  }
  Click(w.Command2(1));  // the last row stays
  check_review_row(n - 1);
  // The review stands on row n - 1 here, so the first click back leads to n - 2.
  for (int r = n - 2; r >= 0; --r) {
    Click(w.Command2(2));
    check_review_row(r);
  }
  // Going back from the first row stays there, as going forward from the last one does.
  Click(w.Command2(2));
  check_review_row(0);
}

// Each seed is a whole run of its own over a different stream of draws.
INSTANTIATE_TEST_SUITE_P(Seeds, SampleRun, ::testing::Values(1U, 2026U, 77777U));

}  // namespace
}  // namespace marvolin::testing
