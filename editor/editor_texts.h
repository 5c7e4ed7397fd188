/*
 * Gives the editor's windows their Bulgarian words as constants, with no logic of its own. Two
 * kinds of placeholder are in use, "%1" and "{1|one|many}", and they are filled in by different
 * means, so a text cannot change from one kind to the other without its caller. Some texts quote
 * others: the guide names commands, keys and limits, and several messages name the list
 * „Проблеми“, so renaming one of these means searching for its words here as well.
 */
#pragma once

// Every text the editor shows, in one place, so that it can be translated.
// "&" marks a mnemonic; "%1", "%2" are filled in with QString::arg.
namespace marvolin::editor::texts {

// The literals hold UTF-8, which QString expects of a const char*; read as Latin-1, the Cyrillic
// letters would come out garbled.
inline constexpr const char* kWindowTitle = "Марволин – редактор на тестове";
inline constexpr const char* kNewTestTitle = "Нов тест";
inline constexpr const char* kUnsavedMark = "*";

// Menus and commands.
inline constexpr const char* kFileMenu = "&Файл";
// The mnemonics of the file commands differ from one another: Н, О, В, З, К, G, M, И. A new
// command needs a letter that is still free, since a letter shared within one menu no longer picks
// a single command.
inline constexpr const char* kNew = "&Нов тест";
inline constexpr const char* kOpen = "&Отвори папка на тест…";
// The three dots mark, by the usual convention, a command that asks for something more before it
// acts.
inline constexpr const char* kImport = "&Внеси въпроси (GIFT, Aiken, Moodle XML)…";
inline constexpr const char* kSave = "&Запиши";
// К carries the mnemonic because З, the first letter, belongs to kSave.
inline constexpr const char* kSaveAs = "Запиши &като…";
inline constexpr const char* kExportGift = "Изнеси като &GIFT…";
inline constexpr const char* kExportMoodleXml = "Изнеси като &Moodle XML…";
inline constexpr const char* kQuit = "&Изход";
inline constexpr const char* kEditMenu = "&Редактиране";
inline constexpr const char* kUndo = "&Отмени";
inline constexpr const char* kRedo = "&Повтори";
inline constexpr const char* kAddQuestion = "&Нов въпрос";
inline constexpr const char* kDuplicateQuestion = "&Дублирай въпроса";
inline constexpr const char* kDeleteQuestion = "&Изтрий въпроса";
// Both moves begin with the same word, and its П is taken by kRedo, so the mnemonic sits in the
// word that differs. Downwards it is Л and not Д, which kDuplicateQuestion has.
inline constexpr const char* kMoveUp = "Премести на&горе";
inline constexpr const char* kMoveDown = "Премести надо&лу";
inline constexpr const char* kTestMenu = "&Тест";
inline constexpr const char* kPreview = "&Изпробвай";
inline constexpr const char* kMakeWindows = "Направи програма за &Windows…";
inline constexpr const char* kMakeDebian = "Направи пакет за &Debian…";
inline constexpr const char* kNextProblem = "Следва&щ проблем";
inline constexpr const char* kPreviousProblem = "Пр&едишен проблем";
inline constexpr const char* kResults = "&Резултати…";

// М, as П is the letter of the question list. The menu titles take Ф, Р, Т and М, and the labels
// of the question list, the settings and the question's form keep clear of these four, since Alt
// with a letter reaches menus and fields alike.
inline constexpr const char* kHelpMenu = "По&мощ";
inline constexpr const char* kHelpGuide = "&Как се прави тест";
// The words of kHelpGuide without "&": a window's title has no mnemonics and would show the sign
// itself.
inline constexpr const char* kHelpGuideTitle = "Как се прави тест";
inline constexpr const char* kHelpBankFormat = "&Папката на теста (bank.json)";
inline constexpr const char* kHelpImport = "&Въпроси от Moodle (GIFT, Aiken, Moodle XML)";
inline constexpr const char* kHelpWindows = "Тестът на &училищните компютри с Windows";
// The teachers' guide, in plain HTML for the help window.
inline constexpr const char* kGuide = R"(<h2>Как се прави тест</h2>
<ol>
<li><b>Въпросите.</b> „Нов въпрос“ (Ctrl+Enter) добавя въпрос след избрания. Напишете текста му и от 2 до 5
отговора. Точката пред отговора отбелязва верния; ученикът вижда отговорите с букви A до E, при всяко
стартиране в различен ред. Интервалите в началото и в края на отговор се броят и редакторът ги показва до
него.</li>
<li><b>Обяснението</b> се показва в прегледа след оценяването, по един ред за всеки ред, който напишете.</li>
<li><b>Чертежът.</b> „Отвори чертеж…“, „Постави чертеж“ (от системния буфер) или пуснете файла върху
въпроса. По-голям чертеж се смалява до полето на чертежа (225 × 137 точки) и се записва като JPEG. Полето
в редактора е точно толкова голямо, колкото у ученика. Опишете чертежа с думи за незрящ ученик: какво дава
чертежът, без отговора.</li>
<li><b>Настройките</b>: заглавието; проверката за налучкване (въпрос 1 се задава два пъти и прегледът казва
дали двата отговора са еднакви); режимът на фраза за изречения с празно място ___; обясненията и
прелистването в прегледа.</li>
<li><b>Проблемите</b> се показват под полето, в което са, щом го напуснете (и всички при запис, изпробване и правене), и в списъка „Проблеми“ долу (F8 води до следващия след курсора, Shift+F8 – до предишния).
Тестът се записва и с грешки, недовършен; докато има грешка, той не може да се изпробва или направи.</li>
<li><b>„Изпробвай“</b> (F5) отваря теста така, както ще го види ученикът, без да го записва.</li>
<li><b>„Запиши“</b> (Ctrl+S) записва теста в папка: bank.json и чертежите. Старият тест в папката остава
цял, докато новият не е записан изцяло. Редакторът пази копие от незаписаната работа и го връща след спиране
на тока.</li>
<li><b>„Направи програма за Windows…“</b> и <b>„Направи пакет за Debian…“</b> правят програмите за
учениците за няколко секунди. Името на програмата е с малки латински букви, например geometria-7.</li>
<li><b>Въпроси от Moodle</b>: „Внеси въпроси“ (Ctrl+I) чете файлове GIFT, Aiken и Moodle XML; „Изнеси като
GIFT/Moodle XML“ ги записва обратно.</li>
</ol>
<p>Всичко става и с клавиатурата: Tab минава по полетата в реда, в който се четат; Alt и подчертаната буква
избират команда; Ctrl+Z и Ctrl+Y отменят и повтарят всяка промяна.</p>)";

