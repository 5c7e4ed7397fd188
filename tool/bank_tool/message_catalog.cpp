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
  // The message's last part is a message of its own ("no bank written: "
  // and why), looked up in turn and put after the Bulgarian words.
  bool then_the_rest = false;
  // The message may end in a hint after "; " (how to write a mark of a
  // question file as text), looked up in turn; the last group is the hint.
  bool hint_after = false;
};

// Each entry is one message of the imports (the shared rules among them, as
// an import words their findings) or of the tool's commands; the first that
// matches the whole message wins.
constexpr std::array kCatalog = {
    Entry{R"re(option (\d+) is empty(?:; (.*))?)re", "Отговор $1 е празен.", false, true},
    Entry{R"re(has (\d+) options?; a question needs 2 to 5(?:; (.*))?)re",
          "Въпросът има $1 отговора, а трябва да има от 2 до 5.", false, true},
    Entry{
        R"re(options (\d+) and (\d+) are both "(.*)"; no other option may have the exact text of the correct option (\d+)(?:; (.*))?)re",
        "Отговори $1 и $2 са еднакви („$3“); никой друг отговор не може да има точно текста на верния отговор $4.",
        false, true},
    Entry{R"re(the text is (\d+) characters long, and a text may be at most (\d+); shorten it or split it)re",
          "Текстът на въпроса е $1 знака, а може да е най-много $2; съкратете го или го разделете."},
    Entry{R"re(option (\d+) is (\d+) characters long, and a text may be at most (\d+); shorten it or split it)re",
          "Отговор $1 е $2 знака, а може да е най-много $3; съкратете го."},
    Entry{
        R"re(explanation line (\d+) is (\d+) characters long, and a text may be at most (\d+); shorten it or split it)re",
        "Ред $1 от обяснението е $2 знака, а може да е най-много $3; съкратете го или го разделете."},
    Entry{R"re(not UTF-8 text; save the file with the UTF-8 encoding \(it may have been saved as Windows-1251\))re",
          "Текстът не е в UTF-8; запишете файла с кодиране UTF-8 (може да е записан като Windows-1251)."},
    // Importing and making.
    Entry{R"re(no bank written: (.*))re", "банката не е записана: ", true},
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

// The words of a line's places and kinds, before its message.
std::string PlaceInBulgarian(const std::string& part) {
  if (part.starts_with("question ")) {
    return "въпрос " + part.substr(9);  // its number or its name in quotes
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

std::string InBulgarian(const std::string& what) {
  for (const Entry& entry : kCatalog) {
    const std::regex english(entry.english);
    std::smatch parts;
    if (std::regex_match(what, parts, english)) {
      if (entry.then_the_rest) {
        return entry.bulgarian + InBulgarian(parts[parts.size() - 1].str());
      }
      std::string words = parts.format(entry.bulgarian);
      const std::string hint = entry.hint_after ? parts[parts.size() - 1].str() : "";
      if (hint.empty()) {
        return words;
      }
      // A hint with no Bulgarian leaves the whole message English.
      const std::string translated = InBulgarian(hint);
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
  static const std::regex place(
      R"re((question \d+|question "[^"]*"|line \d+, column \d+|warning|skipped|no bank written): )re");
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
    const std::string translated = InBulgarian(tail);
    if (translated != tail) {
      std::string result = line.substr(0, start);
      result.append(places).append(translated);
      return result;
    }
  }
  return line;
}

}  // namespace marvolin
