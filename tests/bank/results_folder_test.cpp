// Results folders a teacher may give: the ones every pupil's program can
// write into, and each kind Windows or Debian cannot hold, with its finding.
#include "bank/results_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/finding_words.h"

namespace marvolin {
namespace {

// Keeps the codes in the order found, so comparing two lists checks the number and order of
// findings as well as their kinds.
std::vector<FindingCode> CodesOf(const std::vector<Finding>& findings) {
  std::vector<FindingCode> codes;
  codes.reserve(findings.size());
  for (const Finding& finding : findings) {
    codes.push_back(finding.code);
  }
  return codes;
}

TEST(ResultsFolder, TakesWhatBothSystemsHold) {
  // Several of these are near misses of the faults below: "COM10", "console" and "NUL-не" only
  // begin like device names, "C:" has its colon in the drive's place, and "." and ".." end in a
  // dot but are steps in a path. The 200 letters sit exactly on the length limit.
  const std::vector<std::string> folders = {R"(\\server\share\7а)",
                                            R"(D:\Резултати)",
                                            "/srv/results",
                                            "results",
                                            "../резултати/7 а клас",
                                            "D:/Results/2027",
                                            R"(.\results)",
                                            "C:",
                                            "NUL-не",
                                            "COM10",
                                            "console",
                                            "a.b",
                                            std::string(200, 'x')};
  for (const std::string& folder : folders) {
    EXPECT_EQ(CodesOf(ResultsFolderFindings(folder)), std::vector<FindingCode>{}) << folder;
  }
}

TEST(ResultsFolder, NamesEachFault) {
  using enum FindingCode;
  struct Case {
    // Added to each failure message, since all cases share the same checks.
    const char* name;
    std::string folder;
    std::vector<FindingCode> codes;
    // Belongs to the first finding only; left empty, the check of the second value is skipped.
    std::string quoted;  // the value after the folder, where there is one
  };
  // One kind of fault gives one finding however often it occurs: "a<b|c" has two bad characters
  // but quotes only the first, "<". Different kinds each give their own, as in the last case,
  // where the bad character comes before the device name. For a bad name the whole name is quoted,
  // with its extension or closing blank, and for a control character its code point.
  const std::vector<Case> cases = {
      {"empty", "", {kResultsFolderEmpty}, ""},
      {"not UTF-8", "D:\\\xC0\xC1", {kResultsFolderNotText}, ""},
      {"a tab", "D:\\7\tа", {kResultsFolderControlCharacter}, "U+0009"},
      {"a line break", "results\n", {kResultsFolderControlCharacter}, "U+000A"},
      {"DEL", "a\x7F", {kResultsFolderControlCharacter}, "U+007F"},
      {"a C1 control", "a\xC2\x85", {kResultsFolderControlCharacter}, "U+0085"},
      {"a colon past the drive", "D:\\a:b", {kResultsFolderWindowsCharacter}, ":"},
      {"a colon without a drive", "results:7", {kResultsFolderWindowsCharacter}, ":"},
      {"a question mark", R"(\\?\D:\results)", {kResultsFolderWindowsCharacter}, "?"},
      {"a star", "res*", {kResultsFolderWindowsCharacter}, "*"},
      {"quotes", "\"results\"", {kResultsFolderWindowsCharacter}, "\""},
      {"angle brackets and a bar", "a<b|c", {kResultsFolderWindowsCharacter}, "<"},
      {"a name ending in a dot", R"(D:\Резултати.\7а)", {kResultsFolderEndsInDotOrBlank}, "Резултати."},
      {"a name ending in a blank", "/srv/results /7a", {kResultsFolderEndsInDotOrBlank}, "results "},
      {"a last name ending in a blank", "results ", {kResultsFolderEndsInDotOrBlank}, "results "},
      {"a device", R"(D:\CON)", {kResultsFolderReservedName}, "CON"},
      {"a device in lower case with an extension", "results/nul.txt", {kResultsFolderReservedName}, "nul.txt"},
      {"a port", R"(\\server\share\com3)", {kResultsFolderReservedName}, "com3"},
      {"a printer port before a blank", "LPT9 .x", {kResultsFolderReservedName}, "LPT9 .x"},
      {"too long", std::string(201, 'x'), {kResultsFolderTooLong}, "201"},
      {"two faults", "D:\\a?\\AUX", {kResultsFolderWindowsCharacter, kResultsFolderReservedName}, "?"},
  };
  for (const Case& c : cases) {
    const std::vector<Finding> found = ResultsFolderFindings(c.folder);
    EXPECT_EQ(CodesOf(found), c.codes) << c.name;
    // Each case expects at least one code, so an empty result has already failed above; going on
    // keeps found[0] from being read out of range and lets the other cases run.
    if (found.empty()) {
      continue;
    }
    EXPECT_EQ(found[0].place.field, Field::kResults) << c.name;
    EXPECT_EQ(found[0].severity, Severity::kError) << c.name;
    // ASSERT rather than EXPECT, because the next line indexes the list and would read past its
    // end.
    ASSERT_FALSE(found[0].values.empty()) << c.name;
    // The first value repeats the folder as it was given, even when it is empty or not UTF-8.
    EXPECT_EQ(std::get<std::string>(found[0].values[0]), c.folder) << c.name;
    if (!c.quoted.empty()) {
      ASSERT_GE(found[0].values.size(), 2U) << c.name;
      const FindingValue& value = found[0].values[1];
      // The value may be a number or text. The length 201 comes as a number and is turned into
      // "201" so that one expected string serves both.
      EXPECT_EQ(std::holds_alternative<long long>(value) ? std::to_string(std::get<long long>(value))
                                                         : std::get<std::string>(value),
                c.quoted)
          << c.name;
    }
  }
}

// The limit on a single name is in bytes, apart from the limit on the whole folder in characters.
// 130 letters of two bytes make 260 bytes, over 255, while the folder has only 5 + 130 = 135
// characters, under 200, so the name's finding must come alone.
TEST(ResultsFolder, ANameOfMoreThan255BytesIsRefusedAtAnyLength) {
  std::string name;
  for (int i = 0; i < 130; ++i) {
    name += "а";  // two bytes each
  }
  const std::vector<Finding> found = ResultsFolderFindings("/srv/" + name);
  EXPECT_EQ(CodesOf(found), std::vector<FindingCode>{FindingCode::kResultsFolderNameTooLong});
}

// The first seven checks separate relative folders from those with a root or a drive, in either
// letter case. The rest show that a drive or a leading pair of backslashes makes a folder Windows
// only, while "//server/share" with forward slashes does not.
TEST(ResultsFolder, RelativeIsTakenFromTheProgramsFolder) {
  EXPECT_TRUE(ResultsFolderIsRelative("results"));
  EXPECT_TRUE(ResultsFolderIsRelative("../резултати"));
  EXPECT_TRUE(ResultsFolderIsRelative(R"(.\results)"));
  EXPECT_FALSE(ResultsFolderIsRelative("/srv/results"));
  EXPECT_FALSE(ResultsFolderIsRelative(R"(\\server\share\7а)"));
  EXPECT_FALSE(ResultsFolderIsRelative(R"(D:\Резултати)"));
  EXPECT_FALSE(ResultsFolderIsRelative("d:/results"));
  EXPECT_TRUE(ResultsFolderIsWindowsOnly(R"(\\server\share\7а)"));
  EXPECT_TRUE(ResultsFolderIsWindowsOnly("d:/results"));
  EXPECT_FALSE(ResultsFolderIsWindowsOnly("/srv/results"));
  EXPECT_FALSE(ResultsFolderIsWindowsOnly("//server/share"));
  EXPECT_FALSE(ResultsFolderIsWindowsOnly("results"));
}

TEST(ResultsFolder, EveryFindingHasWordsInBothLanguages) {
  // Listed by hand: a new folder code is covered by this test only once it is added here.
  const std::vector<FindingCode> codes = {
      FindingCode::kResultsFolderEmpty,
      FindingCode::kResultsFolderNotText,
      FindingCode::kResultsFolderControlCharacter,
      FindingCode::kResultsFolderWindowsCharacter,
      FindingCode::kResultsFolderEndsInDotOrBlank,
      FindingCode::kResultsFolderReservedName,
      FindingCode::kResultsFolderNameTooLong,
      FindingCode::kResultsFolderTooLong,
  };
  // Gives back the codes that lack a wording, so a failure names them.
  EXPECT_EQ(MissingWordings(codes, ResultsFolderWordings()), std::vector<FindingCode>{});
  // 201 one-byte letters pass the 255-byte limit on a name and break only the limit of 200
  // characters, hence exactly one finding.
  const std::vector<Finding> long_one = ResultsFolderFindings(std::string(201, 'x'));
  // Both renderings below use long_one[0], so the test stops here if there is none.
  ASSERT_EQ(long_one.size(), 1U);
  const std::string bulgarian = RenderFinding(long_one[0], Language::kBulgarian, ResultsFolderWordings());
  // The Bulgarian words must carry both the actual length and the limit; the English check looks
  // for the length alone. Each prints the whole sentence when the part is not found.
  EXPECT_NE(bulgarian.find("е дълга 201 знака, а може да има най-много 200"), std::string::npos) << bulgarian;
  const std::string english = RenderFinding(long_one[0], Language::kEnglish, ResultsFolderWordings());
  EXPECT_NE(english.find("is 201 characters long"), std::string::npos) << english;
}

}  // namespace
}  // namespace marvolin