// The question list.
inline constexpr const char* kQuestionList = "Въ&проси";
inline constexpr const char* kQuestionListDescription = "Списък на въпросите на теста";
// The number, then the question's text: "3. Колко е…". With chained arg calls the number must go
// in first, since a text that itself holds "%2" would otherwise be filled in again by the second
// call.
inline constexpr const char* kQuestionItem = "%1. %2";
// Takes the place of the text, so that the row of an empty question still reads as one: "3. (без
// текст)".
inline constexpr const char* kEmptyQuestionItem = "(без текст)";
// Goes after the item's words, hence the space at its start: "3. (без текст) – има грешки".
inline constexpr const char* kQuestionHasProblems = " – има грешки";

// The settings.
inline constexpr const char* kSettingsGroup = "Настройки на теста";
// The mnemonics of the settings and of the question's form share one set of letters, so many sit
// inside a word. „Резултати“ has А because Р opens the edit menu, and „Обяснение“ in the form has
// Б because О belongs to the checkbox for the review.
inline constexpr const char* kTitleLabel = "&Заглавие:";
inline constexpr const char* kGuessingCheck = "Проверка за &налучкване (въпрос 1 се задава два пъти)";
inline constexpr const char* kPhraseMode = "Ре&жим на фраза (изречение с празно място ___)";
inline constexpr const char* kExplanationsInReview = "&Обяснения в прегледа след оценяването";
inline constexpr const char* kReviewPaging = "Пре&листване на всички въпроси в прегледа";
// Where the pupils' results go: the setting "Резултати".
inline constexpr const char* kResultsLabel = "Резулт&ати:";
// The label's word without "&" and the colon, for places where the mnemonic sign would be shown or
// read out.
inline constexpr const char* kResultsName = "Резултати";
// Backslashes are doubled for C++: the first example is shown as \\server\share\7а. The pieces of
// the literal join with nothing between them, so the space at the end of a piece is needed.
inline constexpr const char* kResultsDescription =
    "Папката, в която всеки ученик записва резултата си: на сървъра (\\\\server\\share\\7а), на диск "
    "(D:\\Резултати) или до програмата на теста (rezultati); празно – тестът не записва нищо";
