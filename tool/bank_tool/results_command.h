#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "results/grade.h"
#include "results/result_file.h"
#include "text/finding.h"
#include "text/language.h"

namespace marvolin {

struct ResultsRequest {
  std::vector<std::filesystem::path> places;     // result files and folders of them
  std::optional<std::filesystem::path> csv;      // the CSV to write
  std::optional<std::filesystem::path> codes;    // the result codes pupils copied, "name;class;CODE" a line
  std::optional<std::filesystem::path> program;  // the test's program, whose questions the codes are read by
  std::optional<std::string> test_name;          // only this test; the others marked as another test
  results::GradeScale scale;
  Language language = Language::kEnglish;
  std::filesystem::path secret_folder;  // where the teacher's secret is kept
};

// Reads one result file's bytes, checking it with the teacher's keys.
using ResultReader = std::function<results::ReadFile(std::string_view bytes, std::string_view shown_as)>;

// Reads the results, prints each test's class table and per-question table
// to out and what is wrong with a file, with the file's name, to err, and
// writes the CSV. Gives 0, or 1 when a file could not be read or was
// altered, or the CSV was not written.
int ResultsCommand(const ResultsRequest& request, const ResultReader& read, std::ostream& out, std::ostream& err);

// The same with the result files' own reader and the keys of the teacher's
// secret; a secret that cannot serve is reported, and the files read as not
// checked.
int ResultsCommand(const ResultsRequest& request, std::ostream& out, std::ostream& err);

// Writes a class's CSV in one step where no file is, or over a table the
// tools wrote; a teacher's own file of that name is never replaced.
std::optional<Finding> WriteResultsCsv(const std::filesystem::path& file, const std::string& bytes, Language language);

// "50,65,80,90": the least percent for 3, 4, 5 and 6; none when it is not
// four ordered whole numbers from 0 to 100.
std::optional<results::GradeScale> ThresholdScale(std::string_view text);

}  // namespace marvolin
