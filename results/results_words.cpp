#include "results/results_words.h"

#include <array>

namespace marvolin::results {

namespace {

using enum FindingCode;

// The file's own name stands before these words where a person reads them.
const std::array kWordings = {
    Wording{kResultTooLarge, "is larger than {1} KiB, which no result file is: it is not read",
            "е по-голям от {1} KiB, а файл с резултат не е такъв: не е прочетен"},
    Wording{kResultNotAResultFile, "is not a result of a Marvolin test but another program's file",
            "не е резултат от тест на Марволин, а файл на друга програма"},
    Wording{kResultCutShort,
            "is cut short: its end is missing (a copy stopped, or the disk filled while it was written)",
            "е непълен: краят му липсва (копирането е прекъснато или дискът се е напълнил при записа)"},
    Wording{kResultNewerFormat, "is in format {1}, newer than these tools read: update the teachers' tools",
            "е във формат {1}, по-нов от този, който тези инструменти четат: обновете инструментите за учители"},
    Wording{kResultFieldMissing, "lacks the field \"{1}\"", "няма полето „{1}“"},
    Wording{kResultFieldWrongType, "holds the wrong kind of value in the field \"{1}\"",
            "съдържа стойност от грешен вид в полето „{1}“"},
    Wording{kResultControlCharacters, "holds control characters in the field \"{1}\", shown here as �: \"{2}\"",
            "съдържа управляващи знаци в полето „{1}“, показани тук като �: „{2}“"},
    Wording{kResultAltered, "was altered: a byte of it was changed after the test's program wrote it",
            "е променен: байт от него е сменен, след като програмата на теста го е записала"},
    Wording{kResultKeyNotHeld,
            "is not checked: its test was made with the secret {1}, which these tools do not hold (bring it from the "
            "computer the test was made on)",
            "не е проверен: тестът му е направен с тайния ключ {1}, който тези инструменти нямат (пренесете го от "
            "компютъра, на който е направен тестът)"},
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

std::span<const Wording> ResultsWordings() { return kWordings; }

}  // namespace marvolin::results
