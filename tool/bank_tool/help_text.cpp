// The text of --help in both languages: the same commands, options and
// names, the rest in the reader's words.
#include <string_view>

#include "text/language.h"
#include "tool/bank_tool/tool_words.h"

namespace marvolin {
namespace {

// A raw literal, printed exactly as typed: line breaks and indents are the layout the reader sees,
// and \\server\share\7a keeps its backslashes, where a plain literal would turn \7 into a control
// character. The text ends at the first closing parenthesis followed directly by a double quote,
// so no sentence in it may hold that pair. Limits here are typed by hand: the 28 questions of the
// guessing check stand for kMaxWithGuessing in import_command.cpp, which is worked out from
// kMaxRunQuestions, so a change there has to be carried into both texts.
constexpr std::string_view kEnglish = R"(marvolin-bank: makes and checks the question bank of a Marvolin test.

A bank folder holds bank.json (the questions and the settings) and the
pictures. A test's programs are made from one bank folder or question file.

  marvolin-bank make QUESTIONS --name NAME [--debian] [--windows] [--output FOLDER]
                     [--title TITLE] [--version VERSION] [--maintainer "NAME <E-MAIL>"]
                     [--results FOLDER]
      Makes the programs the pupils get, in a second and with no compiler:
      with --debian the Debian package marvolin-NAME_VERSION_amd64.deb (for
      Debian 12 or later; made on Debian, by its dpkg-deb), with --windows marvolin-NAME.exe, which runs as it
      is from a USB stick or a network share, and marvolin-NAME-setup.exe,
      which installs it for every user. Without either, the one for this
      computer's system. QUESTIONS is a bank folder or a GIFT (.gift), Aiken
      (.txt) or Moodle XML (.xml) file, checked as `check` checks a folder.
      NAME: lower-case Latin letters, digits and + - . (e.g. geometria);
      tests with different names install side by side. The version is the
      tool's followed by the date and time of the newest change to the
      questions (or SOURCE_DATE_EPOCH), so that the same questions give the
      same files, byte for byte, and changed ones a newer version; --version
      sets another. --title is a question file's title; a bank folder's is
      its 4th settings row. The files go to FOLDER (default: this folder).
      --results FOLDER: each pupil's result is written into FOLDER as a file
      of its own (a share such as \\server\share\7a, a drive such as
      D:\Results, /srv/results, or a folder relative to the one the test's
      program is started from, e.g. results on the USB stick that carries
      it); a bank folder's "results_folder" gives one too. Without it the
      test writes nothing. The results are signed with a key made from your
      results secret (see secret) and the test's name, so that the same test
      made twice gives the same files.

  marvolin-bank secret [--export FILE | --import FILE [--replace]]
      Your results secret, which the first make with --results makes and
      keeps in your profile: without it results read as not checked. Shows
      where it is; --export writes it into a new FILE, to be carried to
      another computer, where --import FILE keeps it. --import does not take
      the place of another secret without --replace, and then results of
      tests made with that other secret read as not checked.

  marvolin-bank import-gift FILE.gift FOLDER [--title TITLE] [--replace]
      Makes a bank folder from questions in Moodle's GIFT format: multiple
      choice with one right answer (2 to 5 options), true/false, and
      sentences with a gap. Other questions are skipped, each with a warning
      that names its line. Pictures written into a question as
      <img src="data:image/jpeg;base64,..."> go to FOLDER/images.

  marvolin-bank import-aiken FILE.txt FOLDER [--title TITLE] [--replace]
      The same for the Aiken format: a question line, the options
      "A. text" or "A) text", then "ANSWER: B".

  marvolin-bank import-moodle-xml FILE.xml FOLDER [--title TITLE] [--replace]
      The same for Moodle XML, the format Moodle exports a question bank in
      by default: multiple choice with one right answer and true/false, with
      their pictures (the <file> elements the question text shows).

      The title is TITLE, or else the file's first category ($CATEGORY)
      or question name, or else the file's name. Phrase mode is switched on
      when every question is a sentence with a gap, the guessing check when
      the test has at most 28 questions; explanations and paging in the
      review are on.
      FOLDER must be new or empty; a folder that holds a bank is replaced
      only with --replace, and then in one step: the old bank, pictures and
      all, stays until the new one has passed the build's checks.

  marvolin-bank export-gift FOLDER FILE.gift
      Writes the bank as a GIFT file, for Moodle or another platform, with
      its pictures; importing that file gives back the same questions.

  marvolin-bank export-moodle-xml FOLDER FILE.xml
      The same as Moodle XML, which Moodle imports with the pictures.

  marvolin-bank check FOLDER|QUESTIONS
      Checks a bank folder as the build does, with the same messages,
      without building the program. A GIFT, Aiken or Moodle XML file is
      read as the import reads it and the test it makes checked the same
      way, at the file's lines; nothing is written.

