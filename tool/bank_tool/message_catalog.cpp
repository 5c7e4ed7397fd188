#include "tool/bank_tool/message_catalog.h"

#include <array>
#include <regex>
#include <string>
#include <vector>

namespace marvolin {
namespace {

struct Entry {
  const char* english;    // the whole message, as a regular expression
  const char* bulgarian;  // $1, $2 ... are the English message's parts
  // Where the tool's user needs other words than the editor's (the keys of
  // bank.json instead of the form's buttons); null where both read the same.
  const char* in_bank_file = nullptr;
  // The message's last part is a message of its own ("not valid JSON: "
  // and why), looked up in turn and put after the Bulgarian words.
  bool then_the_rest = false;
  // $1 is the field the message is about ("option 2"), put into Bulgarian.
  bool field_first = false;
  // The message may end in a hint after "; " (how to write a mark of a
  // question file as text), looked up in turn; the last group is the hint.
  bool hint_after = false;
};

// Each entry is one message of the bank's checks or of the tool's commands;
// the first that matches the whole message wins.
constexpr std::array kCatalog = {
    Entry{R"re("text" is empty)re", "Текстът на въпроса е празен."},
    Entry{R"re(option (\d+) is empty(?:; (.*))?)re", "Отговор $1 е празен.", nullptr, false, false, true},
    Entry{R"re(has (\d+) options?; a question needs 2 to 5(?:; (.*))?)re",
          "Въпросът има $1 отговора, а трябва да има от 2 до 5.", nullptr, false, false, true},
    Entry{
        R"re(options (\d+) and (\d+) are both "(.*)"; no other option may have the exact text of the correct option (\d+)(?:; (.*))?)re",
        "Отговори $1 и $2 са еднакви („$3“); никой друг отговор не може да има точно текста на верния отговор $4.",
        nullptr, false, false, true},
    Entry{R"re("correct" is (-?\d+), but the options are numbered 1 to (\d+))re",
          "Не е избран верен отговор: отбележете го с точката до него.",
          "„correct“ е $1, а отговорите са номерирани от 1 до $2."},
    Entry{
        R"re("image_description" holds characters that the Windows-1251 code page has no place for \((.*)\); write them in words or with the letters and signs of a Bulgarian keyboard)re",
        "Описанието на чертежа съдържа знаци, които програмата не може да пази ($1); напишете ги с думи или със "
        "знаците на българската клавиатура."},
    Entry{R"re("image_description" is (\d+) characters long; a description may be at most (\d+))re",
          "Описанието на чертежа е $1 знака, а може да е най-много $2."},
    Entry{
        R"re(the bank has (\d+) questions?, and the guessing check \(switched on in the 3rd settings row\) adds a copy of question 1, making (\d+); a test needs 3 to 29 questions in all)re",
        "Тестът има $1 въпроса, а проверката за налучкване добавя копие на въпрос 1 и те стават $2; тестът трябва "
        "да има общо от 3 до 29 въпроса."},
    Entry{R"re(the bank has (\d+) questions?; a test needs 3 to 29 questions)re",
          "Тестът има $1 въпроса, а трябва да има от 3 до 29."},
    Entry{R"re(not a usable JPEG picture: (.*))re", "Чертежът не може да се покаже: $1"},
    Entry{
        R"re(the picture is (.*) \((\d+) bytes\); a picture may be at most (.*); save it smaller or with a lower JPEG quality)re",
        "Чертежът е $1, а може да е най-много $3; запишете го по-малък или с по-ниско качество на JPEG."},
    Entry{
        R"re(the bank takes (.*) \((\d+) bytes\) with its pictures, and a test may take at most (.*) \((\d+) bytes\); .*)re",
        "Тестът с чертежите си заема $1, а може да заема най-много $3; направете най-големите чертежи по-малки "
        "(прозорецът показва 225 × 137 точки от всеки)."},
    Entry{R"re((.*) holds a line break \(\\n or \\r\)(.*))re", "Текстът съдържа нов ред, а трябва да е на един ред."},
    Entry{R"re(the image file does not exist)re", "Файлът на чертежа не съществува."},
    Entry{R"re(the image file cannot be read)re", "Файлът на чертежа не може да се прочете."},
    Entry{R"re(the image file is a link to a file outside the bank folder; copy the picture into the folder)re",
          "Файлът на чертежа е връзка към файл извън папката на теста; копирайте чертежа в папката."},
    Entry{
        R"re(the picture is (\d+) × (\d+) pixels; a picture may be at most (\d+) × (\d+) pixels, and the window shows 225 × 137 pixels of it)re",
        "Чертежът е $1 × $2 точки, а може да е най-много $3 × $4; прозорецът показва 225 × 137 точки от него."},
    Entry{
        R"re(the picture is (\d+) × (\d+) pixels, and the window's figure box shows (\d+) × (\d+) of it from the top left; scale it down to fit)re",
        "Чертежът е $1 × $2 точки, а прозорецът показва $3 × $4 от него, от горния ляв ъгъл; смалете го, за да се "
        "събере."},
    Entry{R"re("text" is missing)re", "Въпросът няма текст („text“)."},
    Entry{R"re("options" is missing; a question needs (\d+) to (\d+) options)re",
          "Въпросът няма отговори („options“), а трябва да има от $1 до $2."},
    Entry{R"re("correct" is missing; it must give the number of the correct option \(1 to (\d+)\))re",
          "Не е избран верен отговор.", "Липсва „correct“, номерът на верния отговор (от 1 до $1)."},
    Entry{R"re("correct" must be a whole number, the number of the correct option \(1 to (\d+)\))re",
          "Не е избран верен отговор.", "„correct“ трябва да е цяло число, номерът на верния отговор (от 1 до $1)."},
    Entry{R"re("explanation" is missing; write "explanation": \[\] when there is none)re", "Липсва обяснението.",
          "Липсва „explanation“; когато няма обяснение, напишете \"explanation\": []."},
    Entry{R"re("image_description" is given, but the question has no "image"; .*)re",
          "Има описание на чертеж, а въпросът няма чертеж; описанието казва с думи какво показва чертежът.",
          "Има описание на чертеж („image_description“), а въпросът няма чертеж („image“); описанието казва с думи "
          "какво показва чертежът."},
    Entry{R"re(explanation line (\d+) is empty)re", "Ред $1 от обяснението е празен."},
    Entry{
        R"re((.*) holds characters that the Windows-1251 code page has no place for \((.*)\); write them in words or with the letters and signs of a Bulgarian keyboard)re",
        "$1 съдържа знаци, които програмата не може да пази ($2); напишете ги с думи или със знаците на "
        "българската клавиатура.",
        nullptr, false, true},
    Entry{R"re((.*) must be a text in double quotes)re", "$1 трябва да е текст в двойни кавички.", nullptr, false,
          true},
    Entry{R"re(the text is (\d+) characters long, and a text may be at most (\d+); shorten it or split it)re",
          "Текстът на въпроса е $1 знака, а може да е най-много $2; съкратете го или го разделете."},
    Entry{R"re(option (\d+) is (\d+) characters long, and a text may be at most (\d+); shorten it or split it)re",
          "Отговор $1 е $2 знака, а може да е най-много $3; съкратете го."},
    Entry{
        R"re(explanation line (\d+) is (\d+) characters long, and a text may be at most (\d+); shorten it or split it)re",
        "Ред $1 от обяснението е $2 знака, а може да е най-много $3; съкратете го или го разделете."},
    Entry{R"re(the text is only blanks; .*)re", "Текстът на въпроса е само интервали; напишете текста."},
    Entry{R"re(option (\d+) is only blanks; .*)re", "Отговор $1 е само интервали; напишете го или го махнете."},
    // A bank.json that cannot be read.
    Entry{R"re(the file is empty)re", "Файлът е празен."},
    Entry{R"re(the file does not exist; the bank folder must hold it)re",
          "Файлът не съществува; папката на теста трябва да го съдържа."},
    Entry{R"re(the file does not exist \(there is no folder (.*)\))re", "Файлът не съществува (няма папка $1)."},
    Entry{R"re(not UTF-8 text; save the file with the UTF-8 encoding \(it may have been saved as Windows-1251\))re",
          "Текстът не е в UTF-8; запишете файла с кодиране UTF-8 (може да е записан като Windows-1251)."},
    Entry{R"re(not valid JSON: (.*))re", "Грешка в записа на JSON: ", nullptr, true},
    Entry{R"re(a text in quotes runs over a line break; .*)re",
          "текст в кавички продължава на нов ред; всеки текст трябва да е на един ред (редовете на обяснението се "
          "пишат като отделни текстове)."},
    Entry{R"re(a text in quotes holds a tab or another control character; .*)re",
          "текст в кавички съдържа табулация или друг управляващ знак; табулацията се пише \\t."},
    Entry{R"re(a text has no closing double quote ")re", "на текст липсват затварящите кавички \"."},
    Entry{R"re(a number is written wrongly)re", "число е написано грешно."},
    Entry{R"re(a number is too large)re", "число е твърде голямо."},
    Entry{R"re(the file ends too early; .*)re",
          "файлът свършва твърде рано; липсват затварящи кавички \", скоба ] или фигурна скоба }."},
    Entry{R"re(there is more text after the closing brace \} of the bank)re",
          "след затварящата фигурна скоба } на банката има още текст."},
    Entry{R"re(a key name must be in double quotes, such as "text")re",
          "името на ключ трябва да е в двойни кавички, например \"text\"."},
    Entry{R"re(unexpected characters; a text must be written in double quotes "like this")re",
          "неочаквани знаци; текстът трябва да е в двойни кавички, \"ето така\"."},
    Entry{R"re(a value is missing after the colon :)re", "липсва стойност след двоеточието :"},
    Entry{R"re(a comma is followed by no item; remove the comma after the last item)re",
          "след запетая няма нищо; махнете запетаята след последния елемент."},
    Entry{R"re(a list that opens with \[ is closed with \} instead of \])re",
          "списък, отворен с [, е затворен с } вместо с ]."},
    Entry{R"re(a block that opens with \{ is closed with \] instead of \})re",
          "блок, отворен с {, е затворен с ] вместо с }."},
    Entry{R"re(a comma is missing before this point, or a bracket \] or brace \} is not closed)re",
          "преди това място липсва запетая или скоба ] или фигурна скоба } не е затворена."},
    Entry{R"re(a colon : is missing after a key name)re", "след името на ключ липсва двоеточие :"},
    Entry{R"re(a value is missing here)re", "тук липсва стойност."},
    Entry{R"re(the key "(.*)" is written twice)re", "Ключът „$1“ е написан два пъти."},
    // Importing and making.
    Entry{R"re(no bank written: (.*))re", "банката не е записана: ", nullptr, true},
    Entry{
        R"re(holds a bank already \(bank.json\); add --replace to replace it \(its pictures go with it\), or give a new folder)re",
        "вече има банка (bank.json); добавете --replace, за да я замените (с чертежите ѝ), или дайте нова папка"},
    Entry{
        R"re(the folder holds other files and no bank.json; give a new or empty folder, or a bank folder to replace)re",
        "папката съдържа други файлове и няма bank.json; дайте нова или празна папка или папка с банка, която да "
        "бъде заменена"},
    Entry{R"re(exported (\d+) questions? to (.*))re", "изнесени са $1 въпроса в $2"},
    // The tool's own lines.
    Entry{R"re(the bank is fine: (\d+) questions?)re", "тестът е наред: $1 въпроса"},
    Entry{R"re(1 fault in the bank in (.*); no (?:program is built|test is made) until it is fixed)re",
          "1 грешка в теста в $1; програма не се прави, докато тя не бъде поправена"},
    Entry{R"re((\d+) faults in the bank in (.*); no (?:program is built|test is made) until they are fixed)re",
          "$1 грешки в теста в $2; програма не се прави, докато те не бъдат поправени"},
    Entry{R"re(no such folder or file)re", "няма такава папка или файл"},
    Entry{R"re(could not be made into a test \(see the messages above\); nothing was written)re",
          "от него не може да се направи тест (вижте съобщенията по-горе); нищо не е записано"},
    Entry{R"re(the prebuilt test program is missing; install the teachers' tools again)re",
          "готовата програма за тестове липсва; инсталирайте отново инструментите за учители"},
    Entry{R"re(Written: (.*))re", "Записан: $1"},
    Entry{R"re(Install it on each pupil's computer with: (.*))re",
          "Инсталирайте го на компютъра на всеки ученик с: $1"},
};

// The field a message is about, at the start of a sentence.
std::string FieldInBulgarian(const std::string& field) {
  static const std::regex numbered(R"re((option|explanation line) (\d+))re");
  static const std::regex settings_row(R"re(the (\d+)\w* settings row)re");
  std::smatch parts;
  if (std::regex_match(field, parts, numbered)) {
    return (parts[1] == "option" ? "Отговор " : "Ред ") + parts[2].str() +
           (parts[1] == "option" ? "" : " от обяснението");
  }
  if (std::regex_match(field, parts, settings_row)) {
    return "Редът с настройки " + parts[1].str();
  }
  if (field == "the text") {
    return "Текстът на въпроса";
  }
  if (field == "\"image_description\"") {
    return "Описанието на чертежа";
  }
  return field;
}

// The words of a line's places and kinds, before its message.
std::string PlaceInBulgarian(const std::string& part) {
  if (part.starts_with("question ")) {
    return "въпрос " + part.substr(9);  // its number or its name in quotes
  }
  static const std::regex position(R"re(line (\d+), column (\d+))re");
  std::smatch numbers;
  if (std::regex_match(part, numbers, position)) {
    return "ред " + numbers[1].str() + ", знак " + numbers[2].str();
  }
  if (part == "no bank written") {
    return "банката не е записана";
  }
  if (part == "warning") {
    return "предупреждение";
  }
  return part;
}

}  // namespace

