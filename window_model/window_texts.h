#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/numbers.h"

// Every word the test window shows or says to a screen reader, in one place,
// so that a translator finds them together. Each text carries an English gloss.
// The logic only joins them: a number or a name goes in through the small
// functions, and ". " between spoken sentences is added by the screen
// reader's words (shell/accessible_text.cpp).
//
// The captions keep the bytes of the window's design, slips included:
// "реултатите", "формиранаата", the Latin "e" in "Чуждоeзиково" and the Latin
// "o" in "oбект". Left out on purpose: the header rows of the run's state
// lists (test_window/run_state.cpp) and the bank's placeholder rows
// (bank/bank_layout.cpp), which are data of the design that no pupil reads.
namespace marvolin::texts {

// ---------------------------------------------------------------------------
// Captions at design time (window_model/design.cpp), top to bottom.

// The title bar, after the maker's address: "BOLK - Marvolin".
inline std::string WindowCaption(std::string_view maker_address) {
  return std::string(maker_address) + "    БОЛК - Марволин";
}

// Menu: "Exit", "Author" (the maker's message).
inline constexpr std::string_view kExitMenu = "Изход";
inline constexpr std::string_view kAuthorMenu = "Автор";

// The paging buttons, while answering and in review: "Forward", "Back".
inline constexpr std::string_view kForwardCaption = "Напред";
inline constexpr std::string_view kBackCaption = "Назад";
// The evaluation button: "Evaluation".
inline constexpr std::string_view kEvaluateCaption = "Оценяване";

// The title label until the bank's title replaces it: "BOLK in Foreign
// Language Teaching" (with a Latin e).
inline constexpr std::string_view kTitleCaption = "БОЛК по Чуждоeзиково Обучение";
// The score label's caption, which the score follows: "Result: ".
inline constexpr std::string_view kScoreCaption = "Резултат: ";
// The answered counter's caption: "Answers entered: ".
inline constexpr std::string_view kAnsweredCaption = "Въведени отговори: ";
// The guessing check's caption, "the lottery": "Toto: ".
inline constexpr std::string_view kGuessingCaption = "Тото: ";
// The answered strip's caption: "Answer entered: ".
inline constexpr std::string_view kStripCaption = "Въведен отговор: ";

// The question box and the option boxes until a question fills them: "Text of
// the question asked", "1st answer" (with a line of test letters) .. "5th answer".
inline constexpr std::string_view kQuestionPlaceholder = "Текст на задавания въпрос\r\n";
inline constexpr std::array<std::string_view, 5> kOptionPlaceholders = {"1-ви отговор\r\nasdfasdfasdfas\r\n",
                                                                        "2-ри отговор\r\n", "3-ти отговор\r\n",
                                                                        "4-ти отговор\r\n", "5-ти отговор\r\n"};
// The phrase box: "With an answer chosen, the whole phrase is shown."
inline constexpr std::string_view kPhrasePlaceholder = "При посочен отговор се извежда цялата фраза.\r\n";

// The option buttons of slots A to E: "Answer A" .. "Answer E".
inline constexpr std::array<std::string_view, 5> kOptionCaptions = {"Отговор A", "Отговор B", "Отговор C", "Отговор D",
                                                                    "Отговор E"};

// The note for bank authors, never shown: "Note for the author: the right
// answer of each question stands in the key list."
inline constexpr std::string_view kAuthorsNote =
    "Бележка за автора: верният отговор на всеки въпрос стои в списъка с ключа.\r\n";

// The description the window shows until the review or Author replaces it:
// what the test is (one answer of several, questions and answers shuffled at
// every start, the phrase preview, the bars, 2-5 options and a picture per
// question), then each control top to bottom, then the score and the review's
// colours (red wrong, green right, none without an answer).
inline constexpr std::string_view kDescription =
    "Това е  Марволин - тест с избор само на един отговор.\r\n"
    "Особеност на теста:\r\n"
    " - при всяко ново стартиране се променя последователността на отговорите.\r\n"
    " - при всяко ново стартиране ще се променя последователността на въпросите/фразите.\r\n"
    " - при посочен отговор може да се представя отделно вида на ново формиранаата фраза - с избрания отговор.\r\n"
    " - съществува анимиран oбект, който показва позицията в теста - преминати, оставащи въпроси.\r\n"
    " - за всеки отделен въпрос може да съществуват различен брой дистрактори от интервала 2-5.\r\n"
    " - за всеки отделен въпрос може да се добави по 1 изображение.\r\n"
    "Следва описание на отделните обекти, съобразно вертикалното им положение:\r\n"
    "Бутон Напред - извежда следващ номер въпрос.\r\n"
    "Бутон Назад - извежда предходен номер въпрос.\r\n"
    "В най-високо разположеното текстово поле се извежда въпросът/фразата, която трябва да се допълни.\r\n"
    "В 2-5-те текстови полета под нея се извеждат отделните дистрактори.\r\n"
    "Под всяко от тях е разположен радиобутон. Изпитваният посочва верния отговор чрез събитие On-Click върху "
    "съответния радиобутон.\r\n"
    "Под тях е разположено текстово поле, което показва как би изглеждала фразата с вече посочен отговор (при ЧЕО).\r\n"
    "Междинното графично поле показва дали е въведен отговор на текущия въпрос (зелено да).\r\n"
    "Бутон Резултат - извежда реултатите от теста и забранява възможността за въвеждане на корекции.\r\n"
    "Като данни се извеждат:\r\n"
    " - брой вярно посочени дистрактори (отговори);\r\n"
    " - общ брой въпроси в теста;\r\n"
    " - процент верни отговори.\r\n"
    "В режим извеждане на резултатите радиобутоните се оцветяват в:\r\n"
    " - червено - въведеният отговор е грешен;\r\n"
    " - зелено - въведеният отговор е правилен;\r\n"
    " - не се оцветява нито един радиобутон, ако не е въведен отговор.\r\n";

// ---------------------------------------------------------------------------
// What the window writes while running (test_window/).

// The answered counter: "Answers entered: 3/10".
inline std::string AnsweredCounter(int answered, int questions) {
  return std::string(kAnsweredCaption) + DecimalText(answered) + "/" + DecimalText(questions);
}

// The score after its caption: "7/10 = 70%" (right, total, whole percent).
inline std::string ScoreWording(int right, int total, int percent) {
  return DecimalText(right) + "/" + DecimalText(total) + " = " + DecimalText(percent) + "%";
}

// The guessing check's verdict: "Check - Yes" (the first and the last answer
// agree), "Probably!" (they differ), "Partly!" (not every question answered).
inline constexpr std::string_view kGuessingAgrees = "Проверка - Да";
inline constexpr std::string_view kGuessingDiffers = "Вероятно!";
inline constexpr std::string_view kGuessingPartial = "Частично!";

// The review's description box on an unanswered question: "No answer entered!"
inline constexpr std::string_view kNoAnswerEntered = "Няма въведен отговор!";

// What Author writes into the description box: "For more information visit <address>."
inline std::string AuthorMessage(std::string_view maker_address) {
  return "За повече информация посетете " + std::string(maker_address) + ".";
}

// The one message box: the program's file holds no whole test. Title
// "Marvolin"; "The file of this program is damaged and the test in it cannot
// be shown. Copy the program again from where you got it."
inline constexpr std::string_view kDamagedProgramTitle = "Марволин";
inline constexpr std::string_view kDamagedProgramMessage =
    "Файлът на тази програма е повреден и тестът в него не може да се покаже.\n\n"
    "Копирайте програмата отново от мястото, откъдето сте я получили.";

// ---------------------------------------------------------------------------
// What a screen reader says (shell/accessible_text.cpp): a control's name and
// description. The toolkit says a state ("selected") itself.

// The labels' descriptions, Label1(0) .. (4): "Title of the test", "Result",
// "Number of answers entered", "Check for guessing", "Caption of the answer strip".
inline constexpr std::array<std::string_view, 5> kLabelRoles = {"Заглавие на теста", "Резултат",
                                                                "Брой въведени отговори", "Проверка за налучкване",
                                                                "Надпис на лентата за отговор"};
// The boxes' names, Text2(0) .. (6): "Question", "Answer A" .. "Answer E",
// "Completed phrase".
inline constexpr std::array<std::string_view, 7> kText2Names = {"Въпрос",    "Отговор A", "Отговор B",      "Отговор C",
                                                                "Отговор D", "Отговор E", "Завършена фраза"};
// Text1(0), Text1(1): "Description", "Note for the author".
inline constexpr std::array<std::string_view, 2> kText1Names = {"Описание", "Бележка за автора"};
// The description box's name when it holds the explanation or the maker's
// message: "Explanation", "Author".
inline constexpr std::string_view kExplanationName = "Обяснение";
inline constexpr std::string_view kAuthorName = "Автор";
// While the description box holds the description: "The Tab key leads to the question".
inline constexpr std::string_view kTabToQuestion = "Клавишът Tab води към въпроса";
// The buttons' descriptions: "Next question", "Previous question"; "End of the
// answers and evaluation", "Next question in the review", "Previous question in
// the review".
inline constexpr std::array<std::string_view, 2> kCommand1Roles = {"Следващ въпрос", "Предишен въпрос"};
inline constexpr std::array<std::string_view, 3> kCommand2Roles = {
    "Край на отговорите и оценка", "Следващ въпрос в прегледа", "Предишен въпрос в прегледа"};
// The answered strip's name: "Answer entered".
inline constexpr std::string_view kStripName = "Въведен отговор";
// The figure box's name: "No drawing", "Drawing for the question".
inline constexpr std::string_view kNoFigure = "Няма чертеж";
inline constexpr std::string_view kFigure = "Чертеж към въпроса";

// A verdict where review shows it in green or red: "right", "wrong".
inline constexpr std::string_view kRight = "верен";
inline constexpr std::string_view kWrong = "грешен";
// A text box's mark, in words since it has no state: "chosen".
inline constexpr std::string_view kChosen = "избран";
// The option review shows as right beside a wrong mark: "right answer".
inline constexpr std::string_view kRightAnswer = "верен отговор";
// The answered strip's meaning: "without an answer", "answered".
inline constexpr std::string_view kStripUnanswered = "без отговор";
inline constexpr std::string_view kStripAnswered = "отговорено";

// An option with its slot's letter: "Answer B: <its text>".
inline std::string OptionWords(char slot, std::string_view text) {
  return "Отговор " + std::string(1, slot) + ": " + std::string(text);
}
// A page's number: "Question 3 of 10".
inline std::string QuestionPosition(int number, int questions) {
  return "Въпрос " + DecimalText(number) + " от " + DecimalText(questions);
}
// How many options the page shows: "1 answer", "4 answers".
inline std::string OptionCount(int shown) { return DecimalText(shown) + (shown == 1 ? " отговор" : " отговора"); }
// The page has no mark yet: "No answer".
inline constexpr std::string_view kNoAnswer = "Без отговор";
// The marked and, in review, the right option: "Chosen <option>", "Right <option>".
inline std::string ChosenOption(std::string_view option) { return "Избран " + std::string(option); }
inline std::string RightOption(std::string_view option) { return "Верен " + std::string(option); }
// A digit named a slot the page does not show: "The question has no answer E".
inline std::string NoSuchOption(char slot) { return "Въпросът няма отговор " + std::string(1, slot); }
// A page key in a review without its own pages: "The review has no other
// pages"; a digit in review: "In the review the answers do not change".
inline constexpr std::string_view kNoReviewPages = "Прегледът няма други страници";
inline constexpr std::string_view kReviewKeepsMarks = "В прегледа отговорите не се променят";
// F1: the keys. "Keys: Page Down and Page Up, next and previous question;
// 1 to 5, mark an answer; Tab, to the answers, the arrows between them, Space
// marks; Enter presses a button; Alt, the menu; F1, this help."
inline constexpr std::string_view kKeysHelp =
    "Клавиши: Page Down и Page Up, следващ и предишен въпрос; от 1 до 5, избор на отговор; Tab, към "
    "отговорите, стрелките, между тях, интервал, избор; Enter натиска бутон; Alt, менюто; F1, тази помощ.";
// The group of the option buttons: "Answers".
inline constexpr std::string_view kOptionGroupName = "Отговори";
// A page key at either end: "First question", "Last question".
inline constexpr std::string_view kFirstQuestion = "Първи въпрос";
inline constexpr std::string_view kLastQuestion = "Последен въпрос";

// ---------------------------------------------------------------------------
// Signs, numbers and names in words where a screen reader reads them wrong or
// not at all (shell/spoken_math.cpp); a sighted pupil sees them as written.

// The gap of a phrase question, a run of underscores: "blank space".
inline constexpr std::string_view kGapWords = "празно място";
// "a / b" in a text: "a over b"; "a : b": "a to b"; "a · b": "a times b".
inline constexpr std::string_view kOver = "върху";
inline constexpr std::string_view kRatio = "към";
inline constexpr std::string_view kTimes = "по";
// After a number, one or many: "percent", "degree", "centimetre", "metre",
// "millimetre", "decimetre", "kilometre"; with "square" before a unit.
struct UnitWords {
  std::string_view one;
  std::string_view many;
};
inline constexpr UnitWords kPercentWords = {"процент", "процента"};
inline constexpr UnitWords kDegreeWords = {"градус", "градуса"};
inline constexpr UnitWords kSquareWords = {"квадратен", "квадратни"};
// The units as written, after a number: "cm", "mm", "dm", "km", "m", and the
// "sq." before them.
inline constexpr std::array<std::string_view, 5> kUnitSigns = {"см", "мм", "дм", "км", "м"};
inline constexpr std::array<UnitWords, 5> kUnitWords = {
    UnitWords{"сантиметър", "сантиметра"}, UnitWords{"милиметър", "милиметра"}, UnitWords{"дециметър", "дециметра"},
    UnitWords{"километър", "километра"}, UnitWords{"метър", "метра"}};
inline constexpr std::string_view kSquareSign = "кв";
// Latin capitals A to Z as Bulgarian mathematics reads a point's name.
inline constexpr std::array<std::string_view, 26> kLatinLetterNames = {
    "А",  "Бе", "Це", "Де", "Е",  "Еф", "Же", "Аш", "И",  "Йот",      "Ка",  "Ел",    "Ем",
    "Ен", "О",  "Пе", "Ку", "Ер", "Ес", "Те", "У",  "Ве", "Дубъл ве", "Икс", "Игрек", "Зет"};
// The answered counter as said: "Answers entered: 4 of 16 questions".
inline std::string SpokenAnsweredCounter(int answered, int questions) {
  return std::string(kAnsweredCaption) + DecimalText(answered) + " от " + DecimalText(questions) +
         (questions == 1 ? " въпрос" : " въпроса");
}
// The score as said after its caption: "7 of 10, 70 percent".
inline std::string SpokenScore(int right, int total, int percent) {
  return std::string(kScoreCaption) + DecimalText(right) + " от " + DecimalText(total) + ", " + DecimalText(percent) +
         (percent == 1 ? " процент" : " процента");
}

// ---------------------------------------------------------------------------
// A test that collects results (window/pupil_name_window.cpp,
// window/result_failure_box.cpp): the pupil's name before the test, a
// result that did not reach the teacher's folder, the result code.

// The name window's words: "Write your name and, if you have one, your
// class."; the fields "Name", "Class"; what each field is: "required",
// "optional"; the button "Start the test".
inline constexpr std::string_view kNamePrompt = "Напишете името си и, ако имате, класа си.";
inline constexpr std::string_view kNameField = "Име";
inline constexpr std::string_view kClassField = "Клас";
inline constexpr std::string_view kRequired = "задължително";
inline constexpr std::string_view kOptional = "по желание";
inline constexpr std::string_view kStartTest = "Започни теста";
// What is wrong with a field: "Write your name.", "The name is longer than
// 100 characters.", "The class is longer than 100 characters.", "The name
// holds a character that is not allowed.", the same of the class.
inline constexpr std::string_view kNameMissing = "Напишете името си.";
inline std::string NameTooLong(int most) { return "Името е по-дълго от " + DecimalText(most) + " знака."; }
inline std::string ClassTooLong(int most) { return "Класът е по-дълъг от " + DecimalText(most) + " знака."; }
inline constexpr std::string_view kNameBadCharacter = "Името съдържа непозволен знак.";
inline constexpr std::string_view kClassBadCharacter = "Класът съдържа непозволен знак.";

// The result did not reach the folder. Title "The result is not written";
// why: "The folder for the results cannot be reached.", "The folder for the
// results is read-only.", "The disk of the folder for the results is full.";
// "Folder: <folder>"; what happens now: "The result is kept on this
// computer. Call the teacher and try again, or leave it for later: it is
// written when a test for this folder is next started here."; the buttons
// "Try again", "Leave it for later".
inline constexpr std::string_view kResultNotWrittenTitle = "Резултатът не е записан";
inline constexpr std::string_view kFolderUnreachable = "Папката за резултатите не може да бъде достигната.";
inline constexpr std::string_view kFolderReadOnly = "Папката за резултатите е само за четене.";
inline constexpr std::string_view kFolderFull = "Дискът на папката за резултатите е пълен.";
inline std::string ResultsFolder(std::string_view folder) { return "Папка: " + std::string(folder); }
inline constexpr std::string_view kResultKept =
    "Резултатът е запазен на този компютър. Повикайте учителя и опитайте отново или го оставете за по-късно: "
    "ще бъде записан при следващото стартиране на тест за тази папка на този компютър.";
inline constexpr std::string_view kTryAgain = "Опитай отново";
inline constexpr std::string_view kLeaveForLater = "Остави за по-късно";

// After the evaluation: "Result code: <code>".
inline constexpr std::string_view kResultCodeCaption = "Код на резултата: ";
inline std::string ResultCodeCaption(std::string_view code) {
  return std::string(kResultCodeCaption) + std::string(code);
}

// ---------------------------------------------------------------------------
// What tells apart options that sound alike (shell/option_differences.cpp),
// said after the option: "joined", "with a hyphen", "with a capital letter".

// The signs by name: hyphen, dash, comma, full stop, colon, semicolon,
// exclamation mark, question mark, quotation marks, apostrophe, opening
// bracket, closing bracket, slash.
inline constexpr std::string_view kHyphen = "малко тире";
inline constexpr std::string_view kDash = "тире";
inline constexpr std::string_view kComma = "запетая";
inline constexpr std::string_view kFullStop = "точка";
inline constexpr std::string_view kColon = "двоеточие";
inline constexpr std::string_view kSemicolon = "точка и запетая";
inline constexpr std::string_view kExclamationMark = "удивителен знак";
inline constexpr std::string_view kQuestionMark = "въпросителен знак";
inline constexpr std::string_view kQuotationMarks = "кавички";
inline constexpr std::string_view kApostrophe = "апостроф";
inline constexpr std::string_view kOpeningBracket = "отваряща скоба";
inline constexpr std::string_view kClosingBracket = "затваряща скоба";
inline constexpr std::string_view kSlash = "наклонена черта";
// A sign without a name, quoted: "sign „#“".
inline std::string UnnamedSign(std::string_view sign) { return "знак „" + std::string(sign) + "“"; }
// A run of blanks: "blank", "two blanks", "5 blanks".
inline std::string Blanks(int run) {
  return run == 1 ? "интервал" : run == 2 ? "два интервала" : DecimalText(run) + " интервала";
}
// "with <signs>": "с интервал", but "със запетая", since before с and з the
// preposition is "със".
inline std::string WithSigns(const std::string& signs) {
  const bool sibilant = signs.starts_with("с") || signs.starts_with("з");
  return (sibilant ? "със " : "с ") + signs;
}
// An option of signs only, with none: "empty".
inline constexpr std::string_view kEmpty = "празно";
// Its ends: "at the start: ", "at the end: ", "nothing".
inline constexpr std::string_view kAtStart = "в началото: ";
inline constexpr std::string_view kAtEnd = "в края: ";
inline constexpr std::string_view kNothing = "нищо";
// Two words written as one: "joined".
inline constexpr std::string_view kJoined = "слято";
// One of several places, named by the letters before it: "after „ab“ <what>".
inline std::string AfterLetters(std::string_view letters, std::string_view what) {
  return "след „" + std::string(letters) + "“ " + std::string(what);
}
// Options that sound alike though a letter differs, a doubled consonant or
// a voiced one for its voiceless twin: "with two „с“", "with one „т“",
// "with „з“" ("със" before с and з), "without „к“".
inline std::string WithLetterTimes(int times, std::string_view letter) {
  const std::string quoted = "„" + std::string(letter) + "“";
  switch (times) {
    case 0:
      return "без " + quoted;
    case 1:
      return "с едно " + quoted;
    case 2:
      return "с две " + quoted;
    case 3:
      return "с три " + quoted;
    default:
      return "с " + DecimalText(times) + " " + quoted;
  }
}
inline std::string WithLetter(std::string_view letter) {
  const bool sibilant = letter == "с" || letter == "з";
  return (sibilant ? "със „" : "с „") + std::string(letter) + "“";
}
// Consonants that sound alike at a word's end or before another consonant,
// voiced then voiceless: б п, в ф, г к, д т, ж ш, з с.
inline constexpr std::array<std::string_view, 6> kVoicedConsonants = {"б", "в", "г", "д", "ж", "з"};
inline constexpr std::array<std::string_view, 6> kVoicelessConsonants = {"п", "ф", "к", "т", "ш", "с"};
// Letter case: "with a small letter", "with small letters", "with a capital
// letter", "with capital letters"; where only some of the letters differ, the
// capitals follow after a blank.
inline constexpr std::string_view kSmallLetter = "с малка буква";
inline constexpr std::string_view kSmallLetters = "с малки букви";
inline constexpr std::string_view kCapitalLetter = "с главна буква";
inline constexpr std::string_view kCapitalLetters = "с главни букви";

}  // namespace marvolin::texts
