/*
 * Holds the wording of the results findings, one entry for each code with its English and then its
 * Bulgarian text. A number in braces stands for a value by its place in the list given to
 * MakeFinding, counted from 1. The code that raises a finding and its entry here therefore have to
 * agree on the order: kResultNameTaken is raised with the folder and then the file's name, so {1}
 * is the folder and {2} the file, although the English sentence names the file first. Both
 * languages must use the numbers in the same sense.
 */
#include "results/results_words.h"

#include <array>

namespace marvolin::results {

namespace {

using enum FindingCode;

// A result file's words say "the file": its name stands beside them, as its
// finding's place.
const std::array kWordings = {
    Wording{kResultTooLarge, "The file is larger than {1} KiB, which no result file is: it is not read.",
            "Файлът е по-голям от {1} KiB, а никой файл с резултат не е толкова голям: не е прочетен."},
    Wording{kResultNotAResultFile, "The file is not a result of a Marvolin test but another program's file.",
            "Файлът не е резултат от тест на Марволин, а файл на друга програма."},
    Wording{kResultCutShort,
            "The file is cut short: its end is missing (a copy stopped, or the disk filled while it was written).",
            "Файлът е непълен: краят му липсва (копирането е прекъснато или дискът се е напълнил при записа)."},
    Wording{kResultNewerFormat, "The file is in format {1}, newer than these tools read: update the teachers' tools.",
            "Файлът е във формат {1}, по-нов от този, който тези инструменти четат: обновете инструментите за "
            "учители."},
    Wording{kResultFieldMissing, "The file lacks the field \"{1}\".", "Във файла липсва полето „{1}“."},
    Wording{kResultFieldWrongType, "The file holds the wrong kind of value in the field \"{1}\".",
            "Файлът съдържа стойност от грешен вид в полето „{1}“."},
    Wording{kResultControlCharacters,
            "The file holds control characters in the field \"{1}\", shown here as �: \"{2}\".",
            "Файлът съдържа управляващи знаци в полето „{1}“, показани тук като �: „{2}“."},
    Wording{kResultAltered, "The file was altered: a byte of it was changed after the test's program wrote it.",
            "Файлът е променен: байт от него е сменен, след като програмата на теста го е записала."},
    Wording{kResultKeyNotHeld,
            "The file is not checked: its test was made with the secret {1}, which these tools do not hold (bring it "
            "from the computer the test was made on).",
            "Файлът не е проверен: тестът му е направен с тайния ключ {1}, който тези инструменти нямат (пренесете "
            "го от компютъра, на който е направен тестът)."},
    Wording{kResultFolderMissing, "The results folder \"{1}\" does not exist.",
            "Папката за резултати „{1}“ не съществува."},
    Wording{kResultNotAFolder, "The results folder \"{1}\" is a file, not a folder.",
            "Папката за резултати „{1}“ е файл, а не папка."},
    Wording{kResultFolderReadOnly,
            "The results folder \"{1}\" cannot be written to (it is read-only, or there is no permission).",
            "В папката за резултати „{1}“ не може да се записва (само за четене е или няма права)."},
    Wording{kResultDiskFull, "The disk of the results folder \"{1}\" is full.",
            "Дискът на папката за резултати „{1}“ е пълен."},
    Wording{kResultFolderVanished,
            "The results folder \"{1}\" went away while the result was written (a network or a USB stick was cut off).",
            "Папката за резултати „{1}“ изчезна по време на записа (мрежата или флашката са прекъснати)."},
    Wording{kResultNameTaken, R"(A file named "{2}" is in the results folder "{1}" already; it was left as it is.)",
            "В папката за резултати „{1}“ вече има файл „{2}“; оставен е непроменен."},
    Wording{kResultWriteFailed, "The result could not be written into the folder \"{1}\" (system error {2}).",
            "Резултатът не може да се запише в папката „{1}“ (системна грешка {2})."},
    Wording{kResultCodeLength, "The code has {1} {1|character|characters}; this test's codes have {2}.",
            "Кодът има {1} {1|знак|знака}, а кодовете на този тест имат {2}."},
    Wording{kResultCodeCharacter, "Group {1} of the code holds \"{2}\", which no result code has.",
            "Група {1} от кода съдържа „{2}“, какъвто знак в кодовете за резултат няма."},
    Wording{kResultCodeGroupWrong, "Group {1} of the code is mistyped.", "Група {1} от кода е сгрешена."},
    Wording{kResultCodeWhole, "The code does not check out: two of its characters are swapped or mistyped.",
            "Кодът не е верен: два от знаците му са разменени или сгрешени."},
    Wording{kResultCodeOtherTest, "The code is of another test, or of another version of this one.",
            "Кодът е от друг тест или от друга версия на този."},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it
// without copying. The array takes its size from its entries, so a new Wording needs no count
// changed. When a finding's values change, both texts of its entry have to follow: kResultTooLarge
// is raised with the limit in bytes divided by 1024, so {1} is 1024 and the unit after it must
// stay KiB. The form {1|character|characters} holds a singular and a plural for the first value.
// Codes raised without values, such as kResultCutShort or kResultCodeWhole, must have texts
// without numbers in braces.
std::span<const Wording> ResultsWordings() { return kWordings; }

}  // namespace marvolin::results
