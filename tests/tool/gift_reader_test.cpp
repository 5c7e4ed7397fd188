/*
 * These tests run GIFT texts through ReadGift and check the questions, the title, the findings and
 * the count of questions met. Most inputs are rows of the table in Cases(), which one
 * parameterised test walks through; pictures, size limits and file encodings have tests with small
 * tables of their own. Each call passes ReadHtml and ReadMarkdown, since question texts and
 * answers may be marked up. A question that cannot be held costs only itself and leaves a finding
 * at its first line, whereas a file in the wrong encoding is refused as a whole with an error.
 */
#include "tool/formats/gift/gift_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tool/formats/html_text.h"
#include "tool/import_findings.h"

namespace marvolin {
namespace {

// One question as it should come out of the reader. The constructor gives explanation and
// missing_word defaults, so plain rows name only text, options and key.
struct Expected {
  Expected(std::string text_, std::vector<std::string> options_, int correct_,
           std::vector<std::string> explanation_ = {}, bool missing_word_ = false)
      : text(std::move(text_)),
        options(std::move(options_)),
        correct(correct_),
        explanation(std::move(explanation_)),
        missing_word(missing_word_) {}
  // The text after markup, escapes and line breaks are resolved: "Текст на\n  два реда" is
  // expected as one line with single blanks. The question's name between double colons is not part
  // of it.
  std::string text;
  // Options keep the order of the file, whichever of them is right. Blanks around them go, but
  // blanks that HTML keeps stay, such as a no-break space or those under white-space:pre-wrap.
  std::vector<std::string> options;
  // Position of the right option counted from one: "{~Grant ~Jefferson =no one}" gives 3. In
  // true/false questions the options are put in as "Вярно" and "Невярно", so {T} gives 1 and {F}
  // gives 2.
  int correct;
  // One entry for each line, in a fixed order: feedback of the right answer, then feedback of
  // wrong answers led by the option in quotes, then general feedback. So "=a #Right ~b #Not this
  // one #### General" gives "Right", "„b“: Not this one", "General". True/false feedback is the
  // other way round in the file: the first part belongs to the wrong answer, the second to the
  // right one.
  std::vector<std::string> explanation;
  // Set when text follows the answer block, which then becomes a gap of three underscores. One
  // blank is put after the gap whatever stood there: "un{=believ ~bear}able" gives "un___ able",
  // and a full stop after the block gives "___ .".
  bool missing_word;
};

// One row of the table. The constructor has defaults for the last two members, so a row that sets
// a title must also write out found, as -1 if nothing is skipped.
struct GiftCase {
  GiftCase(std::string_view name_, std::string gift_, std::vector<Expected> questions_, std::vector<Told> warnings_,
           int found_ = -1, std::string title_ = "")
      : name(name_),
        gift(std::move(gift_)),
        questions(std::move(questions_)),
        warnings(std::move(warnings_)),
        found(found_),
        title(std::move(title_)) {}
  std::string_view name;
  // Inside an answer block the signs = ~ # { } belong to GIFT and need a backslash, also within
  // HTML attributes, hence src\\= in the rows with pictures in answers. In the question text
  // before the block a bare = does no harm.
  std::string gift;
  // Only the questions that are kept. It is empty in rows where the single question is skipped,
  // and such rows must set found to 1.
  std::vector<Expected> questions;
  // A skip may be followed by a hint at the same line that points to the likely slip. "Q {=x=5
  // ~y}" reads as the two right answers "x" and "5", so it is skipped, and the hint quotes the
  // answers with the sign that started a new one.
  std::vector<Told> warnings;
  // In the row with every unsupported kind, twelve questions are skipped and one is kept, hence
  // 13.
  int found;  // -1: as many as the questions
  // The last part of the first category's path, where a doubled slash stands for a slash in the
  // name: "top/Тема 1//2" gives "Тема 1/2". Without a category it is the name of the first
  // question that is kept. Left empty, the title is not checked at all.
  std::string title;
};

// Built on the first call and kept for the whole run.
const std::vector<GiftCase>& Cases() {
  static const std::vector<GiftCase> cases = {
      {"multiple_choice_key_anywhere",
       "Who's buried in Grant's tomb?{~Grant ~Jefferson =no one}",
       {{"Who's buried in Grant's tomb?", {"Grant", "Jefferson", "no one"}, 3, {}}},
       {}},
      {"five_options_on_their_own_lines",
       "Колко е 2 + 3? {\n  ~4\n  ~6\n  =5\n  ~7\n  ~8\n}",
       {{"Колко е 2 + 3?", {"4", "6", "5", "7", "8"}, 3, {}}},
       {}},
      {"missing_word_keeps_one_blank_after_the_gap",
       "Grant is {~buried =entombed ~living} in Grant's tomb.",
       {{"Grant is ___ in Grant's tomb.", {"buried", "entombed", "living"}, 2, {}, true}},
       {}},
      {"missing_word_before_punctuation_gets_a_blank_to_drop",
       "Paris is the capital of {=France ~Spain}.",
       {{"Paris is the capital of ___ .", {"France", "Spain"}, 1, {}, true}},
       {}},
      {"missing_word_at_the_start_and_over_lines",
       "{=Two ~Three}\nplus two equals four.",
       {{"___ plus two equals four.", {"Two", "Three"}, 1, {}, true}},
       {}},
      {"missing_word_inside_a_word", "un{=believ ~bear}able", {{"un___ able", {"believ", "bear"}, 1, {}, true}}, {}},
      {"true_false_all_spellings",
       "Земята е кръгла.{T}\n\nСлънцето е планета. {FALSE#Не е вярно.#Точно така: звезда е.}\n\n"
       "Луната свети сама.{F}\n\nВодата е мокра.{TRUE####Винаги.}",
       {{"Земята е кръгла.", {"Вярно", "Невярно"}, 1, {}},
        {"Слънцето е планета.", {"Вярно", "Невярно"}, 2, {"Точно така: звезда е.", "„Вярно“: Не е вярно."}},
        {"Луната свети сама.", {"Вярно", "Невярно"}, 2, {}},
        {"Водата е мокра.", {"Вярно", "Невярно"}, 1, {"Винаги."}}},
       {}},
      {"feedback_of_the_right_answer_then_general_feedback_one_line_each",
       "Q {\n=a #Right, because\n  it is a.\n~b #Not this one\n#### General one\nGeneral two\n}",
       {{"Q", {"a", "b"}, 1, {"Right, because", "it is a.", "„b“: Not this one", "General one", "General two"}}},
       {}},
      {"newline_escape_breaks_an_explanation_line",
       "Q {=a ~b ####one\\ntwo}",
       {{"Q", {"a", "b"}, 1, {"one", "two"}}},
       {}},
      {"names_comments_categories_and_lines",
       "// a comment before everything\n$CATEGORY: $course$/top/Моят тест\n\n"
       "// about the question\n::Първият:: Текст на\n  два реда {\n// a comment inside\n=да\n~не\n}\n",
       {{"Текст на два реда", {"да", "не"}, 1, {}}},
       {},
       -1,
       "Моят тест"},
      {"a_name_never_closed", "::Без край Q {=a ~b}", {{"Без край Q", {"a", "b"}, 1}}, {}},
      {"title_from_the_first_name_without_a_category",
       "::Име на теста::Q {=a ~b}\n\n::Второ::R {=c ~d}",
       {{"Q", {"a", "b"}, 1, {}}, {"R", {"c", "d"}, 1, {}}},
       {},
       -1,
       "Име на теста"},
      {"question_right_under_a_category",
       "$CATEGORY: Тема\n// note\nQ {=a ~b}\n\n$CATEGORY: Друга\n",
       {{"Q", {"a", "b"}, 1}},
       {},
       -1,
       "Тема"},
      {"category_path_with_a_slash_in_its_name",
       "$CATEGORY: top/Тема 1//2\n\nQ {=a ~b}",
       {{"Q", {"a", "b"}, 1, {}}},
       {},
       -1,
       "Тема 1/2"},
      {"escapes",
       "::a\\:b::Колко е 2\\=2 \\{x\\} \\~ \\# \\\\? {=a\\~b ~c\\#d ~\\{e\\}: ~f\\=g}",
       {{"Колко е 2=2 {x} ~ # \\?", {"a~b", "c#d", "{e}:", "f=g"}, 1, {}}},
       {}},
      {"weights_of_one_hundred_and_nought",
       "Q {~%100%right ~%0%wrong ~plain}\n\nR {=%100%yes ~no}",
       {{"Q", {"right", "wrong", "plain"}, 1, {}}, {"R", {"yes", "no"}, 1, {}}},
       {}},
      {"html_reduced_to_text",
       "[html]<p>Кое е <b>най-голямо</b> &amp; &lt;x&gt;?</p>{=<i>5</i>#<p>Първо.</p><p>Второ.</p> ~3&nbsp;}",
       {{"Кое е най-голямо & <x>?", {"5", "3\u00A0"}, 1, {"Първо.", "Второ."}}},
       {}},
      {"html_blanks_at_the_edges_as_a_browser_shows_them",
       "[html]<p>Фигура <img src\\=\"pic.png\"> </p>{=<p> a </p> ~b <br>c ~<span style\\=\"white-space\\:pre-wrap\">d  "
       "</span>}",
       {{"Фигура", {"a", "b c", "d  "}, 1}},
       {Warn(FindingCode::kImportPictureNamedAsFile, 1, {"pic.png"})}},
      {"code_in_html_needs_the_fixed_pitch_font",
       "[html]What does <code>printf(\"%d\", 3)</code> print? {=3 ~<tt>%d</tt> ~<kbd>x</kbd> ~<samp>y</samp> "
       "~<pre>z</pre>}",
       {{"What does printf(\"%d\", 3) print?", {"3", "%d", "x", "y", "z"}, 1}},
       {}},
      // A browser reads these as elements without content; Qt's reader took
      // the text after them for theirs and hid it.
      {"html_empty_elements_hide_no_text",
       "[html]<b>Bold</b> <link> tail text?{=a ~b}\n\n"
       "[html]<link rel\\=\"stylesheet\" href\\=\"x.css\">Question?{=c ~d}\n\n"
       "[html]A<meta charset\\=\"utf-8\"> B<wbr>C<base href\\=\"x\"> D<LINK/> E<source> F<track> G?{=e ~f}",
       {{"Bold tail text?", {"a", "b"}, 1}, {"Question?", {"c", "d"}, 1}, {"A BC D E F G?", {"e", "f"}, 1}},
       {}},
      {"html_line_breaks_and_tables",
       "[html]Q<br>second line{=a ~b ####one<br>two<table><tr><td>x</td><td>y</td></tr></table>}",
       {{"Q second line", {"a", "b"}, 1, {"one", "two", "x", "y"}}},
       {}},
      {"markdown_and_plain",
       "[markdown]**Bold** and *slanted*{=a ~b}\n\n[plain]<b>kept</b>{=c ~d}\n\n[moodle]Plain too{=e ~f}",
       {{"Bold and slanted", {"a", "b"}, 1, {}}, {"<b>kept</b>", {"c", "d"}, 1, {}}, {"Plain too", {"e", "f"}, 1, {}}},
       {}},
      {"byte_order_mark_and_windows_line_ends",
       "\xEF\xBB\xBFQ1 {\r\n=a\r\n~b\r\n####one\r\ntwo\r\n}\r\n\r\nQ2{=c ~d}\r\n",
       {{"Q1", {"a", "b"}, 1, {"one", "two"}}, {"Q2", {"c", "d"}, 1, {}}},
       {}},
      {"every_kind_the_test_cannot_hold_is_skipped_with_its_line",
       "Кой е погребан?{=никой =нищо}\n"
       "\n"
       "Кога? {#1822:5}\n"
       "\n"
       "::Съчетай:: Свържи { =a -> 1 =b -> 2 }\n"
       "\n"
       "Опиши {}\n"
       "\n"
       "Само текст без отговори\n"
       "\n"
       "Два верни {=a =b ~c}\n"
       "\n"
       "Шест отговора {=1 ~2 ~3 ~4 ~5 ~6}\n"
       "\n"
       "Двойно {=a ~a ~b}\n"
       "\n"
       "Пропуск {=a ~b} и {=c ~d}.\n"
       "\n"
       "Частично {~%50%a ~%50%b ~c}\n"
       "\n"
       "Без верен {~a ~b}\n"
       "\n"
       "Скоба { без край\n"
       "\n"
       "Добър {=a ~b}\n",
       {{"Добър", {"a", "b"}, 1, {}}},
       {Skip(FindingCode::kImportShortAnswer, 1, {}, "Кой е погребан?"),
        Skip(FindingCode::kImportNumerical, 3, {}, "Кога?"), Skip(FindingCode::kImportMatching, 5, {}, "Съчетай"),
        Skip(FindingCode::kImportEssay, 7, {}, "Опиши"),
        Skip(FindingCode::kImportDescriptionOnly, 9, {}, "Само текст без отговори"),
        Skip(FindingCode::kImportSeveralRightAnswers, 11, {}, "Два верни"),
        Skip(FindingCode::kImportOptionCount, 13, {6LL, 2LL, 5LL}, "Шест отговора"),
        Skip(FindingCode::kImportSameAsCorrect, 15, {1LL, 2LL, "a", 1LL}, "Двойно"),
        Skip(FindingCode::kImportAnswersInTwoPlaces, 17, {"и {=c ~d}."}, "Пропуск"),
        Skip(FindingCode::kImportPartialCredit, 19, {"50"}, "Частично"),
        Skip(FindingCode::kImportNoRightAnswer, 21, {}, "Без верен"),
        Skip(FindingCode::kImportBraceWithoutPartner, 23, {"{", "Скоба { без край"}, "Скоба")},
       13},
      // Messages that name the teacher's own line and say how to escape.
      {"questions_without_an_empty_line_between_are_each_named",
       "::Първи:: Q1 {=a ~b}\n::Втори:: Q2 {=c ~d}\nQ3 {=e ~f}\n\nДобър {=a ~b}",
       {{"Добър", {"a", "b"}, 1}},
       {Skip(FindingCode::kImportRunTogether, 1, {"Втори", 2LL, 3LL}, "Първи"),
        Skip(FindingCode::kImportRunTogether, 2, {"Първи", 1LL, 3LL}, "Втори"),
        Skip(FindingCode::kImportRunTogether, 3, {"Втори", 2LL, 3LL}, "Q3")},
       4},
      {"an_equals_sign_inside_a_feedback",
       "Q {=5 см #c² = 9 + 16 = 25 ~7 см}",
       {},
       {Skip(FindingCode::kImportSeveralRightAnswers, 1, {}, "Q"),
        Hint(FindingCode::kImportHintNewAnswerInFeedback, 1, {"=", "=5 см #c² = 9 + 16 = 25"})},
       1},
      {"an_equals_sign_inside_an_answer",
       "Q {=x=5 ~y}",
       {},
       {Skip(FindingCode::kImportSeveralRightAnswers, 1), Hint(FindingCode::kImportHintNewAnswer, 1, {"=", "=x=5 ~y"})},
       1},
      {"a_tilde_inside_an_answer",
       "Q {=1 ~2~3 ~4 ~5 ~6}",
       {},
       {Skip(FindingCode::kImportOptionCount, 1, {6LL, 2LL, 5LL}),
        Hint(FindingCode::kImportHintNewAnswer, 1, {"~", "=1 ~2~3 ~4 ~5 ~6"})},
       1},
      {"a_hash_inside_an_answer",
       "Езици {=C# ~C#++ ~Java}",
       {},
       {Skip(FindingCode::kImportSameAsCorrect, 1, {1LL, 2LL, "C", 1LL}),
        Hint(FindingCode::kImportHintHash, 1, {"=C# ~C#++ ~Java"})},
       1},
      {"braces_in_the_question_text",
       "Множеството {1, 2, 3} има: {=3 елемента ~2 елемента}",
       {},
       {Skip(FindingCode::kImportAnswersInTwoPlaces, 1, {"има: {=3 елемента"})},
       1},
      {"a_brace_doubled_at_the_start",
       "Q {{=a ~b}} end",
       {},
       {Skip(FindingCode::kImportSecondBraceInAnswers, 1, {"Q {{=a ~b}} end"})},
       1},
      {"a_brace_doubled_at_the_end",
       "Q {=a ~b}} end",
       {},
       {Skip(FindingCode::kImportBraceWithoutPartner, 1, {"}", "} end"})},
       1},
      {"old_mac_line_ends",
       "// CR only\rQ1 {\r=a\r~b\r####one\rtwo\r}\r\r::Второ::Q2 {=c ~d}\r\rQ3 {=e}",
       {{"Q1", {"a", "b"}, 1, {"one", "two"}}, {"Q2", {"c", "d"}, 1}},
       {Skip(FindingCode::kImportShortAnswer, 11, {}, "Q3")},
       3},
      {"a_line_break_escape_in_a_name_and_an_option",
       "::Две\\nчасти:: Q {=a\\nb ~c}",
       {{"Q", {"a b", "c"}, 1}},
       {},
       -1,
       "Две части"},
      {"character_entities_for_a_nul_and_a_line_break",
       "[html]Q&#13;R&#0;S {=a ~b}",
       {{"Q RS", {"a", "b"}, 1}},
       {Warn(FindingCode::kImportEntityLeftOut, 1, {}, "Q&#13;R&#0;S")}},
      // Read as Moodle reads.
      {"moodle_texts_are_html",
       "Tom &amp; Jerry <b>и</b> приятели\nна два реда {=a&lt;b ~c #<i>не</i>}",
       {{"Tom & Jerry и приятели на два реда", {"a<b", "c"}, 1, {"„c“: не"}}},
       {}},
      {"the_title_never_from_a_skipped_question",
       "::Пропуснат:: Q {=a}\n\n::Взет:: R {=a ~b}",
       {{"R", {"a", "b"}, 1}},
       {Skip(FindingCode::kImportShortAnswer, 1, {}, "Пропуснат")},
       2,
       "Взет"},
      {"true_false_with_only_the_wrong_answers_feedback",
       "Земята е плоска. {F#Не, кръгла е.}",
       {{"Земята е плоска.", {"Вярно", "Невярно"}, 2, {"„Вярно“: Не, кръгла е."}}},
       {}},
      {"wrong_answers_feedback_after_the_right_ones",
       "Хипотенузата е: {=5 см #По Питагор.\n~14 см #Това е сборът на катетите.\n~7 см\n####Общо.}",
       {{"Хипотенузата е:",
         {"5 см", "14 см", "7 см"},
         1,
         {"По Питагор.", "„14 см“: Това е сборът на катетите.", "Общо."}}},
       {}},
      {"a_negative_weight_is_a_penalty", "Q {=a ~%-50%b}", {}, {Skip(FindingCode::kImportPenalty, 1, {"-50"})}, 1},
      {"categories_under_moodles_root",
       "$CATEGORY: $course$/top/top\n\nQ {=a ~b}",
       {{"Q", {"a", "b"}, 1}},
       {},
       -1,
       "top"},
      {"a_long_question_is_named_by_its_first_words",
       "// one\n// two\nЕдин много дълъг въпрос, който продължава и продължава без край {=a}",
       {},
       {Skip(FindingCode::kImportShortAnswer, 3, {}, "Един много дълъг въпрос, който...")},
       1},
      {"pictures_in_html",
       "[html]Фигура <img src=\"data:image/jpeg;base64,/9j/AA==\"> {=a ~b}\n\n"
       "::Файл::[html]Друга <img src=\"@@PLUGINFILE@@/pic.png\">{=c ~d}\n\n"
       "::Две::[html]<img src='data:image/jpeg;base64,/9j/AQ=='><img src=\"data:image/jpeg;base64,/9j/Ag==\">Q{=e "
       "~f}\n\n"
       "::В отговор::[html]R{=<img src\\=\"data:image/jpeg;base64,/9j/AA\\=\\=\">g ~h}\n\n"
       "::WebP::[html]S<img src=\"data:image/webp;base64,UklGRg==\">{=i ~j}",
       {{"Фигура", {"a", "b"}, 1, {}},
        {"Друга", {"c", "d"}, 1, {}},
        {"Q", {"e", "f"}, 1, {}},
        {"R", {"g", "h"}, 1, {}},
        {"S", {"i", "j"}, 1, {}}},
       {Warn(FindingCode::kImportPictureInMoodleStore, 3, {"@@PLUGINFILE@@/pic.png"}, "Файл"),
        Warn(FindingCode::kImportSecondPicture, 5, {}, "Две"),
        Warn(FindingCode::kImportPictureOutsideText, 7, {"data:image/jpeg;base64,/9j/AA=="}, "В отговор"),
        Warn(FindingCode::kImportPictureNotTaken, 9, {"data:image/webp;base64,UklGRg=="}, "WebP")}},
  };
  return cases;
}

// Adds nothing to the base class; it exists so that TEST_P and the instantiation below share a
// name and a row type.
class GiftCases : public testing::TestWithParam<GiftCase> {};

// Runs once for each row. All checks but the one on the number of questions are non-fatal, so one
// run shows every difference in a row.
TEST_P(GiftCases, ReadsAsMoodleDoes) {
  const GiftCase& c = GetParam();
  const ImportedQuestions read = ReadGift("t.gift", c.gift, {ReadHtml, ReadMarkdown});
  // Even when every question is skipped the read as a whole must succeed; an error is kept for
  // files that cannot be read at all.
  EXPECT_FALSE(read.error) << Error(read);
  // Fatal, because the loop uses the index of the expected list on the list that was read.
  ASSERT_EQ(read.questions.size(), c.questions.size()) << Printed(read);
  for (std::size_t i = 0; i < c.questions.size(); ++i) {
    // Counts from one, so that the first question is called "question 1" in a failure.
    SCOPED_TRACE("question " + std::to_string(i + 1));
    const Expected& want = c.questions[i];
    const QuestionEntry& got = read.questions[i].entry;
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.options, want.options);
    EXPECT_EQ(got.correct, want.correct);
    EXPECT_EQ(got.explanation, want.explanation);
    EXPECT_EQ(read.questions[i].missing_word, want.missing_word);
  }
  // Called for rows without warnings as well: their empty list states that the reader should have
  // nothing to tell.
  ExpectTold(read, c.warnings, "t.gift");
  EXPECT_EQ(read.found, c.found < 0 ? static_cast<int>(c.questions.size()) : c.found);
  // Rows that are not about the title leave it empty, so a wrong title there goes unnoticed; a row
  // meant to guard the title has to name one.
  if (!c.title.empty()) {
    EXPECT_EQ(read.title, c.title);
  }
}

// The names become part of the test names, so they must be unique in the table and made of
// letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<GiftCase>& param) { return std::string(param.param.name); }

// ValuesIn copies the rows, so the tests do not depend on the table afterwards.
INSTANTIATE_TEST_SUITE_P(Gift, GiftCases, testing::ValuesIn(Cases()), CaseName);

// Pictures are found by Qt's HTML reader, as a browser finds them.
TEST(GiftPictures, FoundAsABrowserFindsThem) {
  // Each text hides the picture in a way that a plain search for src= or for the next > would get
  // wrong.
  struct Case {
    std::string_view name;
    std::string gift;
    std::string text;
  };
  // In the first row the > inside the quoted alt must not end the tag. In the third, data-src
  // comes first and names another file, so matching the end of an attribute's name would take
  // x.png instead of the JPEG. The last row has no [html] in front, yet its tag is read too.
  const std::vector<Case> cases = {
      {"a > inside an attribute",
       "[html]Фигура <img alt\\=\"a > b\" src\\=\"data\\:image/jpeg;base64,/9j/AA\\=\\=\"> тук{=a ~b}", "Фигура тук"},
      {"blanks around =", "[html]Фигура <img src \\= \"data\\:image/jpeg;base64,/9j/AA\\=\\=\"> тук{=a ~b}",
       "Фигура тук"},
      {"data-src before src",
       "[html]Фигура <img data-src\\=\"x.png\" src\\=\"data\\:image/jpeg;base64,/9j/AA\\=\\=\">{=a ~b}", "Фигура"},
      {"a [moodle] text", "Фигура <img src=\"data:image/jpeg;base64,/9j/AA==\">{=a ~b}", "Фигура"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportedQuestions read = ReadGift("t.gift", c.gift, {ReadHtml, ReadMarkdown});
    ASSERT_EQ(read.questions.size(), 1U) << Printed(read);
    // A picture that was found but not taken would leave a warning, so no findings at all means
    // that the figure was accepted.
    EXPECT_TRUE(read.findings.empty()) << Printed(read);
    // The tag must leave no trace in the text, not even a second blank: "Фигура <img ...> тук"
    // becomes "Фигура тук".
    EXPECT_EQ(read.questions[0].entry.text, c.text);
    // The bytes of the decoded data URL, not its base64 text. FF D8 FF is how a JPEG starts.
    EXPECT_EQ(read.questions[0].entry.image, (std::vector<unsigned char>{0xFF, 0xD8, 0xFF, 0x00}));
  }
}

// Texts far beyond any question are refused with a word on the limit, before
// they cost minutes.
TEST(GiftLimits, DeepHtmlLongQuestionsAndLongTexts) {
  // Each row expects exactly one finding and no question, so the struct holds a single warning
  // instead of a list.
  struct Case {
    std::string_view name;
    std::string gift;
    Told warning;
  };
  // 150 opened elements against a limit of 100. They are never closed, so each lies inside the one
  // before it.
  std::string deep;
  for (int i = 0; i < 150; ++i) {
    deep += "<div>";
  }
  // The numbers in a finding are the measured size and then the limit: 150 and 100 for depth, 5000
  // and 20 for pictures. The big question is counted in units of 1024 bytes, so 1100 * 1024
  // letters and the few signs around them are still reported as 1100, against 1024. The long
  // option has its own number first: option 1, 10001 characters, 10000 allowed.
  const std::vector<Case> cases = {
      {"nested elements", "[html]" + deep + "Q{=a ~b}", Skip(FindingCode::kImportHtmlTooDeep, 1, {150LL, 100LL})},
      {"nested in a [moodle] answer", "Q{=" + deep + "a ~b}", Skip(FindingCode::kImportHtmlTooDeep, 1, {150LL, 100LL})},
      {"thousands of pictures",
       "[html]Q" +
           [] {
             // Built in a loop because the row needs far more tags than the limit of 20. They are
             // written in capitals, so the count must not depend on the case of the tag.
             std::string pictures;
             for (int i = 0; i < 5000; ++i) {
               pictures += "<IMG src=\"a.png\">";
             }
             return pictures;
           }() +
           "{=a ~b}",
       Skip(FindingCode::kImportHtmlTooManyPictures, 1, {5000LL, 20LL})},
      {"a question over a megabyte", "Q " + std::string(std::size_t{1100} * 1024, 'x') + "{=a ~b}",
       Skip(FindingCode::kImportQuestionTooBig, 1, {1100LL, 1024LL})},
      {"a text over the length limit", "Q {=" + std::string(10001, 'x') + " ~b}",
       Skip(FindingCode::kImportOptionTooLong, 1, {1LL, 10001LL, 10000LL})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportedQuestions read = ReadGift("t.gift", c.gift, {ReadHtml, ReadMarkdown});
    // The only question in each text is over a limit, so nothing may be left; a text cut down to
    // the limit would fail here.
    EXPECT_TRUE(read.questions.empty());
    ExpectTold(read, {c.warning}, "t.gift");
  }
}

// The first tag is in capitals and has no quotes around its address, the second is in the usual
// form. A reader that knew only the usual form would take the second picture.
TEST(GiftPictures, TheFirstJpegInTheQuestionTextIsItsFigure) {
  const ImportedQuestions read = ReadGift(
      "t.gift", "[html]<IMG SRC=data:image/jpeg;base64,/9j/AQ==><img src=\"data:image/jpeg;base64,/9j/Ag==\">Q{=e ~f}",
      {ReadHtml, ReadMarkdown});
  ASSERT_EQ(read.questions.size(), 1U);
  // The last byte tells the two pictures apart: 0x01 comes from the first.
  EXPECT_EQ(read.questions[0].entry.image, (std::vector<unsigned char>{0xFF, 0xD8, 0xFF, 0x01}));
}

// The alt text of the question's picture becomes the picture's description,
// read as a browser reads the attribute; what the build would refuse is left
// out with a warning.
TEST(GiftPictures, TheAltTextOfTheFigureIsItsDescription) {
  // A row gives only the picture's tag; the loop puts the same question around it.
  struct Case {
    const char* name;
    std::string tag;
    // Empty when the question should end up without a description, whether the tag has no alt, the
    // alt was refused, or the picture itself was left out.
    std::string description;
    std::vector<Told> warnings;
  };
  // Shared by the rows in which the picture is taken, so that only the alt text differs between
  // them.
  const std::string jpeg = "data:image/jpeg;base64,/9j/AQ==";
  // A refused alt text is dropped whole, not cut or mended: 501 characters against a limit of 500
  // leave an empty description. The warning says what was wrong, for instance just the three
  // raised twos and not the entire text. The literal with the control character is split because a
  // hex escape runs on over hex digits, and the b after \x01 would be taken into it.
  const std::vector<Case> cases = {
      {"plain",
       "<img src=\"" + jpeg + "\" alt=\"Триъгълник ABC с прав ъгъл при C\">",
       "Триъгълник ABC с прав ъгъл при C",
       {}},
      {"entities",
       "<img alt=\"ъгъл &quot;C&quot; &amp; 90&deg; &lt;B\" src=\"" + jpeg + "\">",
       "ъгъл \"C\" & 90° <B",
       {}},
      {"single_quotes_around_a_bracket", "<img src=\"" + jpeg + "\" alt='AC > BC'>", "AC > BC", {}},
      {"unquoted_in_capitals", "<IMG ALT=Чертеж SRC=" + jpeg + ">", "Чертеж", {}},
      {"blanks_and_lines_as_a_browser_shows_them",
       "<img src=\"" + jpeg + "\" alt=\"  два\n   реда  \">",
       "два реда",
       {}},
      {"another_attribute_that_ends_in_alt", "<img data-alt=\"не\" src=\"" + jpeg + "\">", "", {}},
      {"the_picture_left_out_takes_its_words_along",
       "<img src=\"figure.jpg\" alt=\"Чертеж\">",
       "",
       {Warn(FindingCode::kImportPictureNamedAsFile, 1, {"figure.jpg"})}},
      {"outside_the_code_page",
       "<img src=\"" + jpeg + "\" alt=\"AB² = AC² + BC²\">",
       "",
       {Warn(FindingCode::kImportAltTextOutsideCodePage, 1, {"²²²"})}},
      {"a_control_character",
       "<img src=\"" + jpeg +
           "\" alt=\"a\x01"
           "b\">",
       "",
       {Warn(FindingCode::kImportAltTextControl, 1, {"U+0001"})}},
      {"too_long",
       "<img src=\"" + jpeg + "\" alt=\"" + std::string(501, 'x') + "\">",
       "",
       {Warn(FindingCode::kImportAltTextTooLong, 1, {501LL, 500LL})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tag stands in the question text, before the answers, so its = signs need no backslash.
    const ImportedQuestions read = ReadGift("t.gift", "[html]Въпрос " + c.tag + "{=e ~f}", {ReadHtml, ReadMarkdown});
    ASSERT_EQ(read.questions.size(), 1U);
    // The same for each row: neither the alt text nor the blank before the tag may get into the
    // question's text.
    EXPECT_EQ(read.questions[0].entry.text, "Въпрос");
    EXPECT_EQ(read.questions[0].entry.image_description, c.description);
    ExpectTold(read, c.warnings, "t.gift");
  }
}

// A file that is not UTF-8 text is named for what it is, at its line.
TEST(GiftFile, EncodingsAndDocumentsAreNamed) {
  // The texts with NUL bytes are built with an explicit length, which must be corrected by hand
  // when the text changes; 18, for example, is nine characters of two bytes each.
  const struct {
    std::string text;
    // UTF-32 shares the code of UTF-16 and is told apart by the value. Its mark FF FE 00 00 begins
    // with the UTF-16 mark FF FE, so the longer one has to be looked for first. The second row has
    // no mark at all and must still be recognised.
    FindingCode code;
    // 0 when the finding is about the whole file. Otherwise it is the line of the first bad byte,
    // 3 in these rows, whether lines end in a carriage return, a line feed or both.
    int line;
    std::vector<FindingValue> values;
  } cases[] = {
      {std::string("\xFF\xFEQ\0 \0{\0", 8), FindingCode::kImportFileIsUtf16, 0, {"UTF-16"}},
      {std::string("Q\0 \0{\0=\0a\0 \0~\0b\0}\0", 18), FindingCode::kImportFileIsUtf16, 0, {"UTF-16"}},
      {std::string("\xFF\xFE\0\0Q\0\0\0", 8), FindingCode::kImportFileIsUtf16, 0, {"UTF-32"}},
      {std::string("PK\x03\x04\x14\0", 6),
       FindingCode::kImportFileIsDocument,
       0,
       {"ZIP: Word .docx, LibreOffice .odt, Moodle .mbz"}},
      {"%PDF-1.4", FindingCode::kImportFileIsDocument, 0, {"PDF"}},
      {"Q {=a ~b}\r\rR \xCA\xE0\xEA {=a ~b}", FindingCode::kImportFileNotUtf8Cp1251, 3, {}},
      {"Q {=a ~b}\n\nR caf\xE9 {=a ~b}", FindingCode::kImportFileNotUtf8, 3, {}},
      {std::string("Q {=a ~b}\r\n\r\nR \0 {=a ~b}", 24), FindingCode::kImportFileHasNul, 3, {}},
  };
  for (const auto& c : cases) {
    // The rows have no names, so the code stands in; the three rows with kImportFileIsUtf16 look
    // alike in a failure.
    SCOPED_TRACE(FindingCodeName(c.code));
    ExpectRefused(ReadGift("t.gift", c.text, {ReadHtml, ReadMarkdown}), c.code, "t.gift", c.line, c.values);
  }
  // One refusal is also compared as the full English sentence, so a change to the wording or to
  // the file name in front has to be made here too. As the finding has no line, none is printed.
  const ImportedQuestions pdf = ReadGift("t.gift", "%PDF-1.4", {ReadHtml, ReadMarkdown});
  EXPECT_EQ(
      Error(pdf),
      "t.gift: the file is a document of the kind PDF, not a text file; save the questions as plain text with the "
      "UTF-8 encoding");
}

TEST(GiftFile, NotUtf8IsRefusedWithItsLine) {
  // \xE2 opens a sequence of three bytes in UTF-8, and \x28 cannot continue it. The Cyrillic word
  // before it on the same line is valid, so a good start of a line must not hide what follows.
  const ImportedQuestions read = ReadGift("t.gift", "Q{=a ~b}\n\nВъпрос \xE2\x28{=a ~b}", {ReadHtml, ReadMarkdown});
  ExpectRefused(read, FindingCode::kImportFileNotUtf8Cp1251, "t.gift", 3);
}

}  // namespace
}  // namespace marvolin