// An empty field is a valid setting, not one left undone; the placeholder says what it means.
inline constexpr const char* kResultsPlaceholder = "празно – без резултати";
inline constexpr const char* kChooseResults = "Избери…";
inline constexpr const char* kChooseResultsName = "Избери папката за резултатите";
inline constexpr const char* kChooseResultsTitle = "Папка за резултатите на учениците";

// The question's form.
inline constexpr const char* kQuestionGroup = "Въпрос %1";
inline constexpr const char* kTextLabel = "Те&кст на въпроса:";
// Has no mnemonic: it heads a group of several answers, so there is no single field for a letter
// to lead to.
inline constexpr const char* kOptionsLabel = "Отговори (точката отбелязва верния):";
inline constexpr const char* kOptionName = "Отговор %1";
inline constexpr const char* kRightOptionName = "Верен е отговор %1";
inline constexpr const char* kRemoveOption = "Премахни";
// The button's own word is the same beside each answer; this longer name tells which answer it
// removes.
inline constexpr const char* kRemoveOptionName = "Премахни отговор %1";
inline constexpr const char* kAddOption = "Доба&ви отговор";
// QString::arg fills in "%" followed by a digit and leaves "%n" alone, so the count has to go in
// by another way, such as the count argument of tr() or a replace. The ending in brackets serves
// both forms: 1 интервал, 2 интервала.
inline constexpr const char* kBlanksAtStart = "%n интервал(а) в началото";
inline constexpr const char* kBlanksAtEnd = "%n интервал(а) в края";
inline constexpr const char* kNoRightOption = "Изберете верния отговор с точката до него.";
inline constexpr const char* kExplanationLabel = "О&бяснение (по един ред за всеки ред на обяснението):";
inline constexpr const char* kPictureLabel = "Чертеж (както го вижда ученикът):";
inline constexpr const char* kPictureBoxName = "Чертеж към въпроса";
inline constexpr const char* kNoPicture = "Няма чертеж";
inline constexpr const char* kOpenPicture = "Отвори &чертеж…";
inline constexpr const char* kPastePicture = "По&стави чертеж";
inline constexpr const char* kRemovePicture = "Према&хни чертежа";
inline constexpr const char* kDescriptionLabel = "Описание на ч&ертежа за незрящ ученик:";
// The limit is written into the words and not filled in, so it must be changed here together with
// the check of the description's length.
inline constexpr const char* kDescriptionCount = "%1 от 500 знака";

// Problems.
inline constexpr const char* kProblemsDock = "Проблеми";
inline constexpr const char* kProblemsList = "Списък на проблемите в теста";
// For a problem that belongs to one question; kProblemOfTest is for one that belongs to the test
// as a whole and has no number to give.
inline constexpr const char* kProblemAtQuestion = "Въпрос %1: %2";
inline constexpr const char* kProblemOfTest = "Тест: %1";
// A warning leaves the test to be made; it says so before its words.
inline constexpr const char* kWarningOf = "Предупреждение: %1";
inline constexpr const char* kNoProblems = "Няма проблеми: тестът може да се изпробва и да се направи.";
// Says less than kNoProblems: there are no errors, but there may be warnings, and these do not
// keep the test from being tried or made.
inline constexpr const char* kNoErrors = "Няма грешки: тестът може да се изпробва и да се направи.";
// One error needs a sentence of its own, because the noun and the pronoun both change: "1 грешка;
// поправете я", but "2 грешки; поправете ги". The other pairs whose names end in One exist for the
// same reason.
inline constexpr const char* kProblemsCountOne =
    "Тестът има %1 грешка; поправете я, за да го изпробвате или направите.";
inline constexpr const char* kProblemsCount = "Тестът има %1 грешки; поправете ги, за да го изпробвате или направите.";
inline constexpr const char* kWarningsCountOne = "Има %1 предупреждение.";
inline constexpr const char* kWarningsCount = "Има %1 предупреждения.";
// Names the list by the words of kProblemsDock, as several messages below do; they have to change
// together.
inline constexpr const char* kMakeDisabledWhy = "Недостъпно: тестът има грешки (вижте „Проблеми“).";
inline constexpr const char* kImportWarning = "Внасяне: %1";

