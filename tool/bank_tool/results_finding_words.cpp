#include "tool/bank_tool/results_finding_words.h"

#include <array>

namespace marvolin {

std::span<const Wording> ResultsReadingWordings() {
  static constexpr std::array<Wording, 9> kWords = {{
      {FindingCode::kResultsMissing, "no such file or folder", "няма такъв файл или папка"},
      {FindingCode::kResultsNotAFile, "not read: a link, a device or a pipe, not a result file",
       "не е прочетен: връзка, устройство или канал, а не файл с резултат"},
      {FindingCode::kResultsFileTooLarge, "not read: {1} bytes, more than a result file can be ({2})",
       "не е прочетен: {1} {1|байт|байта}, повече от файл с резултат ({2})"},
      {FindingCode::kResultsCannotRead, "cannot be read: {1}", "не може да се прочете: {1}"},
      {FindingCode::kResultsTooManyFiles,
       "{1} result {1|file was|files were} left unread: at most {2} are read from one folder",
       "{1} {1|файл с резултат остана непрочетен|файла с резултати останаха непрочетени}: от една папка се четат "
       "най-много {2}"},
      {FindingCode::kResultsNoFiles, "holds no result files (*.marvolin-result)",
       "няма файлове с резултати (*.marvolin-result)"},
      {FindingCode::kResultsCsvExists,
       "exists and is not a table of results this tool wrote; give the name of a new file",
       "съществува и не е таблица с резултати, записана от този инструмент; дайте име на нов файл"},
      {FindingCode::kResultsCsvNotWritten, "not written: {1}", "не е записан: {1}"},
      {FindingCode::kResultsCodeLine, "line {1}: give the pupil's name, class and code as NAME;CLASS;CODE",
       "ред {1}: дайте името на ученика, класа и кода като ИМЕ;КЛАС;КОД"},
  }};
  return kWords;
}

}  // namespace marvolin
