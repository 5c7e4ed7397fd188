#pragma once

#include <optional>

#include "results/result_file.h"
#include "tool/bank_tool/teacher_secret.h"

namespace marvolin {

// The keys the teacher's tools hold: a result made under her secret (the
// id it names is her secret's) gets its test's key; any other, none, and is
// read as not checked.
results::KeyLookup TeacherKeys(std::optional<TeacherSecret> secret);

}  // namespace marvolin
