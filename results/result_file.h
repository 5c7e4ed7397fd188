#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "results/attempt.h"
#include "results/test_key.h"
#include "text/finding.h"

namespace marvolin::results {

// A result file's first line names its format and the format's version:
// "MARVOLIN-RESULT 1". A reader refuses a newer version than its own.
inline constexpr std::string_view kResultFormatName = "MARVOLIN-RESULT";
inline constexpr int kResultFormatVersion = 1;
// No result file comes near this size: a larger file is refused unread.
inline constexpr std::size_t kMaxResultFileBytes = std::size_t{1024} * 1024;

// A result file's bytes: the attempt, and the authentication of every byte
// before it under the test's key.
std::string ResultFileText(const Attempt& attempt, const Key& key, std::string_view key_id);

// What reading one result file found.
enum class Authenticity {
  kChecked,     // the file is as its test's program wrote it
  kAltered,     // a byte of it was changed since
  kNotChecked,  // the key it names is not the teacher's: read, but unproven
};

struct ReadFile {
  std::optional<Attempt> attempt;  // none when the file is not a whole result
  Authenticity authenticity = Authenticity::kNotChecked;
  std::vector<Finding> findings;  // why it could not be read, or what is wrong in it
};

// The key of the test a result names, if the teacher's tools hold its
// secret: the key id and the test's name as the file gives them.
using KeyLookup = std::function<std::optional<Key>(std::string_view key_id, std::string_view test_name)>;

// Reads a result file's bytes; `shown_as` names the file in the findings.
ReadFile ReadResultFileText(std::string_view bytes, std::string_view shown_as, const KeyLookup& keys);

}  // namespace marvolin::results
