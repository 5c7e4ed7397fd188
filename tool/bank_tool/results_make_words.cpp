// The words of make's results findings and of the teacher's secret. In the
// secret's findings {1} is the file it is kept in, or the file given.
#include "tool/bank_tool/results_make_words.h"

#include <algorithm>
#include <array>

#include "bank/results_folder.h"

namespace marvolin {
namespace {

// Whoever makes a finding must give its values in the order these sentences number them, the same
// in both languages. In kSecretImportDiffers {1} is the file given, {2} the file kept, {3} the
// given secret's id and {4} the kept one's; in kSecretReplaced {2} is the new id and {3} the old.
// {2|byte|bytes} goes by the count in {2}: "has 1 byte", "has 31 bytes". The 32 in
// kSecretWrongSize is plain text and does not follow kTeacherSecretBytes. The array takes its size
// from the rows, so a new row needs no count changed.
constexpr std::array kWordings{
    Wording{FindingCode::kResultsGoTo, "the pupils' results go to {1}", "резултатите на учениците отиват в {1}"},
    Wording{FindingCode::kResultsGoBesideProgram,
            "the pupils' results go to {1} in the folder the test's program is started from",
            "резултатите на учениците отиват в {1} в папката, от която се стартира програмата на теста"},
    Wording{FindingCode::kResultsFolderOfWindows,
            "warning: the results folder {1} is a Windows folder (a drive or a share), which the pupils' programs "
            "on Debian cannot reach as it is written; for the Debian package give a Debian folder, e.g. /srv/results "
            "or the folder the share is mounted at",
            "внимание: папката за резултатите {1} е папка на Windows (устройство или обща папка), до която "
            "програмите на учениците под Debian не стигат така, както е написана; за пакета за Debian посочете папка "
            "на Debian, например /srv/results или папката, в която е монтирана общата папка"},
    Wording{FindingCode::kSecretNotAFile,
            "{1}: the teacher's results secret is not a regular file (a folder, a link or a device stands there), "
            "and is left as it is; move it away, and the next make with --results makes a new secret (results of "
            "tests made with the old one then read as not checked), or put your secret back with marvolin-bank "
            "secret --import FILE",
            "{1}: тайният ключ на учителя за резултатите не е обикновен файл (на мястото му има папка, връзка или "
            "устройство) и е оставен както е; преместете го и следващото make с --results ще направи нов ключ "
            "(резултатите от тестовете, направени със стария, тогава се четат като непроверени), или върнете своя "
            "ключ с marvolin-bank secret --import ФАЙЛ"},
    Wording{FindingCode::kSecretWrongSize,
            "{1}: the teacher's results secret has {2} {2|byte|bytes}, and a secret has 32: the file is damaged or "
            "not the tools' own, and is left as it is; put your secret back with marvolin-bank secret --import FILE "
            "--replace, or move the file away, and the next make with --results makes a new secret (results of "
            "tests made with the old one then read as not checked)",
            "{1}: тайният ключ на учителя за резултатите има {2} {2|байт|байта}, а ключът има 32: файлът е повреден "
            "или не е на инструментите и е оставен както е; върнете своя ключ с marvolin-bank secret --import ФАЙЛ "
            "--replace или преместете файла и следващото make с --results ще направи нов ключ (резултатите от "
            "тестовете, направени със стария, тогава се четат като непроверени)"},
    Wording{FindingCode::kSecretUnreadable,
            "{1}: the teacher's results secret cannot be read; check that the file is yours and may be read",
            "{1}: тайният ключ на учителя за резултатите не може да се прочете; проверете дали файлът е ваш и може да "
            "се чете"},
    Wording{FindingCode::kSecretNotWritten,
            "{1}: the file cannot be written (the folder is read-only, belongs to another user, or the disk is "
            "full); nothing was made",
            "{1}: файлът не може да се запише (папката е само за четене, на друг потребител е или дискът е пълен); "
            "нищо не е направено"},
    Wording{FindingCode::kSecretNoRandomSource,
            "{1}: the system's random source cannot be read, and the teacher's results secret is made from it; "
            "nothing was made",
            "{1}: източникът на случайни числа на системата не може да се прочете, а тайният ключ на учителя за "
            "резултатите се прави от него; нищо не е направено"},
    Wording{FindingCode::kSecretMade,
            "made the teacher's results secret (id {2}) in {1}; to read the results on another computer too, carry "
            "it there with marvolin-bank secret --export FILE",
            "направен е тайният ключ на учителя за резултатите (№ {2}) в {1}; за да четете резултатите и на друг "
            "компютър, пренесете го там с marvolin-bank secret --export ФАЙЛ"},
    Wording{FindingCode::kSecretShown, "the teacher's results secret (id {2}) is kept in {1}",
            "тайният ключ на учителя за резултатите (№ {2}) се пази в {1}"},
    Wording{FindingCode::kSecretMissing,
            "{1}: there is no teacher's results secret on this computer yet; the first make with --results makes it",
            "{1}: на този компютър още няма таен ключ на учителя за резултатите; първото make с --results го прави"},
    Wording{FindingCode::kSecretExportExists,
            "{1} exists already, and the secret is never written over a file; give the name of a new file",
            "{1} вече съществува, а ключът никога не се записва върху файл; посочете името на нов файл"},
    Wording{FindingCode::kSecretExported,
            "wrote the teacher's results secret (id {2}) to {1}; on the other computer give marvolin-bank secret "
            "--import FILE, and keep the file safe: whoever holds it can make results that read as checked",
            "тайният ключ на учителя за резултатите (№ {2}) е записан в {1}; на другия компютър дайте marvolin-bank "
            "secret --import ФАЙЛ и пазете файла: който го има, може да направи резултати, които се четат като "
            "проверени"},
    Wording{FindingCode::kSecretImportNotASecret,
            "{1} is not a teacher's results secret (marvolin-bank secret --export writes one); nothing was changed",
            "{1} не е таен ключ на учител за резултатите (такъв записва marvolin-bank secret --export); нищо не е "
            "променено"},
    Wording{FindingCode::kSecretImportDiffers,
            "{1} holds another secret (id {3}) than this computer's (id {4}, in {2}); nothing was changed. Give "
            "--replace to take it instead: results of tests made with this computer's secret then read as not "
            "checked",
            "{1} съдържа друг ключ (№ {3}), а не този на компютъра (№ {4}, в {2}); нищо не е променено. Дайте "
            "--replace, за да го вземете вместо него: резултатите от тестовете, направени с ключа на този компютър, "
            "тогава се четат като непроверени"},
    Wording{FindingCode::kSecretImported,
            "the teacher's results secret (id {2}) is now kept in {1}: results of tests made with it read as "
            "checked here too",
            "тайният ключ на учителя за резултатите (№ {2}) вече се пази в {1}: резултатите от тестовете, направени "
            "с него, и тук се четат като проверени"},
    Wording{FindingCode::kSecretReplaced,
            "the teacher's results secret (id {2}) took the place of this computer's (id {3}) in {1}: results of "
            "tests made with the old one now read as not checked",
            "тайният ключ на учителя за резултатите (№ {2}) зае мястото на този на компютъра (№ {3}) в {1}: "
            "резултатите от тестовете, направени със стария, вече се четат като непроверени"},
    Wording{FindingCode::kSecretAlreadyHeld,
            "this computer holds that secret already (id {2}, in {1}); nothing was changed",
            "този компютър вече има този ключ (№ {2}, в {1}); нищо не е променено"},
};

}  // namespace

// The rows are constants that live as long as the program, so a caller may keep the span. Those of
// ResultsFolderWordings are not among what is given; a finding that may come from either table
// goes through ResultsMakeWords.
std::span<const Wording> ResultsMakeWordings() { return kWordings; }

// Picks one of two tables and renders with it, since RenderFinding is given a single one. The
// folder's table is searched for the finding's code first and this file's table serves everything
// else, so a caller need not know which table words its finding.
std::string ResultsMakeWords(const Finding& finding, Language language) {
  // Fetched once, so that the search and the rendering use the same rows.
  const std::span<const Wording> folder = ResultsFolderWordings();
  // Only the code decides; the severity and the values are not looked at. A code with rows in both
  // tables takes the folder's words, and an empty folder table makes any_of false, which leaves
  // this file's table.
  const bool of_folder =
      std::any_of(folder.begin(), folder.end(), [&](const Wording& w) { return w.code == finding.code; });
  // A code found in neither table also ends up with this file's table, so a new finding needs its
  // row in one of the two before it is passed in.
  return RenderFinding(finding, language, of_folder ? folder : ResultsMakeWordings());
}

// Makes a finding and renders it at once, so this sentence gets its language and its placeholder
// the same way as the other messages and is not pieced together here. The folder goes in as it was
// given, neither resolved nor changed.
std::string WhereResultsGo(const std::string& folder, Language language) {
  // A relative folder has no fixed place, so the sentence must say what it is relative to. When
  // "results" counts as relative, the text reads "the pupils' results go to results in the folder
  // the test's program is started from"; when /srv/results does not, it is just "the pupils'
  // results go to /srv/results".
  const FindingCode code =
      ResultsFolderIsRelative(folder) ? FindingCode::kResultsGoBesideProgram : FindingCode::kResultsGoTo;
  // A note, as it informs and reports no fault. The folder is the only value, and both rows that
  // can be picked use {1} alone.
  return ResultsMakeWords(MakeFinding(code, Severity::kNote, {}, {folder}), language);
}

}  // namespace marvolin