// Files.
inline constexpr const char* kOpenFolderTitle = "Отвори папка на тест";
inline constexpr const char* kSaveFolderTitle = "Запиши теста в папка";
inline constexpr const char* kImportTitle = "Внеси въпроси";
// Qt takes the patterns from the brackets, separated by spaces. *.txt stands both here and in
// kAikenFilter, so the name of such a file does not tell its format.
inline constexpr const char* kGiftFilter = "GIFT (*.gift *.txt)";
inline constexpr const char* kAikenFilter = "Aiken (*.txt)";
inline constexpr const char* kMoodleXmlFilter = "Moodle XML (*.xml)";
inline constexpr const char* kExportGiftTitle = "Изнеси като GIFT";
inline constexpr const char* kExportMoodleXmlTitle = "Изнеси като Moodle XML";
inline constexpr const char* kPictureTitle = "Отвори чертеж";
// Wider than what a test holds: a picture of another format is turned into JPEG, which
// kPictureConverted tells the teacher.
inline constexpr const char* kPictureFilter = "Изображения (*.jpg *.jpeg *.png *.gif *.bmp)";

// The buttons of the editor's own questions.
inline constexpr const char* kButtonSave = "&Запиши";
// Some buttons share a letter: Н here and in kButtonNo, З in kButtonSave and kButtonClose, Д in
// kButtonYes and kButtonOk. Such a pair must not stand in the same box.
inline constexpr const char* kButtonDiscard = "&Не записвай";
inline constexpr const char* kButtonKeep = "&Пази за следващия път";
inline constexpr const char* kButtonCancel = "&Отказ";
inline constexpr const char* kButtonYes = "&Да";
inline constexpr const char* kButtonNo = "&Не";
inline constexpr const char* kButtonOk = "&Добре";
inline constexpr const char* kButtonClose = "&Затвори";

// Messages.
inline constexpr const char* kUnsavedQuestion = "Тестът има незаписани промени. Да се запишат ли?";
// The reason goes on a line of its own, so it can be a whole sentence or several lines.
inline constexpr const char* kNotABank = "Папката не може да се отвори като тест:\n%1";
inline constexpr const char* kOpenedUnfinishedOne = "Тестът е отворен недовършен: има %1 грешка (вижте „Проблеми“).";
inline constexpr const char* kOpenedUnfinished = "Тестът е отворен недовършен: има %1 грешки (вижте „Проблеми“).";
inline constexpr const char* kOpenedWithFaults =
    "Тестът е отворен, но има грешки (вижте „Проблеми“). Чертеж, който не може да се прочете, е пропуснат:\n%1";
// Promises that the import is all or nothing: the words are true only while a failed import leaves
// the open test alone.
inline constexpr const char* kImportFailed = "Въпросите не могат да се внесат; нищо не е променено:\n%1";
// Promises that a failed save spares the test already in the folder, so the old files may give way
// only once the new ones are complete; the guide says the same.
inline constexpr const char* kSaveFailed = "Тестът не е записан; записаният преди тест в папката е непокътнат.\n%1";
inline constexpr const char* kSaved = "Тестът е записан в %1";
// Saved as it is: the folder holds the test, which cannot be made yet.
inline constexpr const char* kSavedUnfinishedOne =
    "Тестът е записан в %1 недовършен: има %2 грешка, затова още не може да се изпробва или направи.";
// The path comes before the count. With chained arg calls, a folder whose name holds "%2" would
// take the count into its own name; one arg call given both as strings fills each place once.
inline constexpr const char* kSavedUnfinished =
    "Тестът е записан в %1 недовършен: има %2 грешки, затова още не може да се изпробва или направи.";
