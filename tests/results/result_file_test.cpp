/*
 * Tests the signed text form of an attempt: a first line with the format's name and version, the
 * attempt as JSON, and a last line with the key's id and an HMAC-SHA256 over what stands before
 * it. SampleFile and SampleJson take their text from ResultFileText, Replaced changes one spot in
 * it, and Signed puts a matching MAC on chosen JSON, so a fault can lie either in the signing or
 * inside an authentic file. ReadResultFileText gets these bytes with a key lookup, and the tests
 * compare the attempt, its authenticity and the finding codes. The last test renders the results
 * codes in both languages.
 */
#include "results/result_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/hmac_sha256.h"
#include "results/results_words.h"
#include "sample_attempt.h"
#include "text/finding_words.h"

namespace marvolin::results {
namespace {

// HeldKey answers to this id alone, so a file written under another id reads as one whose key is
// not held.
constexpr std::string_view kKeyId = "0123456789abcdef";

// Ignores the test name, so these tests turn on the key's id; the test that records the lookup's
// arguments covers the name.
std::optional<Key> HeldKey(std::string_view key_id, std::string_view /*test_name*/) {
  return key_id == kKeyId ? std::optional<Key>(SampleKey()) : std::nullopt;
}

// A file with any JSON text in it, signed as the program signs: the faults
// inside an authentic file.
std::string Signed(const std::string& json_text, std::string_view first_line = "MARVOLIN-RESULT 1") {
  // The MAC is taken over both lines with their newlines, so a changed version line breaks it as
  // surely as changed JSON. The MAC line itself is added afterwards and is not covered.
  std::string text = std::string(first_line) + "\n" + json_text + "\n";
  return text + "HMAC-SHA256 " + std::string(kKeyId) + " " + HexText(HmacSha256(SampleKey(), text)) + "\n";
}

// Replaces the first match only. When `from` is not in the text, the test fails here instead of
// going on unnoticed with an unchanged file; the text is then returned as it came, since replace
// at npos would throw.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string SampleFile() { return ResultFileText(SampleAttempt(), SampleKey(), kKeyId); }

// The JSON text of the sample, as ResultFileText writes it.
std::string SampleJson() {
  const std::string file = SampleFile();
  const std::size_t start = file.find('\n') + 1;
  // The search starts at size - 2 to step over the newline that ends the file, and so finds the
  // one before the MAC line. For "a\nb\nc\n", of 6 bytes, it starts at 4 and finds 3; with start
  // at 2 the result is "b". The JSON comes back without its newline, which Signed adds again.
  const std::size_t end = file.rfind('\n', file.size() - 2);
  return file.substr(start, end - start);
}

// Keeps the findings' order and number, so comparing with a list of one code also shows that no
// second finding was reported.
std::vector<FindingCode> Codes(const ReadFile& read) {
  std::vector<FindingCode> codes;
  for (const Finding& finding : read.findings) {
    codes.push_back(finding.code);
  }
  return codes;
}

TEST(ResultFile, ReadsBackWhatItWroteAsChecked) {
  const std::string file = SampleFile();
  EXPECT_TRUE(file.starts_with("MARVOLIN-RESULT 1\n{"));
  const ReadFile read = ReadResultFileText(file, "a.marvolin-result", HeldKey);
  ASSERT_TRUE(read.attempt.has_value());
  // Compares the whole attempt, so a field that is written but not read back, or the other way
  // round, shows here if the sample's value differs from the default.
  EXPECT_EQ(*read.attempt, SampleAttempt());
  EXPECT_EQ(read.authenticity, Authenticity::kChecked);
  EXPECT_TRUE(read.findings.empty());
  EXPECT_EQ(ResultFileText(SampleAttempt(), SampleKey(), kKeyId), file) << "the same attempt, the same bytes";
}

TEST(ResultFile, LooksTheKeyUpByTheIdAndTestNameItNames) {
  std::string asked_id;
  std::string asked_name;
  // Hands out the key whatever it is asked, and copies both views into strings that outlive the
  // call. The name expected below is the first field of the sample attempt's test.
  const KeyLookup keys = [&](std::string_view key_id, std::string_view test_name) {
    asked_id = key_id;
    asked_name = test_name;
    return std::optional<Key>(SampleKey());
  };
  EXPECT_EQ(ReadResultFileText(SampleFile(), "a", keys).authenticity, Authenticity::kChecked);
  EXPECT_EQ(asked_id, kKeyId);
  EXPECT_EQ(asked_name, "geometria");
}

TEST(ResultFile, AnyByteOfTheAttemptChangedIsSeenAsAltered) {
  const std::string file = SampleFile();
  const std::size_t start = file.find('\n') + 1;
  const std::size_t end = file.rfind('\n', file.size() - 2);
  // The loop covers the JSON text alone, without the first line, the MAC line or the newlines
  // around it.
  for (std::size_t at = start; at < end; ++at) {
    std::string changed = file;
    // Flips the lowest bit, which always gives a different byte: '{', 0x7B, becomes 'z', 0x7A.
    // Many such changes leave no valid JSON, so the test asks nothing about the attempt and only
    // wants kResultAltered to be the first finding.
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    const ReadFile read = ReadResultFileText(changed, "a", HeldKey);
    EXPECT_EQ(read.authenticity, Authenticity::kAltered) << "byte " << at;
    ASSERT_FALSE(read.findings.empty());
    EXPECT_EQ(read.findings.front().code, FindingCode::kResultAltered) << "byte " << at;
  }
}

TEST(ResultFile, AFileCutAtAnyByteIsSeenAsCutShort) {
  const std::string file = SampleFile();
  // Runs from the empty file to the one that lacks just its last newline. A cut must not be
  // reported as an alteration, though the MAC is missing or incomplete in these files too.
  for (std::size_t size = 0; size < file.size(); ++size) {
    const ReadFile read = ReadResultFileText(file.substr(0, size), "a", HeldKey);
    EXPECT_FALSE(read.attempt.has_value()) << size;
    EXPECT_EQ(Codes(read), std::vector{FindingCode::kResultCutShort}) << size;
  }
}

TEST(ResultFile, AnAlteredScoreIsStillShownMarkedAsAltered) {
  // The JSON stays well formed, so the attempt can still be read although the MAC no longer fits.
  // The percent still says 25 beside 4 of 4, and no finding is expected for that.
  const std::string file = Replaced(SampleFile(), "\"right\": 1,", "\"right\": 4,");
  const ReadFile read = ReadResultFileText(file, "a", HeldKey);
  EXPECT_EQ(read.authenticity, Authenticity::kAltered);
  ASSERT_TRUE(read.attempt.has_value());
  EXPECT_EQ(read.attempt->right, 4);
  EXPECT_EQ(Codes(read), std::vector{FindingCode::kResultAltered});
}

TEST(ResultFile, AKeyNotHeldReadsTheAttemptAsNotChecked) {
  // Signed with the right key but under an id HeldKey does not know, so the reader has nothing to
  // check the MAC with. That is a warning that carries the unknown id, and the attempt is still
  // given.
  const std::string file = ResultFileText(SampleAttempt(), SampleKey(), "fedcba9876543210");
  const ReadFile read = ReadResultFileText(file, "a", HeldKey);
  EXPECT_EQ(read.authenticity, Authenticity::kNotChecked);
  ASSERT_TRUE(read.attempt.has_value());
  EXPECT_EQ(*read.attempt, SampleAttempt());
  ASSERT_EQ(Codes(read), std::vector{FindingCode::kResultKeyNotHeld});
  EXPECT_EQ(read.findings[0].severity, Severity::kWarning);
  EXPECT_EQ(std::get<std::string>(read.findings[0].values.at(0)), "fedcba9876543210");
  // A default-made lookup must give the same authenticity as one that finds no key.
  EXPECT_EQ(ReadResultFileText(file, "a", KeyLookup()).authenticity, Authenticity::kNotChecked);
}

TEST(ResultFile, RefusesWhatIsNoWholeResult) {
  const std::string file = SampleFile();
  struct Case {
    const char* name;
    std::string bytes;
    FindingCode code;
    // A row that leaves this out expects kNotChecked; the two rows about a wrong MAC line and
    // signed non-JSON set it to kAltered.
    Authenticity authenticity = Authenticity::kNotChecked;
  };
  // A text that is a beginning of the format's first line counts as cut short, while one that
  // departs from it is no result file. Version 0 is no version, and version 2 is reported as newer
  // whatever its JSON holds. The oversized row is the limit plus the 18 bytes of the first line.
  // Text that is no JSON counts as altered even when its MAC fits.
  const std::vector<Case> cases = {
      {"empty", "", FindingCode::kResultCutShort},
      {"cut in the first line", "MARVOL", FindingCode::kResultCutShort},
      {"cut after the format's name", "MARVOLIN-RESULT 1", FindingCode::kResultCutShort},
      {"cut in the attempt", file.substr(0, file.size() / 2), FindingCode::kResultCutShort},
      {"cut in the last line", file.substr(0, file.size() - 10), FindingCode::kResultCutShort},
      {"cut before the last newline", file.substr(0, file.size() - 1), FindingCode::kResultCutShort},
      {"the last line lost", file.substr(0, file.rfind('\n', file.size() - 2) + 1), FindingCode::kResultCutShort},
      {"another program's file", "PK\x03\x04 a zip archive", FindingCode::kResultNotAResultFile},
      {"a text file", "Иванка Петрова 7а 25%\n", FindingCode::kResultNotAResultFile},
      {"a longer format name", Replaced(file, "MARVOLIN-RESULT 1", "MARVOLIN-RESULTS 1"),
       FindingCode::kResultNotAResultFile},
      {"version not a number", Replaced(file, "RESULT 1", "RESULT one"), FindingCode::kResultNotAResultFile},
      {"version zero", Replaced(file, "RESULT 1", "RESULT 0"), FindingCode::kResultNotAResultFile},
      {"a newer format", Signed("{\"anything\": 1}", "MARVOLIN-RESULT 2"), FindingCode::kResultNewerFormat},
      {"past the size limit", "MARVOLIN-RESULT 1\n" + std::string(kMaxResultFileBytes, ' '),
       FindingCode::kResultTooLarge},
      {"the MAC line changed by hand", Replaced(file, "HMAC-SHA256 " + std::string(kKeyId), "HMAC-SHA256 x y"),
       FindingCode::kResultAltered, Authenticity::kAltered},
      {"signed text that is not JSON", Signed("{\"test\": "), FindingCode::kResultAltered, Authenticity::kAltered},
  };
  for (const Case& c : cases) {
    const ReadFile read = ReadResultFileText(c.bytes, "a", HeldKey);
    EXPECT_FALSE(read.attempt.has_value()) << c.name;
    EXPECT_EQ(Codes(read), std::vector{c.code}) << c.name;
    EXPECT_EQ(read.authenticity, c.authenticity) << c.name;
    for (const Finding& finding : read.findings) {
      // The name passed to the reader must come back as the place of the finding.
      EXPECT_EQ(finding.place.file, "a") << c.name;
    }
  }
}

TEST(ResultFile, NamesEveryFieldMissingOrOfTheWrongKind) {
  struct Case {
    const char* name;
    std::string from;
    std::string to;
    // The code and the field's path, in the order the reader reports them.
    std::vector<std::pair<FindingCode, std::string>> findings;
  };
  // 4294967296 is 2 to the power 32, one more than 32 unsigned bits hold. The first "chosen": 0
  // belongs to the sample's third question, so the path questions[3] counts from 1. In the row
  // that makes the test a number, the object moves to old_test to keep the braces balanced, and
  // that unknown field draws no finding.
  const std::vector<Case> cases = {
      {"the pupil's name missing",
       "\"name\": \"Иванка Петрова\",",
       "",
       {{FindingCode::kResultFieldMissing, "pupil.name"}}},
      {"a number written as text",
       "\"right\": 1,",
       R"("right": "1",)",
       {{FindingCode::kResultFieldWrongType, "score.right"}}},
      {"a number too large",
       "\"total\": 4,",
       "\"total\": 4294967296,",
       {{FindingCode::kResultFieldWrongType, "score.total"}}},
      {"a question's field wrong",
       "\"chosen\": 0,",
       "\"chosen\": null,",
       {{FindingCode::kResultFieldWrongType, "questions[3].chosen"}}},
      {"a guessing verdict unknown",
       R"("guessing": "differs")",
       R"("guessing": "maybe")",
       {{FindingCode::kResultFieldWrongType, "guessing"}}},
      {"the test not an object",
       "\"test\": {",
       R"("test": 5, "old_test": {)",
       {{FindingCode::kResultFieldWrongType, "test"}}},
      {"two faults at once",
       R"("computer": "LAB-PC-07",)",
       R"("user": 1, "computer": true,)",
       {{FindingCode::kResultFieldWrongType, "computer"}, {FindingCode::kResultFieldWrongType, "user"}}},
  };
  for (const Case& c : cases) {
    std::string json = Replaced(SampleJson(), c.from, c.to);
    // The last row writes a user of its own, so the sample's user is taken out to leave one in the
    // object. That row puts user before computer in the text yet expects computer first: the
    // findings do not follow the order of the text.
    if (c.to.starts_with("\"user\": 1")) {
      json = Replaced(json, R"("user": "ucenik",)", "");
    }
    // Signed again after the change, so the MAC fits and the findings come from the fields alone.
    const ReadFile read = ReadResultFileText(Signed(json), "a", HeldKey);
    EXPECT_FALSE(read.attempt.has_value()) << c.name;
    EXPECT_EQ(read.authenticity, Authenticity::kChecked) << c.name;
    std::vector<std::pair<FindingCode, std::string>> found;
    for (const Finding& finding : read.findings) {
      found.emplace_back(finding.code, std::get<std::string>(finding.values.at(0)));
    }
    EXPECT_EQ(found, c.findings) << c.name;
  }
}

TEST(ResultFile, KeepsAnAttemptWhoseNamesHoldControlCharactersAndShowsThemSafely) {
  struct Case {
    const char* name;
    std::string written;
    std::string shown;
  };
  // One character becomes one U+FFFD, the bytes EF BF BD, whatever its length: ESC has one byte,
  // U+0085 two and U+202E three. The printable "[2J" after the ESC stays.
  const std::vector<Case> cases = {
      {"an escape sequence", "Иванка\x1b[2J", "Иванка\xef\xbf\xbd[2J"},
      {"a line break", "Ива\nнка", "Ива\xef\xbf\xbdнка"},
      {"a C1 control", "Ива\xc2\x85нка", "Ива\xef\xbf\xbdнка"},
      {"the text turned backwards",
       "\xe2\x80\xae"
       "акнавИ",
       "\xef\xbf\xbd"
       "акнавИ"},
  };
  for (const Case& c : cases) {
    Attempt attempt = SampleAttempt();
    attempt.pupil_name = c.written;
    // The name is signed as written and cleaned in what the reader returns; cleaning it before the
    // MAC was compared would make the file look altered.
    const ReadFile read = ReadResultFileText(ResultFileText(attempt, SampleKey(), kKeyId), "a", HeldKey);
    ASSERT_TRUE(read.attempt.has_value()) << c.name;
    EXPECT_EQ(read.authenticity, Authenticity::kChecked) << c.name;
    EXPECT_EQ(read.attempt->pupil_name, c.shown) << c.name;
    ASSERT_EQ(Codes(read), std::vector{FindingCode::kResultControlCharacters}) << c.name;
    EXPECT_EQ(read.findings[0].severity, Severity::kWarning) << c.name;
    EXPECT_EQ(read.findings[0].values, (std::vector<FindingValue>{std::string("pupil.name"), c.shown})) << c.name;
  }
}

TEST(ResultsWords, EveryCodeHasWordsInBothLanguagesForEveryCount) {
  std::vector<FindingCode> codes;
// The list macro applies this one to the code names it holds, so a code added to that list is
// tested here without a change.
#define MARVOLIN_RESULTS_CODE(name) codes.push_back(FindingCode::name);
  MARVOLIN_RESULTS_CODES(MARVOLIN_RESULTS_CODE)
#undef MARVOLIN_RESULTS_CODE
  EXPECT_TRUE(MissingWordings(codes, ResultsWordings()).empty());
  for (const FindingCode code : codes) {
    // One, two and five try the singular and the plural wordings. The count is passed twice, so a
    // wording with two numbers finds both.
    for (const long long count : {1LL, 2LL, 5LL}) {
      const Finding finding = MakeFinding(code, Severity::kError, {}, {count, count});
      const std::string english = RenderFinding(finding, Language::kEnglish, ResultsWordings());
      const std::string bulgarian = RenderFinding(finding, Language::kBulgarian, ResultsWordings());
      EXPECT_EQ(english.find('?'), std::string::npos) << FindingCodeName(code) << " " << english;
      EXPECT_EQ(english.find('{'), std::string::npos) << FindingCodeName(code) << " " << english;
      EXPECT_EQ(bulgarian.find('{'), std::string::npos) << FindingCodeName(code) << " " << bulgarian;
      EXPECT_NE(english, bulgarian) << FindingCodeName(code);
      // Octal 320 is 0xD0, the byte that starts U+0400 to U+043F in UTF-8, which takes in the
      // capitals and the small letters up to п.
      EXPECT_NE(bulgarian.find('\320'), std::string::npos) << FindingCodeName(code) << " is not in Cyrillic";
    }
  }
  // The two numbers differ, so the sentence shows that the first picks the singular "знак" and the
  // second fills the other place.
  const Finding length = MakeFinding(FindingCode::kResultCodeLength, Severity::kError, {}, {1LL, 25LL});
  EXPECT_EQ(RenderFinding(length, Language::kBulgarian, ResultsWordings()),
            "Кодът има 1 знак, а кодовете на този тест имат 25.");
}

}  // namespace
}  // namespace marvolin::results
