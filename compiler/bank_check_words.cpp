// The words of the bank's checks in English and Bulgarian. English keeps
// the wording `check` printed before it had codes; Bulgarian, the catalog's.
#include "compiler/bank_check_words.h"

#include <array>
#include <string_view>

namespace marvolin {
namespace {

using C = FindingCode;

// The opening of every kJson wording. It is a macro, not a constant, because the compiler joins
// only adjacent literals: J_EN "a number is too large" becomes one pattern. The prefix takes {1}
// for the line and {2} for the column, so a wording that adds a value of its own must start at
// {3}, as kJsonParserSays does.
#define J_EN "line {1}, column {2}: not valid JSON: "
// Uses the same two numbers as J_EN, since both languages are filled from one list of values;
// changing their order in one prefix alone would swap line and column in that language.
#define J_BG "ред {1}, знак {2}: Грешка в записа на JSON: "
// Shared by the wordings for an empty picture file, another format, a file that is not JPEG and a
// damaged one. It ends in a colon and a blank, so what follows continues the sentence in lower
// case. The wordings about size in bytes or pixels are whole sentences and go without it.
#define PICTURE_EN "not a usable JPEG picture: "
#define PICTURE_BG "Чертежът не може да се покаже: "
// A raw literal, so the quotes around the keys need no backslashes; it still joins with the
// ordinary literals before it. The list stands in two wordings, kUnknownQuestionKey and
// kQuestionNotBlock, so a new question key has to be added here and in the Bulgarian list below.
#define QUESTION_KEYS_EN R"("text", "options", "correct", "explanation", "image" and "image_description")"
// Has no full stop of its own: the wordings that use it add one after it. EXPLANATION_BG below
// does the opposite and brings its own, so a stop added after that one would be doubled.
#define QUESTION_KEYS_BG "„text“, „options“, „correct“, „explanation“, „image“ и „image_description“"
// Ends the line break and separator wordings for texts outside the explanation. It starts with the
// semicolon, so the wording before it must stop without punctuation or a blank. The Bulgarian
// wordings have no such ending and only say that the text must be on one line.
#define ONE_LINE_EN R"(; only "explanation" has several lines, written as one text for each line)"
// The ending for the two InExplanation codes, where the advice differs: a line break there is
// mended by splitting the text into more items of the list, not by removing it.
#define EXPLANATION_EN R"(: write each line of the explanation as a text of its own in "explanation")"
#define EXPLANATION_BG ": всеки ред на обяснението е отделен текст в „explanation“."

// Values by code, in order: see where bank_reader.cpp makes each finding.
constexpr std::array kWordings = {
    Wording{C::kBankFileMissing, "the file does not exist; the bank folder must hold it",
            "Файлът не съществува; папката на теста трябва да го съдържа."},
    Wording{C::kBankFileMissingNoFolder, "the file does not exist (there is no folder {1})",
            "Файлът не съществува (няма папка {1})."},
    Wording{C::kBankFileUnreadable, "the file cannot be read", "Файлът не може да се прочете."},
    Wording{C::kBankFileTooLarge,
            "the file is {1} MB, and a bank.json may be at most {2} MB; a whole test takes less than 1 MB",
            "Файлът е {1} МБ, а bank.json може да е най-много {2} МБ; цял тест заема по-малко от 1 МБ."},
    Wording{C::kBankFileEmpty, "the file is empty", "Файлът е празен."},
    Wording{C::kBankNotUtf8,
            "line {1}, column {2}: not UTF-8 text; save the file with the UTF-8 encoding (it may have been saved as "
            "Windows-1251)",
            "ред {1}, знак {2}: Текстът не е в UTF-8; запишете файла с кодиране UTF-8 (може да е записан като "
            "Windows-1251)."},
    Wording{C::kBankNulByte,
            "line {1}, column {2}: a NUL character (a zero byte), which the file may not hold; the file may be "
            "damaged or saved as UTF-16",
            "ред {1}, знак {2}: знак NUL (нулев байт), какъвто файлът не може да съдържа; файлът може да е повреден "
            "или записан като UTF-16."},
    Wording{C::kJsonLineBreakInText,
            J_EN "a text in quotes runs over a line break; each text must stay on one line (write the lines of an "
                 "explanation as separate texts)",
            J_BG "текст в кавички продължава на нов ред; всеки текст трябва да е на един ред (редовете на обяснението "
                 "се пишат като отделни текстове)."},
    Wording{C::kJsonControlInText, J_EN "a text in quotes holds a tab or another control character; write a tab as \\t",
            J_BG "текст в кавички съдържа табулация или друг управляващ знак; табулацията се пише \\t."},
    Wording{C::kJsonNoClosingQuote, J_EN "a text has no closing double quote \"",
            J_BG "на текст липсват затварящите кавички \"."},
    Wording{C::kJsonBadBackslash,
            J_EN R"(a backslash \ in a text must be doubled (\\) or start an escape such as \" or \n)",
            J_BG R"(обратната наклонена черта \ в текст трябва да е удвоена (\\) или да започва знак като \" или \n.)"},
    Wording{C::kJsonBadEscape, J_EN "a \\u escape in a text is written wrongly",
            J_BG "знак, записан с \\u в текст, е написан грешно."},
    Wording{C::kJsonBadNumber, J_EN "a number is written wrongly", J_BG "число е написано грешно."},
    Wording{C::kJsonNumberTooLarge, J_EN "a number is too large", J_BG "число е твърде голямо."},
    Wording{C::kJsonEndsEarly, J_EN "the file ends too early; a closing quote \", bracket ] or brace } is missing",
            J_BG "файлът свършва твърде рано; липсват затварящи кавички \", скоба ] или фигурна скоба }."},
    Wording{C::kJsonTextAfterEnd, J_EN "there is more text after the closing brace } of the bank",
            J_BG "след затварящата фигурна скоба } на банката има още текст."},
    Wording{C::kJsonKeyNotQuoted, J_EN "a key name must be in double quotes, such as \"text\"",
            J_BG "името на ключ трябва да е в двойни кавички, например \"text\"."},
    Wording{C::kJsonUnexpectedCharacters,
            J_EN "unexpected characters; a text must be written in double quotes \"like this\"",
            J_BG "неочаквани знаци; текстът трябва да е в двойни кавички, \"ето така\"."},
    Wording{C::kJsonValueAfterColon,
            J_EN "a value is missing after the colon :", J_BG "липсва стойност след двоеточието :"},
    Wording{C::kJsonTrailingComma, J_EN "a comma is followed by no item; remove the comma after the last item",
            J_BG "след запетая няма нищо; премахнете запетаята след последния елемент."},
    Wording{C::kJsonListClosedByBrace, J_EN "a list that opens with [ is closed with } instead of ]",
            J_BG "списък, отворен с [, е затворен с } вместо с ]."},
    Wording{C::kJsonBlockClosedByBracket, J_EN "a block that opens with {{ is closed with ] instead of }",
            J_BG "блок, отворен с {{, е затворен с ] вместо с }."},
    Wording{C::kJsonCommaMissing, J_EN "a comma is missing before this point, or a bracket ] or brace } is not closed",
            J_BG "преди това място липсва запетая или скоба ] или фигурна скоба } не е затворена."},
    Wording{C::kJsonColonMissing, J_EN "a colon : is missing after a key name",
            J_BG "след името на ключ липсва двоеточие :"},
    Wording{C::kJsonValueMissing, J_EN "a value is missing here", J_BG "тук липсва стойност."},
    Wording{C::kJsonParserSays, J_EN "the JSON parser reports: {3}", J_BG "четецът на JSON съобщава: {3}"},
    Wording{C::kBankDuplicateKey, "the key \"{1}\" is written twice", "Ключът „{1}“ е написан два пъти."},
    Wording{C::kBankNotBlock, R"(the bank must be one block in braces {{ } with the keys "settings" and "questions")",
            "Тестът трябва да е един блок във фигурни скоби {{ } с ключовете „settings“ и „questions“."},
    Wording{C::kUnknownKeyNear, R"(unknown key "{1}" (did you mean "{2}"?))", "Непознат ключ „{1}“ (може би „{2}“?)."},
    Wording{C::kUnknownBankKey, R"(unknown key "{1}"; the bank has the keys "settings" and "questions")",
            "Непознат ключ „{1}“; тестът има ключовете „settings“ и „questions“."},
    Wording{C::kUnknownQuestionKey, "unknown key \"{1}\"; a question has the keys " QUESTION_KEYS_EN,
            "Непознат ключ „{1}“; въпросът има ключовете " QUESTION_KEYS_BG "."},
    Wording{C::kQuestionsMissing, "\"questions\" is missing", "Липсва „questions“, списъкът на въпросите."},
    Wording{C::kQuestionsNotList, "\"questions\" must be a list in brackets [ ] of questions in braces {{ }",
            "„questions“ трябва да е списък в квадратни скоби [ ] от въпроси във фигурни скоби {{ }."},
    Wording{C::kBankTooLarge,
            "the bank takes {1} kB ({2} {2|byte|bytes}) with its pictures, and a test may take at most {3} kB ({4} "
            "{4|byte|bytes}); save the largest pictures smaller (the window shows 225 × 137 pixels of each)",
            "Тестът с чертежите си заема {1} КБ, а може да заема най-много {3} КБ; направете най-големите чертежи "
            "по-малки (прозорецът показва 225 × 137 точки от всеки)."},
    Wording{C::kSettingsMissing, "\"settings\" is missing; the bank needs its {1} settings {1|row|rows}",
            "Липсва „settings“; тестът има нужда от своите {1} {1|ред|реда} с настройки."},
    Wording{C::kSettingsNotList, "\"settings\" must be a list in brackets [ ] of {1} {1|text|texts}",
            "„settings“ трябва да е списък в квадратни скоби [ ] от {1} {1|текст|текста}."},
    Wording{C::kSettingsRowCount, "\"settings\" has {1} {1|row|rows}; it needs exactly {2}",
            "„settings“ има {1} {1|ред|реда}, а трябва да има точно {2}."},
    Wording{C::kBankResultsFolderNotText,
            "\"results_folder\" must be a text in double quotes, the folder the pupils' results go to",
            "„results_folder“ трябва да е текст в двойни кавички: папката, в която отиват резултатите на учениците."},
    Wording{C::kValueNotText, "{field} must be a text in double quotes", "{field} трябва да е текст в двойни кавички."},
    Wording{C::kSettingControlCharacter,
            "{field} holds the control character {1}, which no export can carry; delete it (it is invisible in most "
            "editors)",
            "{field} съдържа управляващия знак {1}, който никой износ не може да пренесе; изтрийте го (в повечето "
            "редактори не се вижда)."},
    Wording{C::kSettingNoncharacter,
            "{field} holds the noncharacter {1}, which no export can carry; delete it (it is invisible in most "
            "editors)",
            "{field} съдържа кода {1}, който не е знак и никой износ не може да пренесе; изтрийте го (в повечето "
            "редактори не се вижда)."},
    Wording{C::kRunSize, "the bank has {1} {1|question|questions}; a test needs {2} to {3} questions",
            "Тестът има {1} {1|въпрос|въпроса}, а трябва да има от {2} до {3}."},
    Wording{C::kRunSizeWithGuessing,
            "the bank has {1} {1|question|questions}, and the guessing check (switched on in the 3rd settings row) "
            "adds a copy of question 1, making {2}; a test needs {3} to {4} questions in all",
            "Тестът има {1} {1|въпрос|въпроса}, а проверката за налучкване добавя копие на въпрос 1 и те стават {2}; "
            "тестът трябва да има общо от {3} до {4} въпроса."},
    Wording{C::kTextNotCp1251,
            "{field} holds characters that the Windows-1251 code page has no place for ({1}); write them in words or "
            "with the letters and signs of a Bulgarian keyboard",
            "{field} съдържа знаци, които програмата не може да пази ({1}); напишете ги с думи или със знаците на "
            "българската клавиатура."},
    Wording{C::kTextNoWindowSign,
            "{field} holds {1}: the pupils' window has no sign for it (its font, Liberation Serif, has none); write it "
            "in words or with other signs",
            "{field} съдържа „{1}“: прозорецът на учениците няма знак за това (шрифтът му „Liberation Serif“ няма "
            "такъв); напишете го с думи или с други знаци."},
    Wording{C::kTextNul, "{field} contains a NUL character (\\u0000), which no text may hold",
            "{field} съдържа знак NUL (\\u0000), какъвто никой текст не може да съдържа."},
    Wording{C::kTextLineBreak, "{field} holds a line break (\\n or \\r); a text stays on one line" ONE_LINE_EN,
            "{field} съдържа нов ред, а трябва да е на един ред."},
    Wording{C::kTextLineBreakInExplanation,
            "{field} holds a line break (\\n or \\r); a text stays on one line" EXPLANATION_EN,
            "{field} съдържа нов ред, а трябва да е на един ред" EXPLANATION_BG},
    Wording{C::kTextSeparator,
            "{field} holds Unicode's line or paragraph separator (\\u2028 or \\u2029), a line break to the window and "
            "to HTML; a text stays on one line" ONE_LINE_EN,
            "{field} съдържа разделител на редове или абзаци от Уникод (\\u2028 или \\u2029), който прозорецът и "
            "HTML четат като нов ред; текстът трябва да е на един ред."},
    Wording{C::kTextSeparatorInExplanation,
            "{field} holds Unicode's line or paragraph separator (\\u2028 or \\u2029), a line break to the window and "
            "to HTML; a text stays on one line" EXPLANATION_EN,
            "{field} съдържа разделител на редове или абзаци от Уникод (\\u2028 или \\u2029), който прозорецът и "
            "HTML четат като нов ред; текстът трябва да е на един ред" EXPLANATION_BG},
    Wording{C::kTextTooLong,
            "{field} is {1} {1|character|characters} long, and a text may be at most {2}; shorten it or split it",
            "{field} е {1} {1|знак|знака}, а може да е най-много {2}; съкратете го или го разделете."},
    Wording{C::kTextOnlyBlanks, "{field} is only blanks; write the text, or leave the question out",
            "{field} е само интервали; напишете текста."},
    Wording{C::kOptionOnlyBlanks, "{field} is only blanks; write the text, or leave the option out",
            "{field} е само интервали; напишете го или го премахнете."},
    Wording{C::kQuestionNotBlock, "must be a block in braces {{ } with the keys " QUESTION_KEYS_EN,
            "Въпросът трябва да е блок във фигурни скоби {{ } с ключовете " QUESTION_KEYS_BG "."},
    Wording{C::kDescriptionLineBreak, "{field} holds a line break (\\n or \\r); a description stays on one line",
            "{field} съдържа нов ред, а трябва да е на един ред."},
    Wording{C::kDescriptionControlCharacter,
            "{field} holds the control character {1}, which a picture's description cannot carry; delete it (it is "
            "invisible in most editors)",
            "{field} съдържа управляващия знак {1}, който описанието на чертеж не може да пренесе; изтрийте го (в "
            "повечето редактори не се вижда)."},
    Wording{C::kDescriptionTooLong, "{field} is {1} {1|character|characters} long; a description may be at most {2}",
            "{field} е {1} {1|знак|знака}, а може да е най-много {2}."},
    Wording{C::kDescriptionWithoutImage,
            R"("image_description" is given, but the question has no "image"; the description says in words what its )"
            "picture shows",
            "Има описание на чертеж („image_description“), а въпросът няма чертеж („image“); описанието казва с "
            "думи какво показва чертежът."},
    Wording{C::kTextMissing, "\"text\" is missing", "Въпросът няма текст („text“)."},
    Wording{C::kTextNotText, "\"text\" must be a text in double quotes", "„text“ трябва да е текст в двойни кавички."},
    Wording{C::kTextEmpty, "\"text\" is empty", "Текстът на въпроса е празен."},
    Wording{C::kOptionsMissing, "\"options\" is missing; a question needs {1} to {2} options",
            "Въпросът няма отговори („options“), а трябва да има от {1} до {2}."},
    Wording{C::kOptionsNotList, "\"options\" must be a list in brackets [ ] of {1} to {2} texts",
            "„options“ трябва да е списък в квадратни скоби [ ] от {1} до {2} текста."},
    Wording{C::kWrongOptionCount, "has {1} {1|option|options}; a question needs {2} to {3}",
            "Въпросът има {1} {1|отговор|отговора}, а трябва да има от {2} до {3}."},
    Wording{C::kOptionEmpty, "{field} is empty", "{field} е празен."},
    Wording{C::kSameAsCorrect,
            "options {1} and {2} are both \"{3}\"; no other option may have the exact text of the correct option {4}",
            "Отговори {1} и {2} са еднакви („{3}“); никой друг отговор не може да има точно текста на верния "
            "отговор {4}."},
    Wording{C::kSameWrongOptions, "options {1} and {2} are both \"{3}\"; the pupil sees the same option twice",
            "Отговори {1} и {2} са еднакви („{3}“); ученикът вижда един и същ отговор два пъти."},
    Wording{C::kCorrectMissing, "\"correct\" is missing; it must give the number of the correct option (1 to {1})",
            "Липсва „correct“, номерът на верния отговор (от 1 до {1})."},
    Wording{C::kCorrectMissingNoRange, "\"correct\" is missing; it must give the number of the correct option",
            "Липсва „correct“, номерът на верния отговор."},
    Wording{C::kCorrectNotNumber, "\"correct\" must be a whole number, the number of the correct option (1 to {1})",
            "„correct“ трябва да е цяло число, номерът на верния отговор (от 1 до {1})."},
    Wording{C::kCorrectNotNumberNoRange, "\"correct\" must be a whole number, the number of the correct option",
            "„correct“ трябва да е цяло число, номерът на верния отговор."},
    Wording{C::kCorrectOutOfRange, "\"correct\" is {1}, but the options are numbered 1 to {2}",
            "„correct“ е {1}, а отговорите са номерирани от 1 до {2}."},
    Wording{C::kExplanationMissing, R"("explanation" is missing; write "explanation": [] when there is none)",
            "Липсва „explanation“; когато няма обяснение, напишете \"explanation\": []."},
    Wording{C::kExplanationNotList, "\"explanation\" must be a list in brackets [ ] of texts, one for each line",
            "„explanation“ трябва да е списък в квадратни скоби [ ] от текстове, по един за всеки ред."},
    Wording{C::kImageNotText, R"("image" must be a file name in double quotes, such as "images/q01.jpg")",
            "„image“ трябва да е име на файл в двойни кавички, например \"images/q01.jpg\"."},
    Wording{C::kImageBackslash, R"("image" is "{1}"; write / between folders, not \, as in "images/q01.jpg")",
            "„image“ е „{1}“; между папките пишете /, а не \\, както в \"images/q01.jpg\"."},
    Wording{C::kImageOutsideFolder, R"("image" must name a file inside the bank folder, such as "images/q01.jpg")",
            "„image“ трябва да назовава файл в папката на теста, например \"images/q01.jpg\"."},
    Wording{C::kImageMissing, "the image file does not exist", "Файлът на чертежа не съществува."},
    Wording{C::kImageUnreadable, "the image file cannot be read", "Файлът на чертежа не може да се прочете."},
    Wording{C::kImageLinkOutside,
            "the image file is a link to a file outside the bank folder; copy the picture into the folder",
            "Файлът на чертежа е връзка към файл извън папката на теста; копирайте чертежа в папката."},
    Wording{C::kPictureTooLarge,
            "the picture is {1} kB ({2} {2|byte|bytes}); a picture may be at most {3} kB; save it smaller or with a "
            "lower JPEG quality",
            "Чертежът е {1} КБ, а може да е най-много {3} КБ; запишете го по-малък или с по-ниско качество на JPEG."},
    Wording{C::kPictureEmpty, PICTURE_EN "the file is empty", PICTURE_BG "файлът е празен."},
    Wording{C::kPictureTooManyPixels,
            "the picture is {1} × {2} pixels; a picture may be at most {3} × {4} pixels, and the window shows 225 × "
            "137 pixels of it",
            "Чертежът е {1} × {2} точки, а може да е най-много {3} × {4}; прозорецът показва 225 × 137 точки от "
            "него."},
    Wording{C::kPictureOtherFormat, PICTURE_EN "it is a {1} file; save the picture as JPEG",
            PICTURE_BG "файлът е {1}; запишете чертежа като JPEG."},
    Wording{C::kPictureNotJpeg,
            PICTURE_EN "it is not a JPEG picture, or one damaged at its start (the decoder says \"{1}\"); save the "
                       "picture as JPEG",
            PICTURE_BG "не е JPEG или е повреден в началото си (декодерът казва „{1}“); запишете чертежа като JPEG."},
    Wording{C::kPictureDamaged,
            PICTURE_EN "the picture is damaged or cut short (the decoder says \"{1}\"); open it in a picture editor "
                       "and save it again, or take it anew from where it came from",
            PICTURE_BG "повреден е или е непълен (декодерът казва „{1}“); отворете го в програма за рисунки и го "
                       "запишете отново или го вземете пак оттам, откъдето е дошъл."},
    Wording{C::kPictureLargerThanFigureBox,
            "the picture is {1} × {2} pixels, and the window's figure box shows {3} × {4} of it from the top left; "
            "scale it down to fit",
            "Чертежът е {1} × {2} точки, а прозорецът показва {3} × {4} от него, от горния ляв ъгъл; смалете го, за "
            "да се събере."},
};

// The editor's form has a radio button for the right option and a box for
// the explanation, not the keys of bank.json; English stays the tool's, for
// the item's tip.
constexpr std::array kEditorWordings = {
    Wording{C::kCorrectMissing, "\"correct\" is missing; it must give the number of the correct option (1 to {1})",
            "Не е избран верен отговор."},
    Wording{C::kCorrectMissingNoRange, "\"correct\" is missing; it must give the number of the correct option",
            "Не е избран верен отговор."},
    Wording{C::kCorrectNotNumber, "\"correct\" must be a whole number, the number of the correct option (1 to {1})",
            "Не е избран верен отговор."},
    Wording{C::kCorrectNotNumberNoRange, "\"correct\" must be a whole number, the number of the correct option",
            "Не е избран верен отговор."},
    Wording{C::kCorrectOutOfRange, "\"correct\" is {1}, but the options are numbered 1 to {2}",
            "Не е избран верен отговор: отбележете го с точката до него."},
    Wording{C::kExplanationMissing, R"("explanation" is missing; write "explanation": [] when there is none)",
            "Липсва обяснението."},
    Wording{C::kDescriptionWithoutImage,
            R"("image_description" is given, but the question has no "image"; the description says in words what its )"
            "picture shows",
            "Има описание на чертеж, а въпросът няма чертеж; описанието казва с думи какво показва чертежът."},
};

#undef J_EN
#undef J_BG
#undef PICTURE_EN
#undef PICTURE_BG
#undef QUESTION_KEYS_EN
#undef QUESTION_KEYS_BG
#undef ONE_LINE_EN
#undef EXPLANATION_EN
#undef EXPLANATION_BG

// MARVOLIN_BANK_CHECK_CODES applies the macro it is given to each code's name. The comma at the
// end of this one separates the entries, and the one left after the last entry is allowed in a
// braced list.
#define MARVOLIN_BANK_CODE(name) FindingCode::name,
// The size of the array is deduced from the list, so a code added to the list appears here without
// a change. The wordings are written by hand and do not follow: a new code also needs its row in
// kWordings, or RenderBankFinding falls back to RenderFinding for it.
constexpr std::array kCodes = {MARVOLIN_BANK_CHECK_CODES(MARVOLIN_BANK_CODE)};
#undef MARVOLIN_BANK_CODE

// English ordinals for the settings rows: 1 gives 1st, 3 gives 3rd, 4 gives 4th, 21 gives 21st.
// The number must not be negative, because its last digit becomes an index into the endings.
std::string Ordinal(int n) {
  // Indexed by the last digit, 0 to 3. The entry for 0 is needed because 10, 20 and 30 pass the
  // test for a digit below 4 and take th.
  static constexpr std::array<std::string_view, 4> kEnds{"th", "st", "nd", "rd"};
  // Looks at the last two digits, so that 11, 12 and 13 keep th, and so do 111 and 212. By the
  // last digit alone 11 would become 11st.
  const bool teen = n % 100 >= 11 && n % 100 <= 13;
  // The ending is a string_view and is turned into a string first, since std::string has no + for
  // a view in C++20. Example: for 112 the remainder by 100 is 12, a teen, and the result is 112th;
  // for 102 it is 2, and the result is 102nd.
  return std::to_string(n) + std::string(!teen && n % 10 < 4 ? kEnds[static_cast<std::size_t>(n % 10)] : "th");
}

// Searches the table from its start and returns the first row with the code, or null when there is
// none. Null is an ordinary answer here: the editor's table holds only a few codes, and
// RenderBankFinding then turns to the full one. The pointer leads into the table itself, so it is
// good only as long as the table lives; both tables passed here last for the whole run.
const Wording* WordingOf(FindingCode code, std::span<const Wording> table) {
  // The loop variable must stay a reference. With a copy, the address returned below would be that
  // of a local object already gone.
  for (const Wording& wording : table) {
    if (wording.code == code) {
      return &wording;
    }
  }
  return nullptr;
}

}  // namespace

// A view of the constant table, not a copy; the array has static storage, so the span stays valid
// for the whole run and the caller owns nothing.
std::span<const Wording> BankCheckWordings() { return kWordings; }
// Only the seven codes that the editor words differently in Bulgarian. A caller who looks up a
// code here must be ready not to find it and go on to BankCheckWordings. The English of these rows
// repeats the full table's word for word, so a change to one has to be made in both.
std::span<const Wording> EditorBankCheckWordings() { return kEditorWordings; }
// Comes from the list of codes and not from the rows of kWordings, so the two can be compared to
// find a code that has no wording.
std::span<const FindingCode> BankCheckCodes() { return kCodes; }

// Gives the words that take the place of {field} in a wording. Each wording with that mark begins
// with it, so the Bulgarian names start with a capital letter, as the sentence does, while the
// English ones stay in lower case after a prefix such as "question 3: ". For option 2 the wording
// kOptionEmpty becomes "option 2 is empty" or "Отговор 2 е празен."
std::string FieldName(const FindingPlace& place, Language language) {
  const bool bg = language == Language::kBulgarian;
  // Made for every field but used by three: the option, the line of the explanation and the row of
  // settings. For the others the number in the place has no effect.
  const std::string item = std::to_string(place.item);
  switch (place.field) {
    case Field::kQuestionText:
      return bg ? "Текстът на въпроса" : "the text";
    case Field::kOption:
      return bg ? "Отговор " + item : "option " + item;
    // English quotes the key as it is written in bank.json, while Bulgarian describes it in words;
    // the picture and its description below follow the same pattern.
    case Field::kCorrect:
      return bg ? "Верният отговор" : "\"correct\"";
    case Field::kExplanation:
      return bg ? "Ред " + item + " от обяснението" : "explanation line " + item;
    case Field::kPicture:
      return bg ? "Името на файла на чертежа" : "\"image\"";
    case Field::kImageDescription:
      return bg ? "Описанието на чертежа" : "\"image_description\"";
    // The languages place the number differently: item 3 gives "the 3rd settings row" in English
    // and "Редът с настройки 3" in Bulgarian, so only English needs Ordinal.
    case Field::kSetting:
      return bg ? "Редът с настройки " + item : "the " + Ordinal(place.item) + " settings row";
    case Field::kTitle:
      return bg ? "Заглавието" : "the title";
    // Any other field has no name and gives an empty text. That does no harm to wordings without
    // {field}, for which this function is not called. Because of this default a compiler does not
    // warn about a Field value left out of the switch, so a new one that a {field} wording can
    // carry must be added by hand.
    default:
      return "";
  }
}

// Picks the wording, puts the field's name into it and then fills in the values, in that order.
// The result has no file, question number or severity; RenderBankFindingLine puts those in front.
std::string RenderBankFinding(const Finding& finding, Language language, BankReader reader) {
  // The editor's own table comes first, because its form shows no JSON keys. For kCorrectMissing
  // in Bulgarian the editor says "Не е избран верен отговор.", while other readers are told that
  // „correct“ is missing.
  const Wording* wording = reader == BankReader::kEditor ? WordingOf(finding.code, kEditorWordings) : nullptr;
  // True for every reader but the editor, and for the editor when its table lacks the code. So
  // kBankFileEmpty reads the same in the editor as elsewhere.
  if (wording == nullptr) {
    wording = WordingOf(finding.code, kWordings);
  }
  // Still null when neither table has a row for the code. This return has to stand before the
  // wording is used below, where the pointer is followed without another test.
  if (wording == nullptr) {
    return RenderFinding(finding, language, {});  // the code's name: never hidden
  }
  // A copy, since the table is constant and the mark is replaced in place. Any language other than
  // Bulgarian gets the English wording.
  std::string pattern(language == Language::kBulgarian ? wording->bulgarian : wording->english);
  constexpr std::string_view kField = "{field}";
  // Replaces the first {field} only, which is enough because no wording has more than one. A
  // wording without the mark goes on unchanged, and the place is then not named in the text.
  if (const std::size_t at = pattern.find(kField); at != std::string::npos) {
    // Done before the values go in, so a value is never searched for the mark: an option whose own
    // text is "{field}" is quoted as it stands by kSameWrongOptions. The name itself does pass
    // through FillPattern afterwards, so the names in FieldName must hold no braces.
    pattern.replace(at, kField.size(), FieldName(finding.place, language));
  }
  // Called even when the finding has no values, because the patterns write a literal opening brace
  // as {{ and still have to be turned into plain text. A closing brace stands single in them.
  // Numbers in a pattern count from 1, so the order of the finding's values must match the wording
  // in both languages.
  return FillPattern(pattern, finding.values);
}

std::string RenderBankFindingLine(const Finding& finding, Language language) {
  const bool bg = language == Language::kBulgarian;
  // An empty file name adds nothing, so the line does not begin with a stray colon.
  std::string line = finding.place.file.empty() ? std::string() : finding.place.file + ": ";
  // Questions are numbered from 1, and 0 or less means that the finding belongs to no single
  // question. Some English wordings lean on this prefix for their subject: kWrongOptionCount
  // begins with "has" and kQuestionNotBlock with "must be", so they read as whole sentences only
  // after "question 3: ". The Bulgarian ones name the question themselves.
  if (finding.place.question > 0) {
    line += (bg ? "въпрос " : "question ") + std::to_string(finding.place.question) + ": ";
  }
  // Only a warning is marked; a finding of another severity gets no word for it, so its message
  // follows the place directly.
  if (finding.severity == Severity::kWarning) {
    line += bg ? "предупреждение: " : "warning: ";
  }
  return line + RenderBankFinding(finding, language);
}

// The lines of one severity, in the order of the findings. The severity must be equal, not at
// least as high, so a caller who wants both errors and warnings calls it twice and decides which
// group comes first. With an error, a warning and an error, asking for warnings gives one line;
// with no match, or no findings at all, the list is empty.
std::vector<std::string> BankFindingLines(std::span<const Finding> findings, Severity severity, Language language) {
  std::vector<std::string> lines;
  for (const Finding& finding : findings) {
    if (finding.severity == severity) {
      lines.push_back(RenderBankFindingLine(finding, language));
    }
  }
  return lines;
}

}  // namespace marvolin
