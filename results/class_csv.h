#pragma once

#include <string>
#include <string_view>

#include "results/class_results.h"
#include "text/language.h"

namespace marvolin::results {

// Every test's class table and per-question table in one CSV file, one
// sheet when opened: a teacher gets one file to open, print or send, the
// tests one after another, each headed by its name, title and version.
std::string ResultsCsv(const ClassResults& results, Language language);

// The file begins as ResultsCsv begins it, in either language: a file the
// tools wrote, which a new one may replace.
bool IsResultsCsv(std::string_view start);

}  // namespace marvolin::results
