/*
 * Exercises the command that reads pupils' result files and answer codes, prints a table of
 * attempts and may write it as CSV, together with the small helpers it leans on. The command tests
 * build files in a scratch folder, fill a ResultsRequest and go through RunResults, which hands
 * the command FakeRead in place of the real reader and catches its exit code and both streams.
 * Checks on output look for fragments or whole lines of that text. The later tests call the
 * helpers directly: threshold parsing, terminal cleaning, column layout, key lookup and message
 * wording.
 */
#include "tool/bank_tool/results_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/exit_codes.h"
#include "compiler/temp_folder.h"
#include "made_program.h"
#include "results/result_code.h"
#include "results/test_key.h"
#include "text/finding_words.h"
#include "tool/bank_tool/program_code_test.h"
#include "tool/bank_tool/result_inputs.h"
#include "tool/bank_tool/results_finding_words.h"
#include "tool/bank_tool/results_keys.h"
#include "tool/bank_tool/terminal_table.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;

// The reader's stand-in, so that these tests are of the command alone:
// "NAME|CLASS|TEST|ANSWERS|c" (checked; "a" altered, "n" under a secret
// the teacher lacks) with ANSWERS a digit
// per question, 1 the key. Anything else is a file cut short.
results::ReadFile FakeRead(std::string_view bytes, std::string_view shown_as) {
  results::ReadFile read;
  std::vector<std::string> parts;
  std::stringstream in{std::string(bytes)};
  for (std::string part; std::getline(in, part, '|');) {
    parts.push_back(part);
  }
  // The count of fields is the sole test of a whole file: "Галя|7а|geo" gives 3 parts and "x"
  // gives 1, so both come back as a finding with no attempt. std::getline yields no part after a
  // final '|', so a fixture with its last field left empty is cut short as well.
  if (parts.size() != 5) {
    read.findings.push_back(MakeFinding(FindingCode::kResultsCannotRead, Severity::kError,
                                        {std::string(shown_as), 0, 0, Field::kNone, 0}, {std::string("cut short")}));
    return read;
  }
  results::Attempt a;
  // Title, version and the 64-character string are the same for every fixture, so two attempts
  // belong to different tests only through the name in the third field.
  a.test = {parts[2], "Заглавие", "1.0", std::string(64, 'a')};
  a.pupil_name = parts[0];
  a.pupil_class = parts[1];
  // The two times lie ten minutes apart, which the CSV test expects to see as 10:00.
  a.started = "2027-01-02T09:00:00+02:00";
  a.ended = "2027-01-02T09:10:00+02:00";
  a.computer = "lab";
  // Questions are numbered from 1 in the order of the digits. "112" gives answers 1, 1 and 2, of
  // which two are right, so right is 2 of a total of 3.
  for (const char c : parts[3]) {
    a.questions.push_back({static_cast<int>(a.questions.size()) + 1, "123", c - '0', c == '1'});
    a.right += c == '1' ? 1 : 0;
  }
  a.total = static_cast<int>(a.questions.size());
  // Integer division drops the fraction: 2 of 3 gives 66. The total is the divisor, so a fixture
  // needs at least one answer digit.
  a.percent = 100 * a.right / a.total;
  read.attempt = a;
  // Any last field but "a" starts out as checked; "n" then overrides that below and adds the
  // warning with the id 0123abcd, which the test of a secret not held expects to read in the
  // command's message.
  read.authenticity = parts[4] == "a" ? results::Authenticity::kAltered : results::Authenticity::kChecked;
  if (parts[4] == "n") {
    read.authenticity = results::Authenticity::kNotChecked;
    read.findings.push_back(MakeFinding(FindingCode::kResultKeyNotHeld, Severity::kWarning,
                                        {std::string(shown_as), 0, 0, Field::kResults, 0}, {std::string("0123abcd")}));
  }
  return read;
}

// What one run of the command leaves behind: its exit code and the text of each stream, kept apart
// so that a test can tell the table from the complaints.
struct Outcome {
  int rc;
  std::string out;
  std::string err;
};

