#include "results/class_results.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "results/attempt_time.h"
#include "results/pupil_key.h"
#include "results/result_code.h"

namespace marvolin::results {

namespace {

// A time that cannot be read sorts after every real one.
long long StartOf(const AttemptRow& row) {
  return UtcSeconds(row.attempt.started).value_or(std::numeric_limits<long long>::max());
}

AttemptRow RowOf(const NamedRead& file, const GradeScale& scale) {
  AttemptRow row;
  row.file = file.file;
  row.attempt = *file.read.attempt;
  row.authenticity = file.read.authenticity;
  row.grade = GradeOf(row.attempt.right, row.attempt.total, scale);
  row.findings = file.read.findings;
  row.from_code = file.from_code;
  const std::optional<long long> start = UtcSeconds(row.attempt.started);
  const std::optional<long long> end = UtcSeconds(row.attempt.ended);
  if (start && end && *end >= *start) {
    row.seconds_taken = *end - *start;
  }
  return row;
}

std::string VersionKey(const TestIdentity& test) { return test.version + '\n' + test.bank_digest; }

// The version most of the trusted attempts are of; of two as many, the
// later one to be started, which is the edition the teacher gives now.
TestIdentity MainVersion(const std::vector<AttemptRow>& rows) {
  struct Tally {
    int count = 0;
    long long latest = std::numeric_limits<long long>::min();
    TestIdentity test;
  };
  std::map<std::string, Tally> tallies;
  const bool any_trusted = std::any_of(rows.begin(), rows.end(),
                                       [](const AttemptRow& r) { return r.authenticity != Authenticity::kAltered; });
  for (const AttemptRow& row : rows) {
    if (row.standing == Standing::kAnotherTest || row.standing == Standing::kCopy ||
        (any_trusted && row.authenticity == Authenticity::kAltered)) {
      continue;
    }
    Tally& tally = tallies[VersionKey(row.attempt.test)];
    ++tally.count;
    tally.latest = std::max(tally.latest, UtcSeconds(row.attempt.started).value_or(tally.latest));
    tally.test = row.attempt.test;
  }
  const auto best = std::max_element(tallies.begin(), tallies.end(), [](const auto& a, const auto& b) {
    return std::tie(a.second.count, a.second.latest) < std::tie(b.second.count, b.second.latest);
  });
  return best == tallies.end() ? TestIdentity{} : best->second.test;
}

// What tells one attempt from another: a file copied under a new name holds
// the same, to the second.
std::string AttemptKey(const Attempt& a) {
  std::string key = VersionKey(a.test) + '\n' + a.test.name + '\n' + a.pupil_name + '\n' + a.pupil_class + '\n' +
                    a.started + '\n' + a.ended + '\n' + a.computer + '\n' + a.user + '\n';
  for (const ShownQuestion& q : a.questions) {
    key += std::to_string(q.bank_number) + ':' + q.order + ':' + std::to_string(q.chosen) + ';';
  }
  return key;
}

// What a code tells of an attempt: a pupil's code of an attempt whose file
// came too is the same attempt.
std::string CodedKey(const Attempt& a) {
  std::string key = VersionKey(a.test) + '\n' + PupilKey(a.pupil_name) + '\n' + PupilKey(a.pupil_class) + '\n' +
                    std::to_string(a.right) + '\n';
  for (const int chosen : ContentOf(a).chosen) {
    key += std::to_string(chosen) + ';';
  }
  return key;
}

// The second of two files that hold one attempt is its copy, and so is a
// code of an attempt whose file is there; an altered file is nobody's copy,
// whatever it claims.
void MarkCopies(std::vector<AttemptRow>& rows) {
  std::set<std::string> seen;
  std::set<std::string> coded;
  const auto trusted = [](const AttemptRow& row) {
    return row.standing == Standing::kCounted && row.authenticity != Authenticity::kAltered;
  };
  for (AttemptRow& row : rows) {
    if (trusted(row) && !row.from_code) {
      coded.insert(CodedKey(row.attempt));
      if (!seen.insert(AttemptKey(row.attempt)).second) {
        row.standing = Standing::kCopy;
      }
    }
  }
  for (AttemptRow& row : rows) {
    if (trusted(row) && row.from_code && !coded.insert(CodedKey(row.attempt)).second) {
      row.standing = Standing::kCopy;
    }
  }
}

// Every attempt after a pupil's first, of any version; an altered file's
// name is not to be believed, so it neither is nor makes a second attempt.
void MarkSecondAttempts(std::vector<AttemptRow>& rows) {
  std::vector<AttemptRow*> by_start;
  for (AttemptRow& row : rows) {
    if (row.standing != Standing::kAnotherTest && row.standing != Standing::kCopy &&
        row.authenticity != Authenticity::kAltered) {
      by_start.push_back(&row);
    }
  }
  std::stable_sort(by_start.begin(), by_start.end(),
                   [](const AttemptRow* a, const AttemptRow* b) { return StartOf(*a) < StartOf(*b); });
  std::set<std::string> seen;
  for (AttemptRow* row : by_start) {
    const std::string pupil = PupilKey(row->attempt.pupil_name) + '\n' + PupilKey(row->attempt.pupil_class);
    if (!seen.insert(pupil).second && row->standing == Standing::kCounted) {
      row->standing = Standing::kSecondAttempt;
    }
  }
}

void SortRows(std::vector<AttemptRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const AttemptRow& a, const AttemptRow& b) {
    return std::make_tuple(PupilKey(a.attempt.pupil_class), PupilKey(a.attempt.pupil_name), StartOf(a), a.file) <
           std::make_tuple(PupilKey(b.attempt.pupil_class), PupilKey(b.attempt.pupil_name), StartOf(b), b.file);
  });
}

TestTable MakeTable(std::string name, std::vector<AttemptRow> rows) {
  MarkCopies(rows);
  TestTable table;
  table.test = MainVersion(rows);
  table.test.name = std::move(name);
  const std::string main = VersionKey(table.test);
  for (AttemptRow& row : rows) {
    if (row.standing == Standing::kCounted && VersionKey(row.attempt.test) != main) {
      row.standing = Standing::kAnotherVersion;
    }
  }
  MarkSecondAttempts(rows);
  SortRows(rows);
  table.rows = std::move(rows);
  return table;
}

}  // namespace

bool Counted(const AttemptRow& row) {
  return row.standing == Standing::kCounted && row.authenticity != Authenticity::kAltered;
}

ClassResults GatherResults(std::span<const NamedRead> files, const GatherOptions& options) {
  ClassResults out;
  std::map<std::string, std::vector<AttemptRow>> by_test;
  for (const NamedRead& file : files) {
    if (!file.read.attempt) {
      out.unread.push_back({file.file, file.read.findings});
      continue;
    }
    AttemptRow row = RowOf(file, options.scale);
    if (options.test_name && row.attempt.test.name != *options.test_name) {
      row.standing = Standing::kAnotherTest;
    }
    by_test[options.test_name.value_or(row.attempt.test.name)].push_back(std::move(row));
  }
  if (options.test_name && by_test.empty()) {
    by_test[*options.test_name];
  }
  for (auto& [name, rows] : by_test) {
    out.tables.push_back(MakeTable(name, std::move(rows)));
  }
  return out;
}

}  // namespace marvolin::results