inline constexpr const char* kReplaceOtherBank = "В папката %1 вече има друг тест. Да бъде ли заменен с този?";
inline constexpr const char* kExported = "Тестът е изнесен в %1";
// For a test held back because of its own errors; kExportFailed is for an export that was tried
// and failed, and gives the reason.
inline constexpr const char* kExportRefusedFaults = "Тестът не е изнесен: има грешки (вижте „Проблеми“).";
inline constexpr const char* kExportFailed = "Тестът не е изнесен:\n%1";
inline constexpr const char* kRecovered =
    "Работата, която не беше записана при последното затваряне на редактора (например при спиране на тока), е "
    "възстановена от автоматичното копие. Запишете я, ако искате да я запазите.";
// A copy that cannot be used: %1 says why, %2 where it now is.
inline constexpr const char* kRecoveryUnusable =
    "Автоматичното копие на незаписаната работа не може да се използва: %1 То е оставено настрана като %2.";
// This and the three reasons after it go into %1 of kRecoveryUnusable, in the middle of its line:
// they begin with a small letter, after the colon, and bring their own full stop, since a new
// sentence follows them there.
inline constexpr const char* kDraftNotAFile = "на мястото му няма обикновен файл.";
// Has places of its own, which must be filled before the text goes into kRecoveryUnusable;
// otherwise the name of the set-aside copy would land in one of them.
inline constexpr const char* kDraftTooLarge = "то е %1 МБ, а копие може да е най-много %2 МБ.";
inline constexpr const char* kDraftDamaged = "то е повредено или непълно.";
inline constexpr const char* kDraftUnreadable = "то не може да се прочете.";
inline constexpr const char* kAutosaveFailed = "Автоматичното копие не може да се запише: %1";
inline constexpr const char* kPictureUnreadable = "Файлът не е изображение, което редакторът може да покаже: %1";
inline constexpr const char* kPictureTooLarge = "Файлът е %1 МБ; изображение може да е най-много %2 МБ.";
// The old width and height, then the new ones. For the box of 225 × 137 that the guide gives, a
// picture of 900 × 548 is divided by 4 and told as "900 × 548 … 225 × 137".
inline constexpr const char* kPictureFitted =
    "Чертежът беше %1 × %2 точки и е смален до %3 × %4, за да се събере в "
    "полето за чертеж.";
inline constexpr const char* kPictureConverted = "Чертежът е записан като JPEG.";
inline constexpr const char* kNoPictureOnClipboard = "В системния буфер няма изображение.";
inline constexpr const char* kMakeWindowsTitle = "Направи програма за Windows";
inline constexpr const char* kMakeDebianTitle = "Направи пакет за Debian";
inline constexpr const char* kMakeNameLabel =
    "Име на програмата (малки латински букви, цифри и - , например geometria-7):";
inline constexpr const char* kMakeOutputTitle = "Папка, в която да се запишат файловете";
inline constexpr const char* kWaitForMake = "Изчакайте програмата да се направи, после затворете редактора.";
inline constexpr const char* kMaking = "Програмата се прави…";
// The folder, then the files, which start on a new line so that they can be listed one below
// another.
inline constexpr const char* kMade = "Готово. Файловете са в %1:\n%2";
inline constexpr const char* kMakeFailed = "Програмата не е направена:\n%1";

// The results window.
inline constexpr const char* kResultsTitle = "Марволин – резултати";
inline constexpr const char* kResultsFolder = "&Папка с резултати…";
inline constexpr const char* kResultsFiles = "&Файлове с резултати…";
inline constexpr const char* kResultsFolderTitle = "Папка с резултатите на учениците";
inline constexpr const char* kResultsFilesTitle = "Файлове с резултати";
inline constexpr const char* kResultsFilter = "Резултати от тест (*.marvolin-result)";
inline constexpr const char* kResultsTestLabel = "Т&ест:";
inline constexpr const char* kResultsTestItem = "%1 (%2), версия %3";
inline constexpr const char* kScaleLabel = "Ска&ла:";
// The formula is shown as the teacher would work it out: 15 right of 20 give 2 + 4 × 15 / 20 =
// 5.00, and 7 of 9 give 5.11.
inline constexpr const char* kScaleLinear = "2 + 4 × верни / въпроси, до стотни";
inline constexpr const char* kScaleThresholds = "по най-малкия процент за 3, 4, 5 и 6";
inline constexpr const char* kThresholdsLabel = "П&рагове в %:";
// Equal neighbours are allowed, falling ones are not. With 50,65,80,90 a pupil with 79 % gets 4
// and one with 80 % gets 5; with 50,50,80,90 no percentage gives 3, as 50 already reaches 4.
inline constexpr const char* kThresholdsWrong =
    "Праговете са четири цели числа от 0 до 100, всяко поне колкото предното, например 50,65,80,90.";
