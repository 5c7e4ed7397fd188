/*
 * Checks which language messages are given in, as one table of settings and the language expected
 * from them. The settings are passed in as plain values, so the result does not depend on the
 * environment of the machine that runs the test.
 */
#include "tool/bank_tool/message_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace marvolin {
namespace {

constexpr auto kBg = Language::kBulgarian;
constexpr auto kEn = Language::kEnglish;
const std::optional<std::string> kUnset;

TEST(MessageLanguageTest, TheOverrideThenWindowsThenTheFirstLocaleVariableSetDecide) {
  struct Case {
    const char* name;
    LanguageSettings settings;
    Language expected;
  };
  // A row gives the override, LC_ALL, LC_MESSAGES, LANG and whether Windows is in Bulgarian, in
  // that order; members left off keep their defaults. An empty string is a set value to
  // std::optional, yet the rows expect it to be passed over like kUnset.
  const std::vector<Case> cases = {
      {"nothing set", {}, kEn},
      {"LANG Bulgarian", {kUnset, kUnset, kUnset, "bg_BG.UTF-8"}, kBg},
      {"LANG bare bg", {kUnset, kUnset, kUnset, "bg"}, kBg},
      {"LANG C", {kUnset, kUnset, kUnset, "C"}, kEn},
      {"LANG English", {kUnset, kUnset, kUnset, "en_GB.UTF-8"}, kEn},
      {"LC_ALL before LANG", {kUnset, "C.UTF-8", kUnset, "bg_BG.UTF-8"}, kEn},
      {"LC_ALL Bulgarian", {kUnset, "bg_BG.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, kBg},
      {"LC_MESSAGES before LANG", {kUnset, kUnset, "bg_BG.UTF-8", "en_US.UTF-8"}, kBg},
      {"an empty LC_ALL gives way", {kUnset, "", kUnset, "bg_BG.UTF-8"}, kBg},
      {"bg only at the start counts", {kUnset, kUnset, kUnset, "en_BG.UTF-8"}, kEn},
      {"override en", {"en", kUnset, kUnset, "bg_BG.UTF-8"}, kEn},
      {"override bg", {"bg", kUnset, kUnset, "C"}, kBg},
      {"override en over Windows", {"en", kUnset, kUnset, kUnset, true}, kEn},
      {"an unknown override is ignored", {"de", kUnset, kUnset, "bg_BG.UTF-8"}, kBg},
      {"an empty override is ignored", {"", kUnset, kUnset, "C"}, kEn},
      {"Windows in Bulgarian", {kUnset, kUnset, kUnset, kUnset, true}, kBg},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageLanguage(c.settings), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace marvolin
