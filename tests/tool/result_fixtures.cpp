// Writes a class's folder of result files for the results command's tests:
// result_fixtures FOLDER SECRET_FOLDER. Every file is sealed under the
// tests' teacher's secret (32 bytes of 42), kept in SECRET_FOLDER as her
// tools keep it; beside them, the files a real folder gathers that are no
// result, and beside the folder the list of codes the teacher typed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "results/attempt.h"
#include "results/result_code.h"
#include "results/result_file.h"
#include "results/test_key.h"
#include "tool/bank_tool/teacher_secret.h"

namespace {

namespace fs = std::filesystem;
using marvolin::results::Attempt;

const std::vector<unsigned char> kSecret(32, 42);

// A three-question test whose key is option 1 of every question, shown in
// the order "231", ended at 09:12:05.
Attempt AttemptOf(const std::string& test, const std::string& name, const std::vector<int>& chosen,
                  const std::string& started) {
  Attempt a;
  a.test = {test, "Правоъгълен триъгълник", "1.0.0+20270101.080000", std::string(64, 'c')};
  a.pupil_name = name;
  a.pupil_class = "7а";
  a.computer = "LAB-PC-07";
  a.user = "ucenik";
  a.started = started;
  a.ended = "2027-01-02T09:12:05+02:00";
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    a.questions.push_back({static_cast<int>(i) + 1, "231", chosen[i], chosen[i] == 1});
    a.right += chosen[i] == 1 ? 1 : 0;
  }
  a.total = static_cast<int>(chosen.size());
  a.percent = 100 * a.right / a.total;
  a.program_version = "1.0.0";
  return a;
}

std::string Sealed(const Attempt& attempt) {
  return marvolin::results::ResultFileText(attempt, marvolin::results::DeriveTestKey(kSecret, attempt.test.name),
                                           marvolin::results::SecretId(kSecret));
}

void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: result_fixtures FOLDER SECRET_FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  const fs::path secret_folder = argv[2];
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::remove_all(secret_folder);
  fs::create_directories(secret_folder);
  Write(secret_folder / marvolin::kTeacherSecretFileName, std::string(kSecret.begin(), kSecret.end()));
  Write(folder / "ana.marvolin-result",
        Sealed(AttemptOf("geometria", "Ана Иванова", {1, 1, 2}, "2027-01-02T09:00:00+02:00")));
  Write(folder / "boyan.marvolin-result",
        Sealed(AttemptOf("geometria", "Боян", {1, 2, 3}, "2027-01-02T09:01:00+02:00")));
  Write(folder / "boyan-again.marvolin-result",
        Sealed(AttemptOf("geometria", "боян", {1, 1, 1}, "2027-01-02T09:05:00+02:00")));
  Write(folder / "vera.marvolin-result",
        Sealed(AttemptOf("geometria", "=1+2 Вера", {2, 2, 0}, "2027-01-02T09:02:00+02:00")));
  Write(folder / "istoria.marvolin-result",
        Sealed(AttemptOf("istoria", "Дора", {1, 1, 1}, "2027-01-02T09:03:00+02:00")));
  // Галя's 33 % made 99 % with a text editor
  std::string altered = Sealed(AttemptOf("geometria", "Галя", {1, 2, 2}, "2027-01-02T09:04:00+02:00"));
  const std::size_t percent = altered.find("33");
  if (percent == std::string::npos) {
    std::cerr << "result_fixtures: the file holds no percent to alter\n";
    return 1;
  }
  altered.replace(percent, 2, "99");
  Write(folder / "galya.marvolin-result", altered);
  const std::string whole = Sealed(AttemptOf("geometria", "Евгени", {1, 1, 1}, "2027-01-02T09:06:00+02:00"));
  Write(folder / "cut.marvolin-result", whole.substr(0, whole.size() / 2));
  Write(folder / "notes.txt", "a teacher's notes\n");
  fs::create_symlink("/dev/zero", folder / "zero.marvolin-result");
  // Beside the folder, the codes the teacher typed: one whole, one with its
  // second group mistyped, a line that is no code.
  std::string code = marvolin::results::ResultCode(AttemptOf("geometria", "Жана", {1, 1, 2}, ""));
  Write(folder.parent_path() / "codes.txt", "Жана;7а;" + code + "\r\n");
  code[6] = code[6] == 'A' ? 'B' : 'A';
  std::ofstream(folder.parent_path() / "codes.txt", std::ios::app) << "Зоя;7а;" << code << "\r\nЗоя 7а\r\n";
  return 0;
}
