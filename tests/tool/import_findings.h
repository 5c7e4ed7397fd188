#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tool/formats/import_words.h"
#include "tool/formats/imported_questions.h"

namespace marvolin {

// A finding a test expects of an import: its code and severity, the line it
// names (0: not checked), its values (empty: not checked) and the question's
// name (empty: not checked).
struct Told {
  FindingCode code;
  Severity severity;
  int line = 0;
  std::vector<FindingValue> values = {};
  std::string question = {};
};

inline Told Skip(FindingCode code, int line = 0, std::vector<FindingValue> values = {}, std::string question = {}) {
  return {code, Severity::kError, line, std::move(values), std::move(question)};
}
inline Told Warn(FindingCode code, int line = 0, std::vector<FindingValue> values = {}, std::string question = {}) {
  return {code, Severity::kWarning, line, std::move(values), std::move(question)};
}
inline Told Hint(FindingCode code, int line = 0, std::vector<FindingValue> values = {}) {
  return {code, Severity::kNote, line, std::move(values)};
}

// The findings as the tool prints them, for a failure's message.
inline std::string Printed(const ImportedQuestions& read) {
  return testing::PrintToString(ImportLines(read.findings, Language::kEnglish));
}

// Every finding is the one expected, in order, and names the file.
inline void ExpectTold(const ImportedQuestions& read, const std::vector<Told>& told, std::string_view file) {
  ASSERT_EQ(read.findings.size(), told.size()) << Printed(read);
  for (std::size_t i = 0; i < told.size(); ++i) {
    const Finding& got = read.findings[i].finding;
    const Told& want = told[i];
    SCOPED_TRACE(ImportLine(read.findings[i], Language::kEnglish));
    EXPECT_EQ(FindingCodeName(got.code), FindingCodeName(want.code));
    EXPECT_EQ(got.severity, want.severity);
    EXPECT_EQ(got.place.file, file);
    if (want.line > 0) {
      EXPECT_EQ(got.place.line, want.line);
    }
    if (!want.values.empty()) {
      EXPECT_EQ(got.values, want.values);
    }
    if (!want.question.empty()) {
      EXPECT_EQ(read.findings[i].question, want.question);
    }
  }
}

// The file's own fault as the tool prints it; empty when it has none.
inline std::string Error(const ImportedQuestions& read) {
  return read.error ? ImportLine({*read.error, ""}, Language::kEnglish) : "";
}

// The file is refused as a whole for this fault, at this line (-1: any).
inline void ExpectRefused(const ImportedQuestions& read, FindingCode code, std::string_view file, int line,
                          const std::vector<FindingValue>& values = {}) {
  ASSERT_TRUE(read.error.has_value()) << Printed(read);
  EXPECT_EQ(FindingCodeName(read.error->code), FindingCodeName(code)) << Error(read);
  EXPECT_EQ(read.error->severity, Severity::kError);
  EXPECT_EQ(read.error->place.file, file);
  if (line >= 0) {
    EXPECT_EQ(read.error->place.line, line) << Error(read);
  }
  if (!values.empty()) {
    EXPECT_EQ(read.error->values, values) << Error(read);
  }
  EXPECT_TRUE(read.questions.empty());
}

}  // namespace marvolin