inline constexpr const char* kResultsNothingRead = "Изберете папката, в която учениците записват резултатите си.";
// Placeholders in braces, as in the wordings of findings, because the nouns follow their numbers:
// {4|опит|опита} gives "1 опит" but "5 опита". QString::arg would leave these untouched.
inline constexpr const char* kResultsSummary = "{1} ({2}), версия {3}: {4} {4|опит|опита}, {5} {5|отчетен|отчетени}";
inline constexpr const char* kResultsNoTests = "Няма прочетени резултати.";
inline constexpr const char* kResultsUnreadCount = "{1} {1|файл не е прочетен|файла не са прочетени}";
inline constexpr const char* kResultsTabs = "Таблици и графики";
inline constexpr const char* kResultsPupilsTab = "&Ученици";
inline constexpr const char* kResultsPupilsTable = "Таблица на учениците";
inline constexpr const char* kResultsQuestionsTab = "&Въпроси";
inline constexpr const char* kResultsQuestionsTable = "Таблица на въпросите";
inline constexpr const char* kResultsChartsTab = "&Графики";
inline constexpr const char* kResultsUnreadTab = "&Непрочетени файлове и бележки";
inline constexpr const char* kResultsUnreadList = "Непрочетените файлове и бележките за прочетените";
inline constexpr const char* kResultsKeyMark = "%1 (верен)";
// Marks a wrong answer that drew more pupils than the right one, which may mean that the question
// or its key needs another look.
inline constexpr const char* kResultsDrawsMoreMark = "%1 (повече от верния)";
inline constexpr const char* kResultsRowFindings = "Във файла: %1";
// The charts: a title, and for a screen reader the figures behind the bars.
inline constexpr const char* kGradeChart = "Разпределение на оценките";
// The noun follows the third value: "1 ученик", "4 ученици".
inline constexpr const char* kGradeChartBar = "{1} ({2}): {3} {3|ученик|ученици}";
inline constexpr const char* kGradeChartAxis = "оценка";
inline constexpr const char* kShareChart = "Верни отговори по въпроси, %";
inline constexpr const char* kShareChartAxis = "въпрос";
inline constexpr const char* kShareChartBar = "въпрос {1}: {2} % верни";
inline constexpr const char* kChartEmpty = "%1: няма данни.";
// The chart's title, then the texts of its bars. The full stop is added here, so kGradeChartBar
// and kShareChartBar end without one.
inline constexpr const char* kChartText = "%1: %2.";
// A result typed in from a pupil's code.
inline constexpr const char* kCodeGroup = "Резултат по &код от екрана на ученика";
inline constexpr const char* kCodeName = "&Име:";
inline constexpr const char* kCodeClass = "&Клас:";
inline constexpr const char* kCodeCode = "К&од:";
inline constexpr const char* kCodeAdd = "&Добави";
inline constexpr const char* kCodeNoName = "Напишете името на ученика.";
inline constexpr const char* kCodeAdded = "Резултатът на %1 е добавен.";
inline constexpr const char* kCodeFile = "код %1";
// Saving and printing.
inline constexpr const char* kResultsSaveCsv = "Запиши като &CSV…";
inline constexpr const char* kResultsSavePdf = "Запиши като P&DF…";
inline constexpr const char* kResultsPrint = "Пе&чат…";
inline constexpr const char* kResultsClose = "&Затвори";
inline constexpr const char* kCsvTitle = "Запиши таблиците като CSV";
inline constexpr const char* kCsvFilter = "Таблица CSV (*.csv)";
inline constexpr const char* kPdfTitle = "Запиши таблиците като PDF";
inline constexpr const char* kPdfFilter = "Документ PDF (*.pdf)";
inline constexpr const char* kResultsSaved = "Таблиците са записани в %1";
// The path, then the reason; kResultsSaved has the path alone.
inline constexpr const char* kResultsNotSaved = "Таблиците не са записани в %1: %2";
inline constexpr const char* kResultsPrinted = "Таблиците са изпратени за печат.";

}  // namespace marvolin::editor::texts
