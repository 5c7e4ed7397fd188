#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "results/attempt.h"
#include "results/grade.h"
#include "results/result_file.h"
#include "text/finding.h"

namespace marvolin::results {

// How an attempt stands to the table it is in.
enum class Standing {
  kCounted,         // this test's version, the pupil's first attempt: counted in the analysis
  kAnotherTest,     // a test other than the one the teacher asked for
  kAnotherVersion,  // the same test's name, but another edition or bank
  kSecondAttempt,   // the same name and class was seen with an earlier start
  kCopy,            // the same attempt as another file's: a copy of it, counted once
};

struct AttemptRow {
  std::string file;  // as the teacher should see it
  Attempt attempt;
  Authenticity authenticity = Authenticity::kNotChecked;
  Standing standing = Standing::kCounted;
  Grade grade;
  std::optional<long long> seconds_taken;  // none when a time cannot be read or runs backwards
  std::vector<Finding> findings;           // what the reader found wrong in the file
  bool from_code = false;                  // typed from the pupil's result code, not read from a file
};

// Counted in the class's figures: a file as its program wrote it (or one
// whose key the teacher lacks) or a code, of the test's own version, the
// pupil's first attempt. The per-question analysis counts the files only:
// a code carries the options chosen, not which of them were right.
bool Counted(const AttemptRow& row);

// One test's table: its rows sorted by class, then name, then start.
struct TestTable {
  TestIdentity test;  // the version most attempts are of
  std::vector<AttemptRow> rows;
};

struct UnreadFile {
  std::string file;
  std::vector<Finding> findings;
};

struct ClassResults {
  std::vector<TestTable> tables;  // by test name
  std::vector<UnreadFile> unread;
};

// One file as read, with the name it is shown by.
struct NamedRead {
  std::string file;
  ReadFile read;
  bool from_code = false;
};

struct GatherOptions {
  std::optional<std::string> test_name;  // only this test's table, the rest marked as another test
  GradeScale scale;
};

ClassResults GatherResults(std::span<const NamedRead> files, const GatherOptions& options);

}  // namespace marvolin::results
