// Time to read, check and analyse a class's folder: 1,000 result files of a
// 30-question test written into a scratch folder, then read from it as
// `marvolin-bank results` reads them, their seals checked, gathered, analysed
// and written as CSV. Prints the median of several runs and the mark.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "packaging/output_files.h"
#include "results/class_csv.h"
#include "results/class_results.h"
#include "results/result_file.h"
#include "results/test_key.h"
#include "tool/bank_tool/result_inputs.h"

namespace {

namespace fs = std::filesystem;
using marvolin::results::Attempt;

constexpr int kFiles = 1000;
constexpr int kQuestions = 30;
constexpr int kRuns = 7;

// Builds one pupil's attempt from the number alone, so that a run can be repeated with the same
// files. The mark is counted from the answers, which keeps the fields in agreement with each
// other.
Attempt PupilAttempt(int pupil) {
  Attempt a;
  a.test = {"geometria", "Геометрия", "1.0.0+20270101.080000", std::string(64, 'a')};
  a.pupil_name = "Ученик " + std::to_string(pupil);
  a.pupil_class = "7" + std::string(pupil % 2 == 0 ? "а" : "б");
  a.computer = "lab-" + std::to_string(pupil % 30);
  a.user = "ucenik";
  a.started = "2027-01-02T09:00:00+02:00";
  a.ended = "2027-01-02T09:31:17+02:00";
  for (int q = 1; q <= kQuestions; ++q) {
    // Pupil 0 on question 2 gives (0 + 6) % 5 = 1, the key; pupil 1 on question 1 gives (7 + 3) %
    // 5 = 0, no answer. Over 30 questions each of the five values comes up six times, so every
    // pupil has 6 right, though on different questions.
    const int chosen = (pupil * 7 + q * 3) % 5;  // 0 is no answer, 1 the key
    a.questions.push_back({q, "4213", chosen, chosen == 1});
    a.right += chosen == 1 ? 1 : 0;
  }
  a.total = kQuestions;
  // Multiplied before the division because both are whole numbers: 100 * 6 / 30 is 20, while 6 /
  // 30 first would give 0.
  a.percent = 100 * a.right / a.total;
  a.guessing = marvolin::results::Guessing::kOff;
  a.program_version = "1.0.0";
  return a;
}

// One timed pass from the folder to the CSV text; the size goes out through csv_bytes and the
// elapsed milliseconds are returned.
double OneRun(const fs::path& folder, const marvolin::results::KeyLookup& keys, std::size_t& csv_bytes) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<fs::path> places = {folder};
  const marvolin::ResultInputs inputs = marvolin::ReadResultInputs(places);
  std::vector<marvolin::results::NamedRead> files;
  files.reserve(inputs.files.size());
  for (const marvolin::ResultInput& input : inputs.files) {
    files.push_back({input.shown_as, marvolin::results::ReadResultFileText(input.bytes, input.shown_as, keys)});
  }
  const marvolin::results::ClassResults gathered = marvolin::results::GatherResults(files, {});
  // The CSV holds the per-question analysis of every table.
  csv_bytes = marvolin::results::ResultsCsv(gathered, marvolin::Language::kBulgarian).size();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  const marvolin::ScratchFolder scratch;
  const std::vector<unsigned char> secret(32, 42);
  const marvolin::results::Key key = marvolin::results::DeriveTestKey(secret, "geometria");
  const std::string key_id = marvolin::results::SecretId(secret);
  for (int pupil = 0; pupil < kFiles; ++pupil) {
    // The stream is a temporary, closed at the end of this statement, so each file is complete
    // before the timing starts. Binary mode keeps the sealed bytes as they were made.
    std::ofstream(scratch.path() / ("p" + std::to_string(pupil) + ".marvolin-result"), std::ios::binary)
        << marvolin::results::ResultFileText(PupilAttempt(pupil), key, key_id);
  }
  // Derives the key again on each call instead of handing back the one made above, so that work
  // counts in the measured time. An unknown id gets no key.
  const marvolin::results::KeyLookup keys = [&](std::string_view id, std::string_view name) {
    return id == key_id ? std::optional(marvolin::results::DeriveTestKey(secret, name)) : std::nullopt;
  };
  std::vector<double> times;
  times.reserve(kRuns);
  std::size_t csv_bytes = 0;
  for (int run = 0; run < kRuns; ++run) {
    times.push_back(OneRun(scratch.path(), keys, csv_bytes));
  }
  std::sort(times.begin(), times.end());
  std::printf(
      "%d result files read, checked, analysed and written as CSV (%zu bytes): median %.1f ms, slowest %.1f ms "
      "(mark: 1000 ms)\n",
      kFiles, csv_bytes, times[times.size() / 2], times.back());
  // With seven sorted times, index 7 / 2 = 3 is the fourth, the true median. The exit status is 1
  // when it reaches 1000 ms.
  return times[times.size() / 2] < 1000.0 ? 0 : 1;
}