std::string InBulgarian(const std::string& what, Audience audience) {
  for (const Entry& entry : kCatalog) {
    const std::regex english(entry.english);
    std::smatch parts;
    if (std::regex_match(what, parts, english)) {
      if (entry.then_the_rest) {
        return entry.bulgarian + InBulgarian(parts[parts.size() - 1].str(), audience);
      }
      const bool own = audience == Audience::kBankTool && entry.in_bank_file != nullptr;
      std::string words = own ? entry.in_bank_file : entry.bulgarian;
      if (entry.field_first) {
        words.replace(words.find("$1"), 2, FieldInBulgarian(parts[1].str()));
      }
      words = parts.format(words);
      const std::string hint = entry.hint_after ? parts[parts.size() - 1].str() : "";
      if (hint.empty()) {
        return words;
      }
      // A hint with no Bulgarian leaves the whole message English.
      const std::string translated = InBulgarian(hint, audience);
      if (translated == hint) {
        return what;
      }
      words.pop_back();  // the full stop, which goes after the hint
      return words.append("; ").append(translated).append(".");
    }
  }
  return what;
}

std::string LineInBulgarian(const std::string& line) {
  // A file's name may hold ": " itself: the message is the first tail the
  // catalog knows once its places ("question 3: ") and kinds ("warning: ")
  // are taken off; what comes before it is the file's name, kept as it is.
  // A line with no place ("exported 4 questions to t.gift") is tried whole last,
  // one that starts with a place first.
  static const std::regex place(R"re((question \d+|line \d+, column \d+|warning|no bank written): )re");
  std::vector<std::size_t> starts;
  if (std::regex_search(line, place, std::regex_constants::match_continuous)) {
    starts.push_back(0);  // "no bank written: " and why
  }
  for (std::size_t at = line.find(": "); at != std::string::npos; at = line.find(": ", at + 2)) {
    starts.push_back(at + 2);
  }
  starts.push_back(0);
  for (const std::size_t start : starts) {
    std::string places;
    std::string tail = line.substr(start);
    std::smatch first;
    while (std::regex_search(tail, first, place, std::regex_constants::match_continuous)) {
      places += PlaceInBulgarian(first[1].str()) + ": ";
      tail = first.suffix().str();
    }
    const std::string translated = InBulgarian(tail, Audience::kBankTool);
    if (translated != tail) {
      std::string result = line.substr(0, start);
      result.append(places).append(translated);
      return result;
    }
  }
  return line;
}

}  // namespace marvolin
