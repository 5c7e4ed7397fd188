/*
 * Turns the findings of a question import into text for a teacher, in English or Bulgarian. A
 * constant table pairs each finding code it covers with one sentence per language, and
 * RenderFinding joins the two with the values the finding carries. A finding that opens a line
 * gets a prefix built from its file, line, question and severity, followed by its sentence; a note
 * gives up its prefix and is appended to the line before it. Nothing is kept between calls, so the
 * result depends on the arguments alone, and above all on the order in which the findings are
 * handed over.
 */
#include "tool/formats/import_words.h"

#include <array>

namespace marvolin {
namespace {

using C = FindingCode;

// A value a teacher wrote (a source, a name, a text) stands in „…“ in the
// Bulgarian, so that no Latin word of the file reads as part of a sentence.
constexpr std::array kWordings = {
    // The rules every imported question is held against.
    Wording{C::kImportEntityLeftOut,
            "a NUL character or a line break written as an entity (&#0; &#13; &#10;) is left out",
            "нулев знак или нов ред, записан като знаков обект (&#0; &#13; &#10;), е изпуснат"},
    Wording{C::kImportNoText, "the question has no text", "въпросът няма текст"},
    Wording{C::kImportPenalty, "a penalty (an answer weighted {1}%); the test takes nothing off for a wrong answer",
            "отговор с отрицателна тежест ({1}%); тестът не отнема точки за грешен отговор"},
    Wording{C::kImportPartialCredit,
            "partial credit (an answer weighted {1}%); the test counts each answer as right or wrong",
            "отговор с частична тежест ({1}%); в теста всеки отговор е или верен, или грешен"},
    Wording{C::kImportOptionCount, "has {1} {1|option|options}; a question needs {2} to {3}",
            "въпросът има {1} {1|отговор|отговора}, а трябва да има от {2} до {3}"},
    Wording{C::kImportNoRightAnswer, "no answer is marked right; mark the one right answer",
            "няма отбелязан верен отговор; отбележете единствения верен отговор"},
    Wording{C::kImportSeveralRightAnswers, "several right answers; the test has exactly one right option per question",
            "има няколко верни отговора; в теста всеки въпрос има точно един верен отговор"},
    Wording{C::kImportEmptyOption, "option {1} is empty", "отговор {1} е празен"},
    Wording{C::kImportSameAsCorrect,
            "options {1} and {2} are both \"{3}\"; no other option may have the exact text of the correct option {4}",
            "отговори {1} и {2} са еднакви („{3}“); никой друг отговор не може да има точно текста на верния "
            "отговор {4}"},
    Wording{C::kImportSameWrongAnswers, "two wrong answers read \"{1}\"; the pupil sees the same option twice",
            "два грешни отговора са еднакви („{1}“); ученикът вижда един и същ отговор два пъти"},
    Wording{C::kImportTextTooLong,
            "the text is {1} {1|character|characters} long, and a text may be at most {2}; shorten it or split it",
            "текстът на въпроса е {1} {1|знак|знака}, а може да е най-много {2}; съкратете го или го разделете"},
    Wording{C::kImportOptionTooLong,
            "option {1} is {2} {2|character|characters} long, and a text may be at most {3}; shorten it or split it",
            "отговор {1} е {2} {2|знак|знака}, а може да е най-много {3}; съкратете го"},
    Wording{C::kImportExplanationLineTooLong,
            "explanation line {1} is {2} {2|character|characters} long, and a text may be at most {3}; shorten it or "
            "split it",
            "ред {1} от обяснението е {2} {2|знак|знака}, а може да е най-много {3}; съкратете го или го разделете"},
    // The hints after them, on a GIFT mark that may have been meant as text.
    Wording{C::kImportHintNewAnswer,
            R"(the {1} in "{2}" starts a new answer: write \{1} for each {1} that is part of the text)",
            "знакът {1} в „{2}“ започва нов отговор: пишете \\{1} за {1}, който е част от текста"},
    Wording{C::kImportHintNewAnswerInFeedback,
            "the {1} in \"{2}\" starts a new answer inside a feedback: write \\{1} for each {1} that is part of the "
            "text",
            "знакът {1} в „{2}“ започва нов отговор в обратна връзка: пишете \\{1} за {1}, който е част от текста"},
    Wording{C::kImportHintHash,
            R"(the # in "{1}" starts the answer's feedback: write \# for each # that is part of the text)",
            "знакът # в „{1}“ започва обратната връзка на отговора: пишете \\# за #, който е част от текста"},
    // GIFT.
    Wording{C::kImportQuestionTooBig, "it is {1} kB long, and a question may be at most {2} kB, its picture included",
            "въпросът е {1} КБ, а може да е най-много {2} КБ заедно с чертежа си"},
    Wording{C::kImportDescriptionOnly,
            "a description without answers; the test holds only questions with options to choose from",
            "описание без отговори; тестът съдържа само въпроси с отговори за избор"},
    Wording{C::kImportBraceWithoutPartner,
            R"(the brace {1} in "{2}" has no partner; write \{1} for a brace that is part of the text)",
            "скобата {1} в „{2}“ няма двойка; пишете \\{1} за скоба, която е част от текста"},
    Wording{C::kImportSecondBraceInAnswers,
            R"(a second {{ inside the answers, in "{1}"; write \{{ for a brace that is part of an answer)",
            "втора скоба {{ вътре в отговорите, в „{1}“; пишете \\{{ за скоба, която е част от отговор"},
    Wording{C::kImportAnswersInTwoPlaces,
            "answers in more than one place (a second {{ in \"{1}\"); a question has one group of answers {{ }; write "
            "\\{{ and \\} for braces that are part of the text",
            "отговори на повече от едно място (втора скоба {{ в „{1}“); въпросът има една група отговори {{ }; "
            "пишете \\{{ и \\} за скоби, които са част от текста"},
    Wording{C::kImportEssay, "an essay question (no answers given); the test offers options to choose from",
            "въпрос за есе (без отговори); тестът дава отговори за избор"},
    Wording{C::kImportNumerical, "a numerical question; the test offers options to choose from, not a number to type",
            "въпрос с число; тестът дава отговори за избор, не число за писане"},
    Wording{C::kImportMatching, "a matching question; the test has one right option per question",
            "въпрос за съпоставяне; в теста всеки въпрос има един верен отговор"},
    Wording{C::kImportShortAnswer,
            "a short-answer question (the answer is typed in); give it wrong answers with ~ to make it multiple "
            "choice",
            "въпрос с кратък отговор (отговорът се пише); дайте му грешни отговори с ~, за да стане въпрос с избор"},
    Wording{C::kImportRunTogether,
            "no empty line between it and question \"{1}\" on line {2}; {3} {3|question is|questions are} written "
            "together here: put an empty line between questions",
            "няма празен ред между него и въпрос „{1}“ на ред {2}; тук {3} {3|въпрос е написан|въпроса са написани} "
            "заедно: оставете празен ред между въпросите"},
    // Pictures the readers leave out.
    Wording{C::kImportPictureOutsideText,
            "a picture in an answer or a feedback is left out; only the question's own text has a picture ({1})",
            "чертеж в отговор или в обратна връзка е изпуснат; само текстът на въпроса може да има чертеж („{1}“)"},
    Wording{C::kImportSecondPicture, "a second picture is left out; a question has one picture",
            "втори чертеж е изпуснат; въпросът има един чертеж"},
    Wording{C::kImportPictureNotTaken,
            "the picture {1} is left out; only JPEG, PNG and GIF pictures written into the text as "
            "data:image/...;base64 are taken",
            "чертежът „{1}“ е изпуснат; взимат се само чертежи JPEG, PNG и GIF, вписани в текста като "
            "„data:image/...;base64“"},
    Wording{C::kImportPictureInMoodleStore,
            "the picture {1} is left out; Moodle's GIFT export names its pictures without carrying them: export the "
            "questions from Moodle as \"Moodle XML format\" instead and import that file with import-moodle-xml",
            "чертежът „{1}“ е изпуснат; когато изнася въпроси в GIFT, Moodle само назовава чертежите, без да ги "
            "съдържа: изнесете въпросите от Moodle като „Moodle XML format“ и внесете този файл с "
            "„import-moodle-xml“"},
    Wording{C::kImportPictureNamedAsFile,
            "the picture {1} is left out; a picture must be written into the text as data:image/jpeg;base64, not "
            "named as a file",
            "чертежът „{1}“ е изпуснат; чертежът трябва да е вписан в текста като „data:image/jpeg;base64“, а не да "
            "е посочен като файл"},
    Wording{C::kImportAltTextControl,
            "the picture's alt text is left out: it holds the control character {1}, which a picture's description "
            "cannot carry; delete it (it is invisible in most editors)",
            "описанието на чертежа е изпуснато: съдържа управляващия знак „{1}“, който описанието не може да носи; "
            "изтрийте го (в повечето редактори не се вижда)"},
    Wording{C::kImportAltTextOutsideCodePage,
            "the picture's alt text is left out: it holds characters that the Windows-1251 code page has no place "
            "for ({1}); write them in words or with the letters and signs of a Bulgarian keyboard",
            "описанието на чертежа е изпуснато: съдържа знаци, които програмата не може да пази („{1}“); напишете "
            "ги с думи или със знаците на българската клавиатура"},
    Wording{C::kImportAltTextTooLong,
            "the picture's alt text is left out: it is {1} {1|character|characters} long; a description may be at "
            "most {2}",
            "описанието на чертежа е изпуснато: то е {1} {1|знак|знака}, а може да е най-много {2}"},
    Wording{C::kImportAltTextLeftOut, "the picture's alt text is left out: it {1}",
            "описанието на чертежа е изпуснато: тестът не може да го съдържа"},
    // Aiken.
    Wording{C::kImportAikenNoAnswerLine, "has no ANSWER: line after its options",
            "няма ред „ANSWER:“ след отговорите си"},
    Wording{C::kImportAikenNoOptions, "has no options and no ANSWER: line", "няма отговори и ред „ANSWER:“"},
    Wording{C::kImportAikenStrayAnswer, "an ANSWER: line without a question before it; it is left out",
            "ред „ANSWER:“ без въпрос преди него; изпуснат е"},
    Wording{C::kImportAikenLetters, "its options must be lettered A, B, C... in order; option {1} is {2}",
            "отговорите трябва да са означени с „A“, „B“, „C“… по ред; отговор {1} е означен с „{2}“"},
    Wording{C::kImportAikenAnswerNamesNoOption,
            "ANSWER: {1} (line {2}) names no option; write the letter of the right one, A to {3}",
            "„ANSWER: {1}“ (ред {2}) не посочва отговор; напишете буквата на верния, от „A“ до „{3}“"},
    Wording{C::kImportAikenPicture, "a picture is left out; an Aiken question has none, write it as GIFT",
            "чертежът е изпуснат; въпрос във формат Aiken няма чертеж, напишете го във формат GIFT"},
    // Moodle XML.
    Wording{C::kImportMoodleSeveralToTick,
            "a multiple-choice question with several right answers to tick; the test has one right option",
            "въпрос с няколко верни отговора за отмятане; в теста всеки въпрос има един верен отговор"},
    Wording{C::kImportMoodleOtherKind,
            "a question of the kind \"{1}\"; the test asks multiple-choice questions with one right answer and "
            "true/false questions",
            "въпрос от вида „{1}“; тестът задава въпроси с избор на един верен отговор и въпроси „вярно или "
            "невярно“"},
    Wording{C::kImportMoodleTrueFalse, "a true/false question needs its two answers, true and false",
            "въпросът „вярно или невярно“ трябва да има двата си отговора, „true“ и „false“"},
    Wording{C::kImportPictureNoFile, "the picture {1} is left out; the file holds no <file> of that name",
            "чертежът „{1}“ е изпуснат; във файла няма „<file>“ с това име"},
    Wording{C::kImportPictureNotBase64, "the picture {1} is left out; its <file> is not base64",
            "чертежът „{1}“ е изпуснат; неговият „<file>“ не е записан като „base64“"},
    Wording{C::kImportPictureUnknownSource,
            "the picture {1} is left out; it is neither a <file> of the question nor a JPEG written into the text",
            "чертежът „{1}“ е изпуснат; той не е нито „<file>“ на въпроса, нито JPEG, вписан в текста"},
    // Markup too large to be read.
    Wording{C::kImportHtmlTooDeep, "its HTML nests {1} elements deep, and at most {2} are read",
            "HTML кодът му влага елементи на {1} {1|ниво|нива}, а се четат най-много {2}"},
    Wording{C::kImportHtmlTooManyPictures,
            "its HTML holds {1} {1|picture|pictures}, and at most {2} are read in one text; a question has one "
            "picture",
            "HTML кодът му съдържа {1} {1|чертеж|чертежа}, а в един текст се четат най-много {2}; въпросът има "
            "един чертеж"},
    // The pictures fitted into the window's figure box.
    Wording{C::kImportPictureSavedAsJpeg, "the question's picture is a {1} file and is saved as JPEG",
            "чертежът на въпроса е файл {1} и е записан като JPEG"},
    Wording{C::kImportPictureScaled,
            "the question's picture is {1} × {2} pixels and is scaled down to {3} × {4} to fit the window's figure box",
            "чертежът на въпроса е {1} × {2} точки и е смален до {3} × {4}, за да се побере в полето за чертежа"},
    Wording{C::kImportPictureUnreadable,
            "it is a picture the decoder cannot read (it says \"{1}\"); save it as "
            "JPEG in a picture editor",
            "програмата не може да го прочете (тя казва „{1}“); запишете го като "
            "JPEG в програма за рисунки"},
    Wording{C::kImportPictureTooLarge,
            "it is {1} × {2} pixels, and pictures of up to {3} × {3} pixels are "
            "scaled down; save it smaller (the window shows {4} × {5} pixels)",
            "той е {1} × {2} точки, а се смаляват чертежи до {3} × {3} точки; "
            "запишете го по-малък (прозорецът показва {4} × {5} точки)"},
    Wording{C::kImportPictureTooLargeForJpeg,
            "it is {1} × {2} pixels and could not be saved as a JPEG of at most "
            "{3} kB; save it smaller, as JPEG, in a picture editor",
            "той е {1} × {2} точки и не може да се запише като JPEG от най-много "
            "{3} КБ; запишете го по-малък, като JPEG, в програма за рисунки"},
    Wording{C::kImportPictureDamaged, "{1}",
            "повреден е или не е JPEG; отворете го в програма за рисунки и го "
            "запишете отново като JPEG"},
    // The import's summary.
    Wording{C::kImportSummary, "imported {1} of {2} {2|question|questions}, {3} skipped",
            "{1|внесен е|внесени са} {1} от {2} {2|въпрос|въпроса}, {3|пропуснат е|пропуснати са} {3}"},
    Wording{C::kImportTooFew,
            "no bank written: a test needs at least {1} questions, and {2} {2|was|were} imported; add questions to {3}",
            "тестът не е записан: един тест трябва да има поне {1} въпроса, а {2|е внесен|са внесени} {2}; добавете "
            "въпроси в „{3}“"},
    Wording{C::kImportTooFewSkipped,
            "no bank written: a test needs at least {1} questions, and {2} {2|was|were} imported; add questions to {3} "
            "or rewrite the skipped ones as the warnings above say",
            "тестът не е записан: един тест трябва да има поне {1} въпроса, а {2|е внесен|са внесени} {2}; добавете "
            "въпроси в „{3}“ или препишете пропуснатите, както казват предупрежденията по-горе"},
    Wording{C::kImportTooMany,
            "no bank written: a test holds at most {1} questions, and {2} were imported; split {3} into files of at "
            "most {1} questions and import each into its own folder",
            "тестът не е записан: един тест има най-много {1} въпроса, а са внесени {2}; разделете „{3}“ на файлове "
            "с най-много {1} въпроса и внесете всеки в своя папка"},
    Wording{C::kImportTitleLine, "title: {1}", "заглавие: „{1}“"},
    Wording{C::kImportPhraseOn, "phrase mode: on (every question is a sentence with a gap)",
            "режим на фраза: включен (всеки въпрос е изречение с празно място)"},
    Wording{C::kImportPhraseOff, "phrase mode: off (not every question is a sentence with a gap)",
            "режим на фраза: изключен (не всеки въпрос е изречение с празно място)"},
    Wording{C::kImportGuessingOn, "guessing check: on (question 1 is asked twice)",
            "проверка за налучкване: включена (въпрос 1 се задава два пъти)"},
    Wording{C::kImportGuessingOff,
            "guessing check: off ({1} {1|question leaves|questions leave} no room for the copy of question 1)",
            "проверка за налучкване: изключена ({1} {1|въпрос не оставя|въпроса не оставят} място за копието на "
            "въпрос 1)"},
    Wording{C::kImportReviewSwitches, "explanations in the review: on; paging in the review: on",
            "обяснения в прегледа: включени; прелистване в прегледа: включено"},
    Wording{C::kImportWrote, "wrote {1}; change the switches in its settings rows if needed",
            "записан е „{1}“; ако трябва, променете превключвателите в редовете с настройки"},
    Wording{C::kImportEditorSummary, "Imported {1} of {2} {2|question|questions}.",
            "{1|Внесен е|Внесени са} {1} от {2} {2|въпрос|въпроса}."},
    // A file that cannot be read at all.
    Wording{C::kImportFileMissing, "the file does not exist or cannot be read",
            "файлът не съществува или не може да се прочете"},
    Wording{C::kImportFileIsFolder, "is a folder; give the question file (.gift or .txt) to import",
            "това е папка; дайте файла с въпросите („.gift“ или „.txt“), който да се внесе"},
    Wording{C::kImportFileNotRegular, "is not a file but a device or a pipe (or a link to one); give the question file",
            "това не е файл, а устройство или канал (или връзка към такъв); дайте файла с въпросите"},
    Wording{C::kImportTitleOptionNotUtf8,
            "no bank written: --title \"{1}\": not UTF-8 text; give the title in UTF-8 (the command window may use "
            "another encoding)",
            "тестът не е записан: --title „{1}“ не е текст в UTF-8; дайте заглавието в UTF-8 (командният прозорец "
            "може да използва друго кодиране)"},
    Wording{C::kImportTitleFileNameNotUtf8,
            "no bank written: {1}: the file's name, the test's title \"{2}\", is not UTF-8 text (it may be in "
            "Windows-1251); rename the file, or give the title with --title",
            "тестът не е записан: {1}: името на файла, заглавието на теста „{2}“, не е текст в UTF-8 (може да е в "
            "Windows-1251); преименувайте файла или дайте заглавието с --title"},
    Wording{C::kImportFileTooLarge,
            "the file is {1} MB, and a question file may be at most {2} MB; a whole test with its pictures takes a "
            "few MB: split the file",
            "файлът е {1} МБ, а файл с въпроси може да е най-много {2} МБ; цял тест с чертежите си заема няколко "
            "МБ: разделете файла"},
    Wording{
        C::kImportFileIsDocument,
        "the file is a document of the kind {1}, not a text file; save the questions as plain text with the UTF-8 "
        "encoding",
        "файлът е документ от вида „{1}“, а не текстов файл; запишете въпросите като обикновен текст с кодиране UTF-8"},
    Wording{
        C::kImportXmlFileIsDocument,
        "the file is a document of the kind {1}, not a text file; export the questions from Moodle's question bank as "
        "\"Moodle XML "
        "format\"",
        "файлът е документ от вида „{1}“, а не текстов файл; изнесете въпросите от банката с въпроси на Moodle като "
        "„Moodle XML format“"},
    Wording{C::kImportFileIsUtf16,
            "the file is saved as {1} text; save it with the UTF-8 encoding (in Notepad: Save as, Encoding: UTF-8)",
            "файлът е записан като текст „{1}“; запишете го с кодиране UTF-8 (в Бележника: „Запиши като“, "
            "„Кодиране: UTF-8“)"},
    Wording{C::kImportFileHasNul,
            "a NUL character (a zero byte), which a question file may not hold; the file may be damaged",
            "нулев знак (байт 0), какъвто файл с въпроси не може да съдържа; файлът може да е повреден"},
    Wording{C::kImportFileNotUtf8Cp1251,
            "not UTF-8 text; save the file with the UTF-8 encoding (it may have been saved as Windows-1251)",
            "текстът не е в UTF-8; запишете файла с кодиране UTF-8 (може да е записан като Windows-1251)"},
    Wording{C::kImportFileNotUtf8,
            "not UTF-8 text; save the file with the UTF-8 encoding (it may have been saved in an 8-bit code page "
            "such as Windows-1252)",
            "текстът не е в UTF-8; запишете файла с кодиране UTF-8 (може да е записан в 8-битова кодова таблица, "
            "например Windows-1252)"},
    Wording{C::kImportXmlDoctype,
            "the file declares a document type (<!DOCTYPE ...>), which Moodle never writes and which is not read; "
            "export the questions from Moodle again as \"Moodle XML format\", or delete the declaration",
            "файлът обявява вид на документа („<!DOCTYPE ...>“), какъвто Moodle не пише и който не се чете; "
            "изнесете въпросите от Moodle отново като „Moodle XML format“ или изтрийте обявяването"},
    Wording{C::kImportXmlNotQuiz,
            "not a Moodle XML question file: it begins with <{1}>, not <quiz>; export the questions from Moodle as "
            "\"Moodle XML format\"",
            "това не е файл с въпроси Moodle XML: започва с „<{1}>“, а не с „<quiz>“; изнесете въпросите от Moodle "
            "като „Moodle XML format“"},
    Wording{C::kImportXmlInvalid,
            "not valid XML (the XML reader says \"{1}\"); the file may be cut short or damaged: export the questions "
            "from Moodle's question bank as \"Moodle XML format\" again",
            "това не е правилен XML (програмата за четене казва „{1}“); файлът може да е непълен или повреден: "
            "изнесете въпросите от банката с въпроси на Moodle отново като „Moodle XML format“"},
    Wording{C::kImportMoreNotShown, "... and {1} more {1|warning|warnings} not shown",
            "... и още {1} {1|предупреждение|предупреждения}, които не са показани"},
};

// Builds the prefix from independent parts: the file with its line, the question, and what was
// left out. A part with nothing to say adds nothing, and each part that is added ends in a colon
// and a blank, so the parts and the sentence after them can be joined without a separator. A
// finding without a file and a question, which is not an error, gives an empty string, and its
// sentence then stands alone.
std::string Place(const ImportFinding& found, Language language) {
  // The choice here is Bulgarian or everything else, so another value of Language would get the
  // English prefix. RenderFinding makes its own choice of sentence from the same value, so a
  // language added to the table needs its prefixes added here as well, or one line would mix two
  // languages.
  const bool bulgarian = language == Language::kBulgarian;
  const FindingPlace& place = found.finding.place;
  std::string said;
  if (!place.file.empty()) {
    said += place.file + (place.line > 0 ? ":" + std::to_string(place.line) : "") + ": ";
  }
  // The name is put in as it stands, with no escaping of quotation marks inside it, so the prefix
  // is meant for reading and cannot be reliably taken apart again. The quotation marks around it
  // follow the language: „…“ in Bulgarian, as in the table's sentences, and straight ones in
  // English.
  if (!found.question.empty()) {
    said += bulgarian ? "въпрос „" + found.question + "“: " : "question \"" + found.question + "\": ";
  }
  // An error leaves out what it is about: the question, or its picture; a
  // fault of the file as a whole (kQuestions) stops the import.
  const bool left_out = found.finding.severity == Severity::kError && place.field != Field::kQuestions;
  // This case must come before the general one, since an error about the picture also satisfies
  // left_out and would otherwise be announced as a skipped question, although only its picture is
  // gone. An error on kPicture takes this branch, an error on kQuestions takes neither, an error
  // on another field takes the next one, and a warning or a note adds nothing whatever its field
  // is.
  if (left_out && place.field == Field::kPicture) {
    // Sentences such as kImportPictureTooLarge and kImportPictureUnreadable are worded to read on
    // from this prefix: the English "it" and the Bulgarian "той" and "го" refer back to the
    // picture named here, so a change of noun must keep the gender. Sentences that say "is left
    // out" themselves, such as kImportPictureNoFile, would say it twice if they were raised as an
    // error on kPicture.
    said += bulgarian ? "чертежът на въпроса е изпуснат: " : "the question's picture is left out: ";
  } else if (left_out) {
    said += bulgarian ? "пропуснат: " : "skipped: ";
  }
  return said;
}

}  // namespace

// The span looks at an array with static storage, so it stays valid for the whole run and the
// caller owns nothing. The array's length is deduced from its entries, so a new Wording needs no
// count changed. Both sentences of an entry number the same values, so a change to what {2} holds
// must be made in both. One of them may leave a value out, as the Bulgarian of
// kImportAltTextLeftOut does. A literal opening brace is written {{ in the table, while a closing
// one stands single.
std::span<const Wording> ImportWordings() { return kWordings; }

// Gives the sentence alone, so whoever calls it directly must name the question elsewhere:
// kImportOptionCount has no subject in English and reads "has 9 options; a question needs 2 to 6"
// for the values 9, 2 and 6. With 1 as the first value, {1|option|options} picks the singular.
// ImportLines depends on the missing place when it joins a note to a line.
std::string ImportWords(const Finding& finding, Language language) {
  // This is the one table handed to RenderFinding here, so a finding code that an import can raise
  // needs its entry in kWordings; adding the code to the enum alone gives it no words.
  return RenderFinding(finding, language, kWordings);
}

// Makes a complete line from one finding, without a line break at its end, which is left to the
// caller. It treats a note like any other finding and gives it a place of its own; joining notes
// is the work of ImportLines, so a caller that loops over this method shows notes on separate
// lines.
std::string ImportLine(const ImportFinding& finding, Language language) {
  return Place(finding, language) + ImportWords(finding.finding, language);
}

// Walks the findings once and keeps their order. An error, a note and a warning give two lines,
// the note ending the first, so the number of lines is not the number of findings and must not be
// used to count skipped questions; ImportedQuestions holds what such a count needs. No findings
// give no lines.
std::vector<std::string> ImportLines(std::span<const ImportFinding> findings, Language language) {
  std::vector<std::string> lines;
  // A note is tied to its finding by position alone; nothing here compares files, lines or
  // questions. Sorting or filtering the findings before this loop can therefore move a note onto
  // the line of another question, so a note has to travel together with the finding it follows.
  for (const ImportFinding& found : findings) {
    // The test for an empty result guards back(), which has no defined behaviour on an empty
    // vector. A note that comes first thus falls to the other branch and opens a line with its own
    // place, and a second note after it is joined to that line.
    if (found.finding.severity == Severity::kNote && !lines.empty()) {
      // The note's own file, line and question are dropped, since the line already begins with
      // those of its finding. Several notes in a row pile up on the same line:
      // kImportNoRightAnswer followed by kImportHintNewAnswer reads "no answer is marked right;
      // mark the one right answer; the ~ in ..." and a further note would follow after another
      // semicolon. The sentences contain semicolons themselves, so a joined line cannot be split
      // back into its findings.
      lines.back() += "; " + ImportWords(found.finding, language);
    } else {
      // Errors and warnings come here whatever stands before them, even when they concern the same
      // question as the previous line, so each of them repeats the full place. The line pushed
      // here becomes the one that following notes are added to, until the next error or warning
      // opens another.
      lines.push_back(ImportLine(found, language));
    }
  }
  return lines;
}

}  // namespace marvolin