  marvolin-bank results [FOLDER|FILE...] [--csv OUT] [--codes LIST [--program PROGRAM]]
                        [--test NAME] [--grades P3,P4,P5,P6]
      Reads the pupils' result files (*.marvolin-result) of tests made with
      --results: the files each FOLDER holds itself, and each FILE. Prints a
      table per test, a row per attempt (name, class, score, grade, guessing
      check, time, computer, and whether the file is checked, altered or
      not checked, of another test or version, or a second attempt), and a
      table of its questions (share right, how many chose each option, how
      well it tells strong pupils from weak ones). The grade is
      2 + 4 x right/questions, rounded half up; --grades 50,65,80,90 gives
      3, 4, 5 and 6 from those percents instead. --test NAME marks the other
      tests' files. --csv writes both tables into OUT, which Excel and
      LibreOffice open as it is; it replaces only a table it wrote before.
      --codes LIST adds the result codes pupils copied from their screen
      when no folder could be reached, "name;class;CODE" a line; a code is
      read by its test's questions, so give the test's program (the .exe,
      or /usr/bin/marvolin-NAME) with --program, or one pupil's file of the
      test. A mistyped code is named with its line and its wrong group.
      Nothing is sent anywhere. docs/results.md tells more.

  marvolin-bank --help
      Shows this text.

  marvolin-bank --version
      Shows the tool's version, which is the version of the programs it makes.

Exit code: 0 when done, 1 when the file or the bank has faults (the
messages say which and where), 2 when the command line is wrong.

The messages are in Bulgarian where the system's language is Bulgarian
(LC_ALL, LC_MESSAGES or LANG starting with "bg"; on Windows the display
language), else in English; MARVOLIN_LANGUAGE=en or MARVOLIN_LANGUAGE=bg
chooses one.
docs/bank-format.md and docs/gift-import.md tell more.
)";

// Commands, options and file endings stay in Latin letters because the user types them as they
// stand; only placeholders are translated, so FOLDER reads ПАПКА and NAME reads ИМЕ. Nothing
// compares this text with the English one, so a new option or a changed rule has to be written in
// both by hand. The pages it names are the .bg.md ones, such as docs/results.bg.md. The size of
// this view counts bytes and not letters, so it is no measure of column width; lines are wrapped
// by hand.
constexpr std::string_view kBulgarian = R"(marvolin-bank: прави и проверява въпросите на тест на Марволин.

Папката на теста съдържа bank.json (въпросите и настройките) и
чертежите. Програмите на теста се правят от една папка на тест или от
един файл с въпроси.

  marvolin-bank make ВЪПРОСИ --name ИМЕ [--debian] [--windows] [--output ПАПКА]
                     [--title ЗАГЛАВИЕ] [--version ВЕРСИЯ] [--maintainer "ИМЕ <E-MAIL>"]
                     [--results ПАПКА]
      Прави програмите, които получават учениците, за секунда и без
      компилатор: с --debian пакета за Debian marvolin-ИМЕ_ВЕРСИЯ_amd64.deb
      (за Debian 12 или по-нов; прави се на Debian, с неговата dpkg-deb), с
      --windows marvolin-ИМЕ.exe, която работи направо от флашка или от
      мрежова папка, и marvolin-ИМЕ-setup.exe, която я инсталира за всички
      потребители. Без двете се прави програмата за системата на този
      компютър. ВЪПРОСИ е папка на тест или файл GIFT (.gift), Aiken (.txt)
      или Moodle XML (.xml), проверен така, както check проверява папка.
      ИМЕ: малки латински букви, цифри и + - . (например „geometria“);
      тестове с различни имена се инсталират един до друг. Версията е тази
      на инструмента, следвана от датата и часа на последната промяна на
      въпросите (или SOURCE_DATE_EPOCH), така че едни и същи въпроси дават
      същите файлове байт по байт, а променените - по-нова версия;
      --version дава друга. --title е заглавието на файл с въпроси;
      заглавието на папка на тест е 4-ият ѝ ред с настройки. Файловете
      отиват в ПАПКА (без --output: в тази папка).
      --results ПАПКА: резултатът на всеки ученик се записва в ПАПКА като
      отделен файл (обща папка като \\server\share\7a, устройство като
      D:\Results, /srv/results или папка спрямо тази, от която се стартира
      програмата на теста, например „results“ на флашката, която я носи);
      "results_folder" в папката на теста също дава такава. Без нея тестът
      не записва нищо. Резултатите се подписват с ключ, направен от тайния
      ви ключ за резултатите (вижте secret) и името на теста, така че един
      и същ тест, направен два пъти, дава същите файлове.

  marvolin-bank secret [--export ФАЙЛ | --import ФАЙЛ [--replace]]
      Тайният ви ключ за резултатите, който първото make с --results прави
      и пази в профила ви: без него резултатите се четат като непроверени.
      Казва къде е; --export го записва в нов ФАЙЛ, за да бъде пренесен на
      друг компютър, където --import ФАЙЛ го запазва. --import не заема
      мястото на друг ключ без --replace, а тогава резултатите от тестовете,
      направени с другия ключ, се четат като непроверени.