// Each run gets fresh streams, so a test that runs the command several times sees only the output
// of the latest run.
Outcome RunResults(const ResultsRequest& request) {
  std::ostringstream out;
  std::ostringstream err;
  const int rc = ResultsCommand(request, FakeRead, out, err);
  return {rc, out.str(), err.str()};
}

// Binary mode keeps the byte order mark and each \r\n exactly as written, which the CSV checks
// compare byte for byte.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A class's folder as a share holds it: each file read or refused on its
// own, with its name, and the rest read; nothing but regular files opened.
TEST(ResultsCommand, ReadsEveryFileOfAFolderAndRefusesWhatIsNoResult) {
  const TempFolder folder;
  folder.Write("ana.marvolin-result", "Ана|7а|geometria|112|c");
  folder.Write("boyan.marvolin-result", "Боян|7а|geometria|111|a");
  folder.Write("vera.marvolin-result", "Вера|7а|istoria|111|c");
  folder.Write("cut.marvolin-result", "Галя|7а|geo");
  folder.Write("notes.txt", "a teacher's notes");
  folder.Write("sub/deep.marvolin-result", "Дора|7а|geometria|111|c");
  // /dev/zero has no end and a pipe without a writer blocks whoever opens it for reading, so a
  // command that opened either one would hang here instead of failing an expectation.
  fs::create_symlink("/dev/zero", folder.path() / "zero.marvolin-result");
  ASSERT_EQ(::mkfifo((folder.path() / "pipe.marvolin-result").c_str(), 0600), 0);
  // One byte over the limit, 1048577 against 1048576, so the refusal is tested right at its edge.
  folder.Write("huge.marvolin-result", std::string(kResultFileLimit + 1, 'x'));

  ResultsRequest request;
  request.places = {folder.path(), folder.path() / "ana.marvolin-result"};  // Ана's file named twice: read once
  request.test_name = "geometria";
  const Outcome run = RunResults(request);
  EXPECT_EQ(run.rc, kExitFaults);
  // The three attempts are those of Ана, Боян and Вера. Боян's is altered and Вера's is of
  // istoria, which leaves one counted. Reading Ана's file a second time, as a place of its own,
  // would make four attempts.
  EXPECT_NE(run.out.find("geometria (Заглавие), version 1.0: 3 attempts, 1 counted"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Ана"), std::string::npos);
  EXPECT_NE(run.out.find("altered"), std::string::npos);
  EXPECT_NE(run.out.find("checked, another test"), std::string::npos);
  EXPECT_EQ(run.out.find("Дора"), std::string::npos) << "a subfolder is not read";
  EXPECT_EQ(run.out.find("notes"), std::string::npos);
  EXPECT_EQ(run.err.find("notes"), std::string::npos) << "other files are passed over without a word";
  // Each expected text begins at the file's name, so the scratch folder's path in front of it does
  // not matter. Every refused file needs its own reason, and the exit code reports faults even
  // though other files were read.
  for (const std::string line :
       {"cut.marvolin-result: It cannot be read: cut short.",
        "zero.marvolin-result: Not read: it is a link, a device or a pipe",
        "pipe.marvolin-result: Not read: it is a link, a device or a pipe",
        "huge.marvolin-result: Not read: it has 1048577 bytes, more than a result file can have (1048576)."}) {
    EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
  }
}

// A place that does not exist and a folder without result files are two different findings, and
// one run reports both: the first must not stop the command from looking at the second.
TEST(ResultsCommand, SaysWhatItCannotRead) {
  const TempFolder folder;
  fs::create_directory(folder.path() / "empty");
  ResultsRequest request;
  request.places = {folder.path() / "missing", folder.path() / "empty"};
  request.language = Language::kBulgarian;
  const Outcome run = RunResults(request);
  EXPECT_EQ(run.rc, kExitFaults);
  EXPECT_NE(run.err.find("missing: Няма такъв файл или папка."), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("empty: В нея няма файлове с резултати (*.marvolin-result)."), std::string::npos) << run.err;
}

// Past 10,000 files the rest of a folder is left, and the teacher told how many.
TEST(ResultsCommand, ReadsAtMostTenThousandFilesOfAFolder) {
  // Names run from p100000 to p110001, all with six digits, so name order equals number order. The
  // first 10000 end at p109999, and p110000 and p110001 are the two left over. Each file holds
  // just "x", which FakeRead refuses, so every file that was opened shows up by name in the error
  // text.
  const TempFolder folder;
  for (std::size_t i = 0; i < kResultFolderLimit + 2; ++i) {
    std::ofstream(folder.path() / ("p" + std::to_string(100000 + i) + ".marvolin-result")) << "x";
  }
  ResultsRequest request;
  request.places = {folder.path()};
  const Outcome run = RunResults(request);
  EXPECT_NE(run.err.find("2 result files were left unread: at most 10000 are read from one folder."),
            std::string::npos);
  EXPECT_EQ(run.err.find("p110000.marvolin-result"), std::string::npos) << "the last in name order stay unread";
  EXPECT_NE(run.err.find("p109999.marvolin-result: It cannot be read: cut short."), std::string::npos);
}

// The command may replace a table it recognises as its own but must refuse any other file at that
// path. The three runs go through a new file, its own earlier table, and a teacher's file.
TEST(ResultsCommand, WritesTheCsvOnlyWhereNoTeachersFileIs) {
  const TempFolder folder;
  folder.Write("ana.marvolin-result", "Ана|7а|geometria|12|c");
  folder.Write("mine.csv", "a teacher's own table\r\n");
  ResultsRequest request;
  request.places = {folder.path() / "ana.marvolin-result"};
  request.language = Language::kBulgarian;
  request.csv = folder.path() / "7a.csv";
  Outcome run = RunResults(request);
  ASSERT_EQ(run.rc, 0) << run.err;
  EXPECT_NE(run.out.find("таблиците са записани в"), std::string::npos);
  const std::string csv = Contents(folder.path() / "7a.csv");
  // The table opens with the UTF-8 byte order mark and a title line in the request's language,
  // followed by the test's details.
  EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFМарволин – резултати\r\n\r\nТест;geometria;Заглавие;1.0\r\n")) << csv;
  // "12" is one right answer of two, hence 1;2;50. In Bulgarian the grade is written with a
  // decimal comma, 4,00, which is why the fields are parted by semicolons.
  EXPECT_NE(csv.find("\r\nАна;7а;1;2;50;4,00;4;Добър;;10:00;lab;проверен;"), std::string::npos) << csv;

  // again over its own table, in the other language: replaced
  request.language = Language::kEnglish;
  // The file on disk now starts with the Bulgarian title while this run writes English, so
  // recognising an own table must not depend on the language of the current request.
  run = RunResults(request);
  EXPECT_EQ(run.rc, 0) << run.err;
  EXPECT_TRUE(Contents(folder.path() / "7a.csv").starts_with("\xEF\xBB\xBFMarvolin results\r\n"));

  request.csv = folder.path() / "mine.csv";
  // A refusal has to leave the teacher's bytes untouched as well as report the fault, so the
  // contents are compared again after the run.
  run = RunResults(request);
  EXPECT_EQ(run.rc, kExitFaults);
  EXPECT_NE(run.err.find("mine.csv: It exists and is not a table of results this tool wrote"), std::string::npos);
  EXPECT_EQ(Contents(folder.path() / "mine.csv"), "a teacher's own table\r\n");
}

// No pupil's program reached a folder: the codes read by the test's program.
TEST(ResultsCommand, ReadsCodesByTheTestsProgramAlone) {
  const TempFolder folder;
  folder.Write("marvolin-proba.exe", fixtures::MadeProgram("Проверка за Тото - 1"));
  std::vector<Finding> findings;
  const std::optional<results::CodeTest> test = CodeTestOfProgram(folder.path() / "marvolin-proba.exe", findings);
  ASSERT_TRUE(test.has_value());
  // The code is built with the layout read from the program itself, the same program the command
  // is then given, so both sides agree on how the answers are packed.
  const std::string code =
      results::ResultCode(results::CodeContent{3, results::Guessing::kAgrees, {2, 1, 5, 2}}, test->layout);
  // The second line carries the same code without its last character. It must be refused by file
  // and line number, codes.txt:2, while the first line still counts; the exit code is therefore
  // kExitFaults although an attempt is printed.
  folder.Write("codes.txt", "Ана;7а;" + code + "\nБоян;7а;" + code.substr(0, code.size() - 1) + "\n");
  ResultsRequest request;
  request.codes = folder.path() / "codes.txt";
  request.program = folder.path() / "marvolin-proba.exe";
  const Outcome run = RunResults(request);
  EXPECT_EQ(run.rc, kExitFaults);
  EXPECT_NE(run.out.find("proba (Проба), version 1.0.0+20270101.080000: 1 attempt, 1 counted"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("answers agree"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("not checked, from a code"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("codes.txt:2: "), std::string::npos) << run.err;
}

// A class made on another computer: one line for all its files, not one a file.
TEST(ResultsCommand, SaysOnceThatTheFilesOfASecretItLacksAreNotChecked) {
  // The "n" files each bring their own warning with the same id, and the command has to fold the
  // three into one line. The whole error text is compared, so a single extra line fails the test.
  // Warnings alone leave the exit code at 0, and attempts that are not checked still count.
  const TempFolder folder;
  for (const char* name : {"a", "b", "c"}) {
    folder.Write(std::string(name) + ".marvolin-result", std::string(name) + "|7а|geometria|12|n");
  }
  ResultsRequest request;
  request.places = {folder.path()};
  const Outcome run = RunResults(request);
  EXPECT_EQ(run.rc, 0) << run.err;
  EXPECT_EQ(run.err,
            "3 files are not checked: their tests were made with the secret 0123abcd, which these tools do not hold "
            "(bring it from the computer the tests were made on: marvolin-bank secret --export there, --import "
            "here).\n");
  EXPECT_NE(run.out.find("3 attempts, 3 counted"), std::string::npos);
}

// With no attempt of the wanted test, the output opens with a sentence saying so, yet the
// geometria attempt is still listed and marked as another test. The analysis by question is left
// out altogether.
TEST(ResultsCommand, SaysWhenTheTestAskedForHasNoResult) {
  const TempFolder folder;
  folder.Write("ana.marvolin-result", "Ана|7а|geometria|12|c");
  ResultsRequest request;
  request.places = {folder.path()};
  request.test_name = "fizika";
  const Outcome run = RunResults(request);
  EXPECT_TRUE(run.out.starts_with("fizika: no result of this test was read; 1 result is of other tests\n")) << run.out;
  EXPECT_NE(run.out.find("checked, another test"), std::string::npos);
  EXPECT_EQ(run.out.find("Share right"), std::string::npos) << "no questions to analyse";
}

TEST(ResultsCommand, GradesByTheTeachersThresholds) {
  EXPECT_EQ(ThresholdScale("50,65,80,90")->thresholds, (std::array<int, 4>{50, 65, 80, 90}));
  // A scale is four rising numbers of at most two or three digits within a percentage. The refused
  // texts are too few, too many, a letter, a value of 190, a pair out of order, an empty field and
  // a trailing comma.
  for (const char* bad :
       {"", "50,65,80", "50,65,80,90,95", "50,65,80,x", "50,65,80,190", "65,50,80,90", "50,,80,90", "50,65,80,90,"}) {
    EXPECT_EQ(ThresholdScale(bad), std::nullopt) << bad;
  }
}

// Each unwanted character becomes exactly one '?', whatever its length in bytes: U+202E reverses
// the reading direction, U+0085 is a control character outside ASCII, and a lone 0xD0 is a UTF-8
// character cut in half. Of the escape sequence only the escape byte is replaced, since the
// remaining "[2J" is plain text without it. Tab and line feed go too, as either would break a row
// of the table.
TEST(TerminalText, ShowsNoControlOrReorderingCharacter) {
  EXPECT_EQ(TerminalText("Иван"), "Иван");
  EXPECT_EQ(TerminalText("a\x1b[2Jb"), "a?[2Jb");
  EXPECT_EQ(TerminalText("a\u202Eb"), "a?b");
  EXPECT_EQ(TerminalText("a\u0085b"), "a?b");
  EXPECT_EQ(TerminalText("a\xD0"), "a?");
  EXPECT_EQ(TerminalText("a\tb\n"), "a?b?");
}

TEST(PrintTable, AlignsByCharactersNotBytes) {
  // The flags make the second column right-aligned. "Име" is 3 characters but 6 bytes, and "Верни"
  // is 5 characters, so "Ян" gets one space of padding, two between the columns, and three more
  // before "12". Widths taken in bytes would push the columns apart.
  results::TextTable table{{"Име", "Верни"}, {false, true}, {{"Ана", "2"}, {"Ян", "12"}}};
  std::ostringstream out;
  PrintTable(table, out);
  EXPECT_EQ(out.str(), "Име  Верни\nАна      2\nЯн      12\n");
}

// Only a result made under the teacher's own secret gets a key.
TEST(TeacherKeys, GiveTheKeyOfTheTeachersOwnSecretOnly) {
  const TeacherSecret secret(32, 7);
  const TeacherSecret other(32, 8);
  // The lookup compares the id a result names with the id of the secret it was made from, and
  // derives a key only when they match. Without a secret it can still be called, and it answers
  // nullopt.
  const results::KeyLookup keys = TeacherKeys(secret);
  EXPECT_EQ(keys(results::SecretId(secret), "geometria"), results::DeriveTestKey(secret, "geometria"));
  EXPECT_EQ(keys(results::SecretId(other), "geometria"), std::nullopt);
  EXPECT_EQ(keys("", "geometria"), std::nullopt);
  EXPECT_EQ(TeacherKeys(std::nullopt)(results::SecretId(secret), "geometria"), std::nullopt);
}

TEST(ResultsReadingWordings, EveryCodeHasWordsInBothLanguages) {
  const std::vector<FindingCode> codes = {
      FindingCode::kResultsMissing,      FindingCode::kResultsNotAFile,          FindingCode::kResultsFileTooLarge,
      FindingCode::kResultsCannotRead,   FindingCode::kResultsTooManyFiles,      FindingCode::kResultsNoFiles,
      FindingCode::kResultsCsvExists,    FindingCode::kResultsCsvNotWritten,     FindingCode::kResultsCodeLine,
      FindingCode::kResultsCodeNoTest,   FindingCode::kResultsProgramUnreadable, FindingCode::kResultsProgramNoTest,
      FindingCode::kResultsSecretNotHeld};
  EXPECT_TRUE(MissingWordings(codes, ResultsReadingWordings()).empty());
  // A count of 1 must pick the singular form; the limit of 10000 is the second value and fills its
  // own place in the sentence.
  const Finding one = MakeFinding(FindingCode::kResultsTooManyFiles, Severity::kError, {}, {1LL, 10000LL});
  EXPECT_EQ(RenderFinding(one, Language::kBulgarian, ResultsReadingWordings()),
            "1 файл с резултат остана непрочетен: от една папка се четат най-много 10000.");
  // Here 5 picks the plural, and 4 fills the brackets at the end, so swapped values would show.
  const Finding many = MakeFinding(FindingCode::kResultsFileTooLarge, Severity::kError, {}, {5LL, 4LL});
  EXPECT_EQ(RenderFinding(many, Language::kBulgarian, ResultsReadingWordings()),
            "Не е прочетен: има 5 байта, повече, отколкото може да има файл с резултат (4).");
}

}  // namespace
}  // namespace marvolin
