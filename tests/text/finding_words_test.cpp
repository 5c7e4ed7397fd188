/*
 * Checks how FillPattern puts values into message patterns, in Bulgarian and English, with one
 * table of cases run through a single loop.
 */
#include "text/finding_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvolin {
namespace {

TEST(FillPattern, QuotesValuesAndAgreesWithCounts) {
  struct Case {
    const char* name;
    std::string pattern;
    std::vector<FindingValue> values;
    std::string filled;
  };
  // Values are numbered from 1, and {k|one|many} picks its word by value k: 1 and -1 take the
  // first, 0, 2 and 5 the second. A missing value or a plural of a text gives "?".
  const std::vector<Case> cases = {
      {"text and number", "{1} has {2} options", {std::string("question 3"), 6LL}, "question 3 has 6 options"},
      {"one", "{1} {1|въпрос|въпроса}", {1LL}, "1 въпрос"},
      {"two", "{1} {1|въпрос|въпроса}", {2LL}, "2 въпроса"},
      {"five", "{1} {1|грешка|грешки}", {5LL}, "5 грешки"},
      {"none", "{1} {1|error|errors}", {0LL}, "0 errors"},
      {"minus one", "{1} {1|point|points}", {-1LL}, "-1 point"},
      {"second value decides", "{2|е внесен|са внесени} {2}", {std::string("x"), 1LL}, "е внесен 1"},
      {"a brace written twice", "{{1}", {7LL}, "{1}"},
      {"value missing", "{3}", {1LL}, "?"},
      {"plural of a text", "{1|a|b}", {std::string("x")}, "?"},
      {"a brace left open", "a { b", {}, "a { b"},
      {"a value that holds braces is not read again", "{1}", {std::string("{1}")}, "{1}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FillPattern(c.pattern, c.values), c.filled) << c.name;
  }
}

}  // namespace
}  // namespace marvolin
