// The words of the results folder's findings. {1} is the folder as given.
#include <array>

#include "bank/results_folder.h"

namespace marvolin {
namespace {

// One entry for each finding code that ResultsFolderFindings uses, with the English words first
// and the Bulgarian after them. The placeholders follow the order of the finding's values: {2} is
// the check's first own value and {3} its second, so a path of 201 characters has 201 as {2} and
// the limit 200 as {3}. Changing the order of the values there means changing both languages here.
// The empty folder has nothing to quote, and quoting one that is not UTF-8 would put its broken
// bytes into the message, so those two entries leave out {1}.
constexpr std::array kWordings{
    Wording{FindingCode::kResultsFolderEmpty,
            "the results folder is empty: give the folder the pupils' results go to, e.g. D:\\Results, "
            "\\\\server\\share\\7a or results (beside the test's program)",
            "папката за резултатите е празна: посочете папката, в която да отиват резултатите на учениците, "
            "например D:\\Резултати, \\\\server\\share\\7а или rezultati (до програмата на теста)"},
    Wording{FindingCode::kResultsFolderNotText, "the results folder is not UTF-8 text; type its name again",
            "името на папката за резултатите не е текст в UTF-8; въведете го отново"},
    Wording{FindingCode::kResultsFolderControlCharacter,
            "the results folder \"{1}\" holds the control character {2}, which no folder's name may hold; "
            "delete it (it is invisible in most editors)",
            "папката за резултатите „{1}“ съдържа управляващия знак {2}, който не може да е в име на папка; "
            "изтрийте го (в повечето редактори не се вижда)"},
    Wording{FindingCode::kResultsFolderWindowsCharacter,
            "the results folder \"{1}\" holds {2}, which Windows does not allow in a folder's name: none of "
            "< > : \" | ? * may stand there, a colon only after a drive's letter (D:\\)",
            "папката за резултатите „{1}“ съдържа {2}, а Windows не позволява този знак в име на папка: там не може "
            "да стои нито един от < > : \" | ? *, двоеточие само след буквата на устройство (D:\\)"},
    Wording{FindingCode::kResultsFolderEndsInDotOrBlank,
            "in the results folder \"{1}\" the name \"{2}\" ends in a dot or a blank, which Windows drops from "
            "a folder's name; take it away",
            "в папката за резултатите „{1}“ името „{2}“ завършва с точка или интервал, които Windows премахва от "
            "името на папка; махнете ги"},
    Wording{FindingCode::kResultsFolderReservedName,
            "in the results folder \"{1}\" the name \"{2}\" is one Windows keeps for a device (CON, PRN, AUX, "
            "NUL, COM1 to COM9, LPT1 to LPT9, with any extension); choose another name",
            "в папката за резултатите „{1}“ името „{2}“ е запазено от Windows за устройство (CON, PRN, AUX, NUL, "
            "COM1 до COM9, LPT1 до LPT9, с каквото и да е разширение); изберете друго име"},
    Wording{FindingCode::kResultsFolderNameTooLong,
            "in the results folder \"{1}\" the name \"{2}\" is longer than a file system holds (255 bytes); "
            "shorten it",
            "в папката за резултатите „{1}“ името „{2}“ е по-дълго, отколкото файловата система позволява "
            "(255 байта); съкратете го"},
    Wording{FindingCode::kResultsFolderTooLong,
            "the results folder \"{1}\" is {2} {2|character|characters} long, and a results folder may have at "
            "most {3}; choose a shorter path",
            "папката за резултатите „{1}“ е дълга {2} {2|знак|знака}, а може да има най-много {3}; "
            "изберете по-кратък път"},
};

}  // namespace

// The span views the constant table, which lives as long as the program, so callers may keep it
// and own nothing. The table's order is not that of the checks: the path's length is tested before
// the forbidden characters, yet its entry stands last. An entry therefore has to be found by its
// code, not by its position.
std::span<const Wording> ResultsFolderWordings() { return kWordings; }

}  // namespace marvolin
