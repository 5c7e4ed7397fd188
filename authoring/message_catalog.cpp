/*
 * Puts the checks' messages into Bulgarian through a table of patterns. InBulgarian tries the
 * entries in order, and the first one that fits the whole message fills its Bulgarian sentence
 * with the captured parts. The patterns repeat the English wording exactly, so a message reworded
 * in the checks needs the same change here, or it is shown in English.
 */
#include "authoring/message_catalog.h"

#include <array>
#include <regex>

namespace marvolin::authoring {
namespace {

struct Entry {
  // Written as R"re(...)re" because some patterns contain )" themselves, which would end a plain
  // raw string. Brackets that belong to the message need a backslash, or they would capture a part
  // and shift the numbers after them.
  const char* english;    // the whole message, as a regular expression
  // Parts may go unused: the sentence on a picture's size takes $1 and $3 and leaves out the byte
  // count in $2. A plain dollar sign would have to be written $$.
  const char* bulgarian;  // $1, $2 ... are the English message's parts
};

// Each entry is one message of the bank's checks.
constexpr std::array kCatalog = {
    Entry{R"re("text" is empty)re", "Текстът на въпроса е празен."},
    Entry{R"re(option (\d+) is empty)re", "Отговор $1 е празен."},
    Entry{R"re(has (\d+) options?; a question needs 2 to 5)re", "Въпросът има $1 отговора, а трябва да има от 2 до 5."},
    Entry{
        R"re(options (\d+) and (\d+) are both "(.*)"; no other option may have the exact text of the correct option (\d+))re",
        "Отговори $1 и $2 са еднакви („$3“); никой друг отговор не може да има точно текста на верния отговор $4."},
    Entry{R"re("correct" is (-?\d+), but the options are numbered 1 to (\d+))re",
          "Не е избран верен отговор: отбележете го с точката до него."},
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
};

}  // namespace

std::string InBulgarian(const std::string& what) {
  for (const Entry& entry : kCatalog) {
    // Compiled anew for each entry tried, which suits a handful of messages rather than a busy
    // loop.
    const std::regex english(entry.english);
    std::smatch parts;
    // The whole message must fit, not just a piece of it, so extra words at either end leave it in
    // English. A dot matches no line break, so a message with a real one inside a (.*) part stays
    // in English as well.
    if (std::regex_match(what, parts, english)) {
      // "option 3 is empty" becomes "Отговор 3 е празен." Captured parts go in as they are, so the
      // reason after "not a usable JPEG picture: " is not translated.
      return parts.format(entry.bulgarian);
    }
  }
  return what;
}

}  // namespace marvolin::authoring
