// The words of the tool's own codes. A path a sentence quotes stands in „…“
// in the Bulgarian; a path that leads a line ("FILE: ...") stands as it is.
#include "tool/bank_tool/tool_words.h"

#include <algorithm>
#include <array>

#include "tool/bank_tool/results_make_words.h"

namespace marvolin {
namespace {

using C = FindingCode;

// A macro and not a constant, because the compiler joins only adjacent string literals: "{1}: the
// icon is missing" AGAIN_EN becomes the single literal "{1}: the icon is missing; install the
// teachers' tools again". A const char* could not be joined this way inside the table. The text
// brings its own semicolon and blank, so a row that uses it must end its own part without
// punctuation. The kPrebuilt rows share it.
#define AGAIN_EN "; install the teachers' tools again"
// A row that ends its English in AGAIN_EN ends its Bulgarian in this one, so both languages give
// the same advice. In kPrebuiltDamaged it follows a closing bracket: the Bulgarian puts the reason
// {2} in brackets and quotes, while the English sets it after a colon.
#define AGAIN_BG "; инсталирайте отново инструментите за учители"

// Each row holds a code, its English and its Bulgarian. {1} and {2} stand for the finding's values
// by position, and {1|fault|faults} picks a form by the number in value 1: kBankFaultsNoTest says
// "1 fault" and "until it is fixed", but "3 faults" and "until they are fixed". Both languages
// draw on the same values, so renumbering a placeholder in one means doing so in the other and
// wherever the finding is made. std::array takes its length from the rows, so a new row needs no
// count, but it must spell out Wording for that deduction to work.
constexpr std::array kWordings = {
    // The command line.
    Wording{C::kUsageSeeHelp, "See marvolin-bank --help.", "Вижте marvolin-bank --help."},
    Wording{C::kUsageNeedsValue, "{1} needs a value after it", "след {1} трябва да има стойност"},
    Wording{C::kUsageNeedsFile, "{1} needs a file after it", "след {1} трябва да има файл"},
    Wording{C::kUsageUnknownOption, "unknown option {1}", "непознат параметър {1}"},
    Wording{C::kUsageUnknownCommand, "unknown command {1}", "непозната команда „{1}“"},
    Wording{C::kUsageImportPlaces, "give the question file and the bank folder to write",
            "посочете файла с въпросите и папката на теста, която да се запише"},
    Wording{C::kUsageMakePlace, "give one bank folder or question file to make the test of",
            "посочете една папка на тест или един файл с въпроси, от които да се направи тестът"},
    Wording{C::kUsageMakeName, "give the test a name with --name, e.g. --name geometria",
            "дайте име на теста с --name, например --name „geometria“"},
    Wording{C::kUsageSecretTakesNo, "secret takes no {1}", "secret не приема „{1}“"},
    Wording{C::kUsageSecretBoth, "give --export or --import, not both", "дайте --export или --import, не и двете"},
    Wording{C::kUsageReplaceWithImport, "--replace goes with --import", "--replace се дава заедно с --import"},
    Wording{C::kUsageExportPlaces, "give the bank folder and the {1} file to write",
            "посочете папката на теста и файла {1}, който да се запише"},
    Wording{C::kUsageGradesBad, "--grades needs the least percent for 3, 4, 5 and 6, e.g. --grades 50,65,80,90",
            "след --grades трябва да има най-малкият процент за 3, 4, 5 и 6, например --grades 50,65,80,90"},
    Wording{C::kUsageResultsPlaces, "give the folders or files of the results to read",
            "посочете папките или файловете с резултатите, които да се прочетат"},
    Wording{C::kUsageProgramWithCodes, "--program goes with --codes", "--program се дава заедно с --codes"},
    Wording{C::kUsageCheckPlace, "give the bank folder to check", "посочете папката на теста, която да се провери"},
    // check's and make's verdicts.
    Wording{C::kBankFine, "{1}: the bank is fine: {2} {2|question|questions}",
            "{1}: тестът е наред: {2} {2|въпрос|въпроса}"},
    Wording{C::kBankFaultsNoProgram,
            "{1} {1|fault|faults} in the bank in {2}; no program is built until {1|it is|they are} fixed",
            "{1} {1|грешка|грешки} в теста в „{2}“; програма не се прави, докато {1|грешката не бъде поправена|"
            "грешките не бъдат поправени}"},
    Wording{C::kBankFaultsNoTest,
            "{1} {1|fault|faults} in the bank in {2}; no test is made until {1|it is|they are} fixed",
            "{1} {1|грешка|грешки} в теста в „{2}“; тестът не се прави, докато {1|грешката не бъде поправена|"
            "грешките не бъдат поправени}"},
    Wording{C::kToolFailure, "unexpected failure: {1}", "неочаквана повреда: „{1}“"},
    Wording{C::kToolFailureUnknown, "unexpected failure", "неочаквана повреда"},
    Wording{C::kPressEnter, "Press Enter to close this window.", "Натиснете Enter, за да затворите прозореца."},
    // What the disk says.
    Wording{C::kDiskFull, "the disk is full; make room on it, or choose a folder on another disk, and try again",
            "дискът е пълен; освободете място на него или изберете папка на друг диск и опитайте отново"},
    Wording{C::kDiskReadOnly,
            "the disk is read-only (a USB stick or SD card may have a lock switch); unlock it or choose another folder",
            "дискът е само за четене (флашката или SD картата може да има ключе за заключване); отключете го или "
            "изберете друга папка"},
    Wording{C::kDiskNoPermission, "you may not write there; choose a folder of your own",
            "нямате право да записвате там; изберете своя папка"},
    Wording{C::kDiskPathMissing,
            "a folder on the way is missing or was moved while the tool wrote (a USB stick taken out?); check the name "
            "and try again",
            "папка по пътя липсва или е преместена, докато инструментът е записвал (извадена флашка?); проверете "
            "името и опитайте отново"},
    Wording{C::kDiskNameTaken,
            "a file or folder of that name is in the way (perhaps made by another program at the same time); move it "
            "away and try again",
            "на пътя стои файл или папка с това име (може би направен от друга програма в същото време); преместете "
            "го и опитайте отново"},
    Wording{C::kDiskNameTooLong,
            "the name is too long for the disk; choose a shorter folder name or a folder nearer "
            "the top",
            "името е твърде дълго за диска; изберете по-кратко име на папка или папка по-близо до началото"},
    Wording{C::kDiskLinkLoop, "the name leads through links that point at each other; choose a folder of your own",
            "името води през връзки, които сочат една към друга; изберете своя папка"},
    Wording{C::kDiskFailing, "the disk could not be written (it may be failing or was taken out); try another disk",
            "дискът не може да бъде записан (може да е повреден или изваден); опитайте с друг диск"},
    Wording{C::kDiskFileInUse, "another program is using the file; close it there and try again",
            "друга програма използва файла; затворете го там и опитайте отново"},
    Wording{C::kDiskOther,
            "the disk refused the change (system error {1}); try again, or choose a folder on another "
            "disk",
            "дискът отказа промяната (системна грешка {1}); опитайте отново или изберете папка на друг диск"},
    // The bank folder an import or a save writes.
    Wording{C::kFolderIsFile, "{1}: exists and is not a folder; give the name of a new folder",
            "{1}: съществува и не е папка; дайте името на нова папка"},
    Wording{C::kFolderHoldsBank,
            "{1}: holds a bank already (bank.json); add --replace to replace it (its pictures go with it), or give a "
            "new folder",
            "{1}: вече съдържа тест (bank.json); добавете --replace, за да го замените (чертежите му се махат с "
            "него), или дайте нова папка"},
    Wording{C::kFolderHoldsOtherFiles,
            "{1}: the folder holds other files and no bank.json; give a new or empty folder, or a bank folder to "
            "replace",
            "{1}: папката съдържа други файлове и няма bank.json; дайте нова или празна папка или папка на тест, "
            "който да бъде заменен"},
    Wording{C::kBankNotWrittenChecks, "no bank written: the imported bank does not pass the build's checks",
            "тестът не е записан: внесеният тест не минава проверките"},
    Wording{C::kBankCannotBeWritten, "{1}: the bank cannot be written: {2}", "{1}: тестът не може да се запише: {2}"},
    Wording{C::kLockIsLink,
            "{1}: the bank tool's lock file is a link here, which it does not follow; remove the link and try again",
            "{1}: файлът за заключване на инструмента е връзка, която той не следва; премахнете връзката и опитайте "
            "отново"},
    Wording{C::kLockIsFolder, "{1}: a folder stands where the bank tool keeps its lock file; remove it and try again",
            "{1}: на мястото на файла за заключване на инструмента има папка; премахнете я и опитайте отново"},
    Wording{C::kLockNotOpened,
            "{1}: the bank tool's lock file may not be opened (it is read-only, or another user's); remove it and try "
            "again",
            "{1}: файлът за заключване на инструмента не може да се отвори (само за четене е или е на друг "
            "потребител); премахнете го и опитайте отново"},
    Wording{C::kLockNotMade, "{1}: the bank tool's lock file cannot be made: {2}",
            "{1}: файлът за заключване на инструмента не може да се направи: {2}"},
    Wording{C::kLockBusy,
            "{1}: another marvolin-bank is writing a bank into this folder; wait until it has finished, then try again",
            "{1}: друг marvolin-bank записва тест в тази папка; изчакайте го да свърши и опитайте отново"},
    // export.
    Wording{C::kExportTargetDanglingLink,
            "{1}: is a link to a file that does not exist; give the name of the file to write, or mend the link",
            "{1}: е връзка към файл, който не съществува; дайте името на файла, който да се запише, или поправете "
            "връзката"},
    Wording{C::kExportTargetReadOnly,
            "{1}: the file is read-only; give another name, or clear its read-only mark first if it may be replaced",
            "{1}: файлът е само за четене; дайте друго име или, ако може да бъде заменен, първо махнете отметката "
            "„само за четене“"},
    Wording{C::kExportTargetHardLinks,
            "{1}: the file has other names on the disk (hard links), which would keep the old questions; give another "
            "name",
            "{1}: файлът има и други имена на диска (твърди връзки), които биха запазили старите въпроси; дайте "
            "друго име"},
    Wording{C::kExportTargetFolder, "{1}: is a folder; give the name of the file to write, such as {2}",
            "{1}: това е папка; дайте името на файла, който да се запише, например „{2}“"},
    Wording{C::kExportTargetInBank,
            "{1}: is a file of the bank in {2} itself; give the exported file another name, such as {3}",
            "{1}: това е файл от самия тест в „{2}“; дайте на изнесения файл друго име, например „{3}“"},
    Wording{C::kExportNothingFaults, "nothing exported; fix the bank first",
            "нищо не е изнесено; първо поправете теста"},
    Wording{C::kExportNotWritten, "{1}: cannot be written: {2}", "{1}: не може да се запише: {2}"},
    Wording{C::kExported, "exported {1} {1|question|questions} to {2}",
            "{1|изнесен е|изнесени са} {1} {1|въпрос|въпроса} в „{2}“"},
    Wording{C::kExportHeader, "{1} {1|question|questions}, written by marvolin-bank export-{2}",
            "{1} {1|въпрос, записан|въпроса, записани} от marvolin-bank export-{2}"},
    // make.
    Wording{C::kSourceDateEpochBad, "SOURCE_DATE_EPOCH \"{1}\": give the seconds since 1970-01-01 00:00 UTC",
            "SOURCE_DATE_EPOCH „{1}“: дайте секундите от 1970-01-01 00:00 UTC"},
    Wording{C::kOutputIsFile,
            "--output {1}: is a file, not a folder; give the folder the test's files go to (it is made if it does not "
            "exist)",
            "--output {1}: това е файл, а не папка; дайте папката, в която да отидат файловете на теста (ще бъде "
            "направена, ако я няма)"},
    Wording{C::kOutputUnderFile,
            "--output {1}: {2} is a file, not a folder; give the folder the test's files go to (it is made if it does "
            "not exist)",
            "--output {1}: „{2}“ е файл, а не папка; дайте папката, в която да отидат файловете на теста (ще бъде "
            "направена, ако я няма)"},
    Wording{C::kOutputNotMade, "--output {1}: the folder cannot be made: {2}",
            "--output {1}: папката не може да се направи: {2}"},
    Wording{C::kDebianOnWindows,
            "--debian: the Debian package is made with Debian's dpkg-deb, which Windows does not have; make it on a "
            "Debian computer with the teachers' tools (marvolin-bank make ... --debian), or give --windows only",
            "--debian: пакетът за Debian се прави с dpkg-deb на Debian, каквато Windows няма; направете го на "
            "компютър с Debian и инструментите за учители (marvolin-bank make ... --debian) или дайте само "
            "--windows"},
    Wording{C::kNameBad,
            "--name \"{1}\": use 2 to 60 characters of lower-case Latin letters, digits and + - . starting with a "
            "letter or digit, e.g. geometria or algebra-7",
            "--name „{1}“: използвайте от 2 до 60 знака от малки латински букви, цифри и + - ., като първият е буква "
            "или цифра, например „geometria“ или „algebra-7“"},
    Wording{C::kVersionBad,
            "--version \"{1}\": start with a digit and use letters, digits and . + ~, e.g. 1.0 or "
            "2.1.3",
            "--version „{1}“: започнете с цифра и използвайте букви, цифри и . + ~, например 1.0 или 2.1.3"},
    Wording{C::kMaintainerBad,
            R"(--maintainer "{1}": give a name and an e-mail address, e.g. "Maria Ivanova <m.ivanova@school.bg>")",
            "--maintainer „{1}“: дайте име и адрес на електронна поща, например „Maria Ivanova "
            "<m.ivanova@school.bg>“"},
    Wording{C::kNoSuchQuestions, "{1}: no such folder or file", "{1}: няма такава папка или файл"},
    Wording{C::kTitleForFolder,
            "--title is for GIFT, Aiken and Moodle XML files; a bank folder's title is the 4th settings row of its "
            "bank.json",
            "--title е за файлове GIFT, Aiken и Moodle XML; заглавието на папка на тест е 4-ият ред с настройки в "
            "нейния bank.json"},
    Wording{C::kQuestionsKindUnknown,
            "{1}: give a bank folder, a GIFT file (.gift), an Aiken file (.txt) or a Moodle XML file (.xml)",
            "{1}: дайте папка на тест, файл GIFT (.gift), файл Aiken (.txt) или файл Moodle XML (.xml)"},
    Wording{C::kMakeImportFailed, "{1}: could not be made into a test (see the messages above); nothing was written",
            "{1}: от него не може да се направи тест (вижте съобщенията по-горе); нищо не е записано"},
    Wording{C::kPrebuiltMissing, "{1}: the prebuilt test program is missing" AGAIN_EN,
            "{1}: готовата програма за тестове липсва" AGAIN_BG},
    Wording{C::kPrebuiltDependsMissing, "{1}: the list of the program's libraries is missing" AGAIN_EN,
            "{1}: списъкът на библиотеките на програмата липсва" AGAIN_BG},
    Wording{C::kPrebuiltSetupMissing, "{1}: the prebuilt setup program is missing" AGAIN_EN,
            "{1}: готовата инсталираща програма липсва" AGAIN_BG},
    Wording{C::kPrebuiltIconMissing, "{1}: the icon is missing" AGAIN_EN, "{1}: иконата липсва" AGAIN_BG},
    Wording{C::kPrebuiltDamaged, "{1}: the prebuilt program cannot take the test: {2}" AGAIN_EN,
            "{1}: готовата програма не може да поеме теста („{2}“)" AGAIN_BG},
    Wording{C::kGzipFailed, "gzip did not compress the package's documents; is gzip installed?",
            "gzip не компресира документите на пакета; инсталиран ли е gzip?"},
    Wording{C::kPackageFilesNotWritten, "the package's files cannot be written in {1} (is the disk full?)",
            "файловете на пакета не могат да се запишат в „{1}“ (пълен ли е дискът?)"},
    Wording{C::kDpkgDebMissing, "dpkg-deb, which writes Debian packages, is not installed (package dpkg)",
            "dpkg-deb, която записва пакетите за Debian, не е инсталирана (пакет dpkg)"},
    Wording{C::kDpkgDebFailed, "dpkg-deb could not write the package: {1}", "dpkg-deb не можа да запише пакета: „{1}“"},
    Wording{C::kDpkgDebWroteNothing, "dpkg-deb wrote no package", "dpkg-deb не записа пакет"},
    Wording{C::kOutputReadOnly, "{1}: the folder may not be written to (it is read-only, or belongs to another user)",
            "{1}: в папката не може да се записва (само за четене е или е на друг потребител)"},
    Wording{C::kOutputDiskFull, "{1}: the disk is full", "{1}: дискът е пълен"},
    Wording{C::kOutputNotWritten, "{1}: the file cannot be written there", "{1}: файлът не може да се запише там"},
    Wording{C::kOutputInUse,
            "{1}: the file is in use, and stays as it was; close the program that has it open (the test, if it runs "
            "on this computer) and make the test again",
            "{1}: файлът се използва и остава какъвто е; затворете програмата, която го държи отворен (теста, ако "
            "работи на този компютър), и направете теста отново"},
    Wording{C::kWritten, "Written: {1}", "Записан е „{1}“"},
    Wording{C::kInstallWithApt, "Install it on each pupil's computer with: sudo apt install {1}",
            "Инсталирайте го на компютъра на всеки ученик с: sudo apt install {1}"},
};

#undef AGAIN_EN
#undef AGAIN_BG

// MARVOLIN_TOOL_CODES takes the name of another macro and applies it to each code name in its
// list. This one turns a name such as kDiskFull into FindingCode::kDiskFull followed by a comma,
// which makes the list fit between braces; the comma left after the last entry is allowed there.
// It is undefined right after its single use, so the name stays free.
#define MARVOLIN_TOOL_CODE(name) FindingCode::name,
// Built from the list macro and not from kWordings, so the two can differ: a code in this list
// without a row in the table still counts as one of the tool's, and ToolWords hands it on to
// ResultsMakeWords. Adding a name to the list therefore gives it no words, and adding a row to
// kWordings does not put its code here; a new code worded in this table needs both. The length
// follows from the list, so there is no count to keep in step.
constexpr std::array kCodes = {MARVOLIN_TOOL_CODES(MARVOLIN_TOOL_CODE)};
#undef MARVOLIN_TOOL_CODE

}  // namespace

// A view of the table, not a copy: kWordings has static storage, so the span stays valid for the
// whole run and may be kept. It covers the rows above and nothing else. Words that ToolWords
// fetches through ResultsMakeWords are not in it, so a search here for a code such as
// kSecretWrongSize finds nothing.
std::span<const Wording> ToolWordings() { return kWordings; }
// Also a view that stays valid for the whole run. To go through what the tool can say, start from
// these codes and ask ToolWords for each, rather than from ToolWordings, which lacks the codes
// worded elsewhere. The order is that of the list macro and need not match the rows of the table,
// so an index into one means nothing in the other.
std::span<const FindingCode> ToolCodes() { return kCodes; }

// Chooses who words the finding: a code with a row in kWordings is rendered from that table, and
// one without is passed to ResultsMakeWords with its values and place untouched. So kDiskFull is
// worded here, while kSecretWrongSize goes on. A forgotten row is therefore not noticed at this
// point; what the reader gets then is up to ResultsMakeWords. Were a code worded in both places,
// the row here would win.
std::string ToolWords(const Finding& finding, Language language) {
  // Compares codes only, so neither the order of the rows nor the language matters, and the search
  // stops at the first match. It has to come before the rendering, because RenderFinding is given
  // just this one table and would have no row for a code worded elsewhere.
  const bool own =
      std::any_of(kWordings.begin(), kWordings.end(), [&](const Wording& w) { return w.code == finding.code; });
  // The results folder's and the secret's codes stand with the tool's, worded
  // where make's results are.
  return own ? RenderFinding(finding, language, kWordings) : ResultsMakeWords(finding, language);
}

// For a sentence that has no finding behind it: wraps the code and its values in one and takes the
// same path as above. The values must come in the order the placeholders number them. For
// kExported that is the count and then the file, so 3 and a.gift read "exported 3 questions to
// a.gift". Left out, the list is empty, which suits rows without placeholders, such as kPressEnter
// or kDiskFull. It is taken by value so that it can be moved into the finding instead of being
// copied again.
std::string ToolWords(FindingCode code, Language language, std::vector<FindingValue> values) {
  // The severity and the empty place are filled in for MakeFinding and are no judgement of the
  // message: kWritten, which reports success, gets kError here as well. The finding is a temporary
  // that is gone once the words are returned, and its type selects the other overload, so this
  // does not call itself. A caller to whom severity or place matters must make its own Finding and
  // pass that.
  return ToolWords(MakeFinding(code, Severity::kError, {}, std::move(values)), language);
}

}  // namespace marvolin
