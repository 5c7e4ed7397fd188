#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/attempt.h"
#include "text/finding.h"

namespace marvolin::results {

// The 32 characters of a result code: no O or 0, no I or 1, which a pupil
// copying from the screen and a teacher typing could take for each other.
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr int kCodeGroupLength = 5;  // four characters of the code's content and the group's check

// What the pupil's program and the teacher's tools both know of a test: its
// identity and, for each question a code carries, its bank number and how
// many options it has. The code's order: the bank's, with the guessing
// check's repeat of question 1 last.
struct CodeLayout {
  std::string test_name;
  std::string bank_digest;
  std::vector<int> bank_numbers;
  std::vector<int> option_counts;

  bool operator==(const CodeLayout&) const = default;
};

// The layout as the teacher's tools make it from the bank: each question's
// option count, in bank order, and whether the guessing check repeats
// question 1.
CodeLayout MakeCodeLayout(const TestIdentity& test, const std::vector<int>& option_counts, bool guessing_check);

// The layout of the questions an attempt shows: its bank's questions and
// option counts, as the pupil's program has them.
CodeLayout LayoutOf(const Attempt& attempt);

// What a result code carries.
struct CodeContent {
  int right = 0;
  Guessing guessing = Guessing::kOff;
  std::vector<int> chosen;  // for each question of the layout: the option position chosen, 1-based; 0 for none

  bool operator==(const CodeContent&) const = default;
};

// The content of an attempt's code, in its layout's order.
CodeContent ContentOf(const Attempt& attempt);

// The code, in groups of five joined by '-': "K7M2Q-X9ABH-...". Fewer
// questions give fewer groups; 29 questions of five options fit in five.
std::string ResultCode(const CodeContent& content, const CodeLayout& layout);
std::string ResultCode(const Attempt& attempt);

// How many characters, without the dashes, this layout's codes have.
int CodeLength(const CodeLayout& layout);

struct DecodedCode {
  std::optional<CodeContent> content;  // none when the code does not check out
  std::vector<Finding> findings;       // which group is wrong, the length, or another test's code
};

// Reads a code as a teacher types it: lower case, blanks and dashes
// anywhere, and Cyrillic letters that look like the code's Latin ones.
DecodedCode DecodeResultCode(std::string_view typed, const CodeLayout& layout);

}  // namespace marvolin::results