  marvolin-bank import-gift ФАЙЛ.gift ПАПКА [--title ЗАГЛАВИЕ] [--replace]
      Прави папка на тест от въпроси във формата GIFT на Moodle: с избор
      на един верен отговор (от 2 до 5), вярно/невярно и изречения с
      празно място. Другите въпроси се пропускат, всеки с предупреждение,
      което казва реда му. Чертежите, записани във въпрос като
      <img src="data:image/jpeg;base64,...">, отиват в ПАПКА/images.

  marvolin-bank import-aiken ФАЙЛ.txt ПАПКА [--title ЗАГЛАВИЕ] [--replace]
      Същото за формата Aiken: ред с въпроса, отговорите
      "A. текст" или "A) текст", после "ANSWER: B".

  marvolin-bank import-moodle-xml ФАЙЛ.xml ПАПКА [--title ЗАГЛАВИЕ] [--replace]
      Същото за Moodle XML, формата, в който Moodle изнася банка с въпроси
      по подразбиране: с избор на един верен отговор и вярно/невярно, с
      чертежите им (елементите <file>, които текстът на въпроса показва).

      Заглавието е ЗАГЛАВИЕ, иначе първата категория на файла ($CATEGORY)
      или името на въпрос, иначе името на файла. Режимът на фраза се
      включва, когато всеки въпрос е изречение с празно място, проверката
      за налучкване - когато тестът има най-много 28 въпроса; обясненията
      и прелистването в прегледа са включени.
      ПАПКА трябва да е нова или празна; папка с тест се заменя само с
      --replace и тогава на една стъпка: старият тест с всичките му
      чертежи остава, докато новият не мине проверките.

  marvolin-bank export-gift ПАПКА ФАЙЛ.gift
      Записва теста като файл GIFT, за Moodle или друга платформа, с
      чертежите му; внасянето на този файл връща същите въпроси.

  marvolin-bank export-moodle-xml ПАПКА ФАЙЛ.xml
      Същото като Moodle XML, който Moodle внася с чертежите.

  marvolin-bank check ПАПКА|ВЪПРОСИ
      Проверява папка на тест така, както я проверява make, със същите
      съобщения, без да прави програма. Файл GIFT, Aiken или Moodle XML се
      чете така, както го чете внасянето, и тестът от него се проверява
      по същия начин, при редовете на файла; нищо не се записва.

  marvolin-bank results [ПАПКА|ФАЙЛ...] [--csv ИЗХОД] [--codes СПИСЪК [--program ПРОГРАМА]]
                        [--test ИМЕ] [--grades P3,P4,P5,P6]
      Чете файловете с резултатите на учениците (*.marvolin-result) от
      тестове, направени с --results: файловете във всяка ПАПКА и всеки
      ФАЙЛ. Показва таблица за всеки тест, с ред за всеки опит (име, клас,
      резултат, оценка, проверка за налучкване, време, компютър и дали
      файлът е проверен, променен или непроверен, от друг тест или друго
      издание, или втори опит), и таблица на въпросите му (дял верни
      отговори, колко са избрали всеки отговор, колко добре въпросът
      отличава силните ученици от слабите). Оценката е
      2 + 4 x верни/въпроси, закръглена нагоре от половината; с
      --grades 50,65,80,90 оценките 3, 4, 5 и 6 се дават от тези проценти.
      --test ИМЕ отбелязва файловете на другите тестове. --csv записва
      двете таблици в ИЗХОД, който Excel и LibreOffice отварят направо;
      заменя само таблица, която самият той е записал. --codes СПИСЪК
      добавя кодовете на резултатите, които учениците са преписали от
      екрана, когато папката не е била достъпна, по един ред
      "име;клас;КОД"; кодът се чете по въпросите на своя тест, затова
      дайте програмата на теста (.exe или /usr/bin/marvolin-ИМЕ) с
      --program или файл на един ученик от теста. Сгрешен код се посочва с
      реда си и сгрешената група. Нищо не се изпраща никъде. Повече казва
      docs/results.bg.md.

  marvolin-bank --help
      Показва този текст.

  marvolin-bank --version
      Показва версията на инструмента, която е и версията на програмите,
      които прави.

Код на изхода: 0, когато е готово, 1, когато файлът или тестът има грешки
(съобщенията казват кои и къде), 2, когато командният ред е грешен.

Съобщенията са на български, когато езикът на системата е български
(LC_ALL, LC_MESSAGES или LANG започва с "bg"; в Windows - езикът на
интерфейса), иначе на английски; MARVOLIN_LANGUAGE=en или
MARVOLIN_LANGUAGE=bg избира един от тях. Повече казват
docs/bank-format.bg.md и docs/gift-import.bg.md.
)";

}  // namespace

// Bulgarian is the one language tested for, so another value of Language gets the English text.
// The bare kBulgarian and kEnglish are the two texts of this file, while Language::kBulgarian is
// the enumerator. The result is a view of a literal that lives as long as the program: the caller
// may keep it and frees nothing. Both texts start without a blank line and end with a line break,
// so the caller needs to add neither.
std::string_view HelpText(Language language) { return language == Language::kBulgarian ? kBulgarian : kEnglish; }

}  // namespace marvolin
