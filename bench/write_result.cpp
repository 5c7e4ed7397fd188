// Time from "Оценяване" to the pupil's result on the disk: the attempt made
// into its file (JSON and HMAC), its name drawn, and the file written in one
// step (a synced temporary renamed) into a results folder, with the result
// code beside it. The folder is the first argument, else a fresh one in the
// system's temporary folder, removed after.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "results/outbox.h"
#include "results/result_code.h"
#include "results/result_file.h"
#include "results/result_file_name.h"
#include "results/result_writer.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
namespace results = marvolin::results;

double TimeMs(const std::function<void()>& step) {
  const auto start = Clock::now();
  step();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(const char* name, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double share) {
    return ms[static_cast<std::size_t>(share * static_cast<double>(ms.size() - 1))];
  };
  std::printf("%-16s median %.3f ms  p90 %.3f ms  max %.3f ms  over %zu\n", name, at(0.5), at(0.9), ms.back(),
              ms.size());
}

// The shipped test's size: twenty questions of four options and the repeat.
results::Attempt ShippedSizeAttempt() {
  results::Attempt attempt;
  attempt.test = {"geometria", "Правоъгълен триъгълник", "1.0.0+20261218.093015", std::string(64, 'a')};
  attempt.pupil_name = "Иванка Петрова";
  attempt.pupil_class = "7а";
  attempt.computer = "LAB-PC-07";
  attempt.user = "ucenik";
  attempt.started = "2027-01-02T09:15:00+02:00";
  attempt.ended = "2027-01-02T09:31:42+02:00";
  for (int row = 0; row < 21; ++row) {
    const int bank_number = row == 20 ? 1 : ((row * 7) % 20) + 1;
    attempt.questions.push_back({bank_number, "3142", (row % 4) + 1, row % 4 == 0});
  }
  attempt.right = 6;
  attempt.total = 21;
  attempt.percent = 28;
  attempt.guessing = results::Guessing::kAgrees;
  attempt.program_version = "1.0.0";
  return attempt;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool own_folder = argc < 2;
  const fs::path folder = own_folder
                              ? fs::temp_directory_path() / ("marvolin-bench-" + std::to_string(std::random_device()()))
                              : fs::path(argv[1]);
  fs::create_directories(folder);
  const results::Attempt attempt = ShippedSizeAttempt();
  const results::Key key{};
  constexpr int kRuns = 200;

  std::vector<double> file_ms;
  std::vector<double> code_ms;
  std::vector<double> write_ms;
  int failed = 0;
  for (int run = 0; run < kRuns; ++run) {
    std::string text;
    file_ms.push_back(TimeMs([&] { text = results::ResultFileText(attempt, key, "0123456789abcdef"); }));
    code_ms.push_back(TimeMs([&] { (void)results::ResultCode(attempt); }));
    write_ms.push_back(TimeMs([&] {
      const std::string name =
          results::ResultFileName(attempt.test.name, std::chrono::system_clock::now(), results::SystemRandom);
      failed += results::WriteResultFile(folder, name, text).has_value() ? 1 : 0;
    }));
  }
  Print("result file", file_ms);
  Print("result code", code_ms);
  Print("written, synced", write_ms);
  std::printf("into %s; %d of %d writes failed; the mark is 50 ms\n", folder.string().c_str(), failed, kRuns);
  if (own_folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  return failed == 0 ? 0 : 1;
}
