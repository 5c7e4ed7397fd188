/*
 * Holds the English and Bulgarian sentences for what can go wrong with result files, folders,
 * copied codes and the CSV. Its one function hands out a view of a fixed table, in which a
 * finding's code marks the row and each row has both languages side by side. The finding's values
 * belong in the numbered places of the sentence.
 */
#include "tool/bank_tool/results_finding_words.h"

#include <array>

namespace marvolin {

std::span<const Wording> ResultsReadingWordings() {
  // {1} and {2} stand for a finding's values in order, and {1|one|many} picks a word form by the
  // number in {1}, so both languages must keep the same numbering. With 1 and then 3 as {1},
  // kResultsTooManyFiles reads "1 result file was left unread" and "3 result files were left
  // unread". The size 13 is written out: one row more does not compile, while one row fewer leaves
  // a value-initialized row at the end, so change the number with the rows.
  static constexpr std::array<Wording, 13> kWords = {{
      {FindingCode::kResultsMissing, "There is no such file or folder.", "Няма такъв файл или папка."},
      {FindingCode::kResultsNotAFile, "Not read: it is a link, a device or a pipe, not a result file.",
       "Не е прочетен: това е връзка, устройство или канал, а не файл с резултат."},
      {FindingCode::kResultsFileTooLarge, "Not read: it has {1} bytes, more than a result file can have ({2}).",
       "Не е прочетен: има {1} {1|байт|байта}, повече, отколкото може да има файл с резултат ({2})."},
      {FindingCode::kResultsCannotRead, "It cannot be read: {1}.", "Не може да се прочете: {1}."},
      {FindingCode::kResultsTooManyFiles,
       "{1} result {1|file was|files were} left unread: at most {2} are read from one folder.",
       "{1} {1|файл с резултат остана непрочетен|файла с резултати останаха непрочетени}: от една папка се четат "
       "най-много {2}."},
      {FindingCode::kResultsNoFiles, "It holds no result files (*.marvolin-result).",
       "В нея няма файлове с резултати (*.marvolin-result)."},
      {FindingCode::kResultsCsvExists,
       "It exists and is not a table of results this tool wrote; give the name of a new file.",
       "Съществува и не е таблица с резултати, записана от този инструмент; дайте име на нов файл."},
      {FindingCode::kResultsCsvNotWritten, "It was not written: {1}.", "Не е записан: {1}."},
      {FindingCode::kResultsCodeLine, "Give the pupil's name, class and code as NAME;CLASS;CODE.",
       "Дайте името на ученика, класа и кода като ИМЕ;КЛАС;КОД."},
      {FindingCode::kResultsCodeNoTest,
       "No test to read the code by: a code is read by its test's questions; give the test's program with "
       "--program, or one pupil's result file of the test.",
       "Няма тест, по който да се прочете кодът: кодът се чете по въпросите на теста си; дайте програмата на теста с "
       "--program или файла с резултат на един ученик от теста."},
      {FindingCode::kResultsProgramUnreadable, "The program cannot be read: give the test's program file.",
       "Програмата не може да се прочете: дайте файла на програмата на теста."},
      {FindingCode::kResultsProgramNoTest,
       "It is not a test's program made by this tool (no test's questions are written in it).",
       "Това не е програма на тест, направена с този инструмент (в нея няма записани въпроси на тест)."},
      {FindingCode::kResultsSecretNotHeld,
       "{1} {1|file is|files are} not checked: {1|its test was|their tests were} made with the secret {2}, which "
       "these tools do not hold (bring it from the computer the tests were made on: marvolin-bank secret --export "
       "there, --import here).",
       "{1} {1|файл не е проверен|файла не са проверени}: {1|тестът му е направен|тестовете им са направени} с "
       "тайния ключ {2}, който тези инструменти нямат (пренесете го от компютъра, на който са направени тестовете: "
       "там marvolin-bank secret --export, тук --import)."},
  }};
  // The span points into the table, which is static and so outlives the call.
  return kWords;
}

}  // namespace marvolin
