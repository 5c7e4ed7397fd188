// The teacher's results secret in a scratch profile: made once, whole and
// for her eyes only, never written over what stands in its place, and
// carried to another computer by export and import.
#include "tool/bank_tool/teacher_secret.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/exit_codes.h"
#include "compiler/temp_folder.h"
#include "results/test_key.h"
#include "tool/bank_tool/results_make_words.h"
#include "tool/bank_tool/secret_command.h"
#include "tool/bank_tool/secret_file.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts up from `first`, so that each secret is known and two differ.
RandomSource Counting(unsigned char first) {
  // Fills the whole span and reports success. Counting(1) gives a 32-byte secret of 1, 2 and so on
  // up to 32; past 255 the cast wraps round to 0.
  return [first](std::span<unsigned char> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<unsigned char>(first + i);
    }
    return true;
  };
}

// Walks through a profile's first use: nothing there, then a secret made, then the same one found
// again. The folder is two levels below the scratch one and does not exist yet, so making the
// secret has to create the path as well.
TEST(TeacherSecret, IsMadeOnceWholeAndForItsUserAlone) {
  const TempFolder profile;
  const fs::path folder = profile.path() / "config" / "marvolin";
  EXPECT_FALSE(ReadTeacherSecret(folder).secret.has_value());
  EXPECT_FALSE(ReadTeacherSecret(folder).fault.has_value()) << "none yet is no fault";
  bool made = false;
  const SecretLookup first = TeacherSecretMadeIfNeeded(folder, Counting(1), made);
  ASSERT_TRUE(first.secret.has_value());
  EXPECT_TRUE(made);
  EXPECT_EQ(first.secret->size(), kTeacherSecretBytes);
  // The first byte shows that the secret came from the given source, Counting(1), and from nowhere
  // else.
  EXPECT_EQ((*first.secret)[0], 1);
  const fs::path file = folder / kTeacherSecretFileName;
  // Masking with perms::all leaves just the access bits, which must be reading and writing for the
  // owner and nothing for group or others.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // The next make takes the same secret, whatever the random source says.
  const SecretLookup second = TeacherSecretMadeIfNeeded(folder, Counting(99), made);
  // The flag was true after the first call, so this also shows that a call which finds a secret
  // sets it back to false.
  EXPECT_FALSE(made);
  EXPECT_EQ(second.secret, first.secret);
  EXPECT_EQ(LoadTeacherSecret(folder), first.secret);
  // Nothing but the secret is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Each case puts something unusable at the secret's path. Making one must then fail with the
// matching code, name the path, and neither repair nor replace what is there; loading must yield
// nothing as well.
TEST(TeacherSecret, WhatStandsInItsPlaceIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file)> prepare;
    FindingCode code;
  };
  const std::vector<Case> cases = {
      {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }, FindingCode::kSecretNotAFile},
      {"a link to a secret",
       [](const fs::path& file) {
         // The link's target has exactly 32 bytes, a valid size, so the refusal can come only from
         // its being a link.
         std::ofstream(file.parent_path() / "elsewhere", std::ios::binary) << std::string(32, 'x');
         fs::create_symlink(file.parent_path() / "elsewhere", file);
       },
       FindingCode::kSecretNotAFile},
      {"too short", [](const fs::path& file) { std::ofstream(file, std::ios::binary) << std::string(31, 'x'); },
       FindingCode::kSecretWrongSize},
      {"empty", [](const fs::path& file) { std::ofstream(file, std::ios::binary).flush(); },
       FindingCode::kSecretWrongSize},
      {"an exported text in its place",
       [](const fs::path& file) { std::ofstream(file, std::ios::binary) << SecretFileText(TeacherSecret(32, 5)); },
       FindingCode::kSecretWrongSize},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case keeps one case's leftovers from deciding the next.
    const TempFolder profile;
    const fs::path file = profile.path() / kTeacherSecretFileName;
    c.prepare(file);
    const std::string before = fs::is_regular_file(file) ? Contents(file) : "";
    // Starts as true so that the check below proves the call clears the flag on failure too.
    bool made = true;
    const SecretLookup found = TeacherSecretMadeIfNeeded(profile.path(), Counting(1), made);
    EXPECT_FALSE(found.secret.has_value()) << c.name;
    EXPECT_FALSE(made) << c.name;
    ASSERT_TRUE(found.fault.has_value()) << c.name;
    EXPECT_EQ(found.fault->code, c.code) << c.name;
    EXPECT_EQ(std::get<std::string>(found.fault->values.at(0)), file.string()) << c.name;
    // symlink_status does not follow links, unlike is_regular_file(file) above, so the comparison
    // of contents runs for the cases with a real file at the path and is passed over for the
    // folder and the link.
    if (fs::is_regular_file(fs::symlink_status(file))) {
      EXPECT_EQ(Contents(file), before) << c.name;
    }
    EXPECT_FALSE(LoadTeacherSecret(profile.path()).has_value()) << c.name;
  }
}

// A source that returns false has filled nothing usable, so no secret may be stored from it. The
// folder "m" must not exist afterwards either: a failed make leaves no trace in the profile.
TEST(TeacherSecret, WithoutARandomSourceNothingIsWritten) {
  const TempFolder profile;
  bool made = true;
  const SecretLookup found = TeacherSecretMadeIfNeeded(
      profile.path() / "m", [](std::span<unsigned char>) { return false; }, made);
  ASSERT_TRUE(found.fault.has_value());
  EXPECT_EQ(found.fault->code, FindingCode::kSecretNoRandomSource);
  EXPECT_FALSE(fs::exists(profile.path() / "m"));
}

TEST(TeacherSecret, TheSystemsRandomSourceGivesDifferentSecrets) {
  // The buffers get their full size first, because the source fills the bytes it is given and
  // cannot make room for more. Two random secrets of 32 bytes would coincide with a chance of 1 in
  // 2^256, so equal ones mean the source is not working.
  TeacherSecret a(kTeacherSecretBytes);
  TeacherSecret b(kTeacherSecretBytes);
  ASSERT_TRUE(SystemRandomBytes(a));
  ASSERT_TRUE(SystemRandomBytes(b));
  EXPECT_NE(a, b);
}

TEST(TeacherSecret, IsKeptInTheUsersConfigurationFolder) {
  using Environment = std::map<std::string, std::string>;
  // Each row is a whole environment and the folder it must lead to. XDG_CONFIG_HOME wins when it
  // is an absolute path; otherwise the folder lies under .config in HOME.
  const struct {
    const char* name;
    Environment environment;
    fs::path folder;
  } kCases[] = {
      {"XDG_CONFIG_HOME", {{"XDG_CONFIG_HOME", "/home/m/cfg"}, {"HOME", "/home/m"}}, "/home/m/cfg/marvolin"},
      {"a relative XDG_CONFIG_HOME is ignored",
       {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/m"}},
       "/home/m/.config/marvolin"},
      {"an empty one too", {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/m"}}, "/home/m/.config/marvolin"},
      {"HOME alone", {{"HOME", "/home/мария"}}, "/home/мария/.config/marvolin"},
  };
  for (const auto& c : kCases) {
    // Stands in for the process environment, which the test therefore neither reads nor changes. A
    // variable set to nothing comes back as an empty string and a missing one as nullopt, so the
    // row with the empty value really differs from the row with HOME alone.
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(TeacherSecretFolder(lookup), c.folder) << c.name;
  }
}

TEST(SecretFile, ReadsBackWhatExportWritesAndNothingElse) {
  TeacherSecret secret(kTeacherSecretBytes);
  for (std::size_t i = 0; i < secret.size(); ++i) {
    // The step of 37 spreads the bytes over the whole range, past 127 and round again: 4 * 37 is
    // 148, and 7 * 37 is 259, which wraps to 3. The hex text thus has letters as well as digits,
    // and no two bytes are equal.
    secret[i] = static_cast<unsigned char>(i * 37);
  }
  const std::string text = SecretFileText(secret);
  EXPECT_EQ(SecretOfFileText(text), secret);
  // Adds what a Windows editor may add on saving: a byte order mark in front, a carriage return
  // before the first line feed, and another line end after the text.
  std::string windows = "\xEF\xBB\xBF" + text;
  windows.insert(windows.find('\n'), "\r");
  EXPECT_EQ(SecretOfFileText(windows + "\r\n"), secret) << "saved again by Notepad";
  std::string upper = text;
  // Starts at the first line feed, so the heading keeps its case and only the hex digits a to f
  // turn into capitals; 32 is the distance between the two cases in ASCII.
  for (std::size_t i = text.find('\n'); i < upper.size(); ++i) {
    upper[i] = upper[i] >= 'a' && upper[i] <= 'f' ? static_cast<char>(upper[i] - 32) : upper[i];
  }
  EXPECT_EQ(SecretOfFileText(upper), secret);
  // Two hex digits for each of the 32 bytes make the 64 characters that follow the heading.
  const std::string digits = text.substr(text.find('\n') + 1, 64);
  // Each text breaks one rule: nothing at all, digits without the heading, 62 digits, 66 digits, a
  // "g" among the digits, a heading with one letter too many, and 32 raw bytes, the form the
  // profile keeps and not the exported one.
  for (const std::string& wrong :
       {std::string(), digits, "Marvolin results secret\n" + digits.substr(0, 62),
        "Marvolin results secret\n" + digits + "00", "Marvolin results secret\n" + digits.substr(0, 63) + "g",
        "Marvolin results secrets\n" + digits, std::string(32, '\0')}) {
    EXPECT_FALSE(SecretOfFileText(wrong).has_value()) << wrong;
  }
}

struct Ran {
  int code;
  std::string out;
  std::string err;
};

// The requests below are written by position: the profile folder, the file to export to, the file
// to import from, whether to replace, and the language. With both files left empty the command
// just shows which secret is held and where.
Ran Secret(const SecretRequest& request) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = SecretCommand(request, out, err);
  return {code, out.str(), err.str()};
}

// Follows one secret from a first profile through a carried file into a second one. Only the
// folder for the carried file is created beforehand, so the import must make the second profile's
// folder itself.
TEST(SecretCommand, CarriesTheSecretToAnotherComputer) {
  const TempFolder scratch;
  const fs::path home = scratch.path() / "home";
  const fs::path other = scratch.path() / "other";
  const fs::path carried = scratch.path() / "stick" / "secret.txt";
  fs::create_directories(carried.parent_path());
  EXPECT_EQ(Secret({home, carried, {}, false, Language::kEnglish}).code, kExitFaults) << "none to export yet";
  bool made = false;
  const TeacherSecret secret = *TeacherSecretMadeIfNeeded(home, Counting(1), made).secret;
  const std::string id = results::SecretId(secret);

  const Ran shown = Secret({home, {}, {}, false, Language::kEnglish});
  EXPECT_EQ(shown.code, 0);
  EXPECT_NE(shown.out.find("(id " + id + ") is kept in " + (home / kTeacherSecretFileName).string()), std::string::npos)
      << shown.out;

  const Ran exported = Secret({home, carried, {}, false, Language::kEnglish});
  EXPECT_EQ(exported.code, 0) << exported.err;
  EXPECT_NE(exported.out.find("wrote the teacher's results secret (id " + id + ")"), std::string::npos);
  // The exported file holds the secret in readable form, so it gets the same owner-only access as
  // the stored one.
  EXPECT_EQ(fs::status(carried).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const std::string written = Contents(carried);
  // Exporting again is refused even though the file there already holds this very secret; the path
  // being taken is enough.
  const Ran again = Secret({home, carried, {}, false, Language::kEnglish});
  EXPECT_EQ(again.code, kExitFaults);
  EXPECT_NE(again.err.find("exists already"), std::string::npos) << again.err;
  EXPECT_EQ(Contents(carried), written) << "an export never writes over a file";

  const Ran imported = Secret({other, {}, carried, false, Language::kBulgarian});
  EXPECT_EQ(imported.code, 0) << imported.err;
  EXPECT_NE(imported.out.find("вече се пази в"), std::string::npos) << imported.out;
  EXPECT_EQ(LoadTeacherSecret(other), secret);
  // Then the second computer gives every test the key the first one gives.
  EXPECT_EQ(results::DeriveTestKey(*LoadTeacherSecret(other), "geometria"),
            results::DeriveTestKey(secret, "geometria"));
  // Importing the secret already held is a success that changes nothing, and it needs no leave to
  // replace.
  const Ran twice = Secret({other, {}, carried, false, Language::kEnglish});
  EXPECT_EQ(twice.code, 0);
  EXPECT_NE(twice.out.find("holds that secret already"), std::string::npos) << twice.out;
}

// The profile holds the bytes 1 to 32 and the carried file 32 bytes of 9, so the two clearly
// differ. Without the replace flag the import must keep the old secret and tell the teacher which
// option would change it.
TEST(SecretCommand, ImportTakesThePlaceOfAnotherSecretOnlyWhenAsked) {
  const TempFolder scratch;
  const fs::path home = scratch.path() / "home";
  const fs::path carried = scratch.path() / "theirs.txt";
  scratch.Write("theirs.txt", SecretFileText(TeacherSecret(32, 9)));
  bool made = false;
  const TeacherSecret own = *TeacherSecretMadeIfNeeded(home, Counting(1), made).secret;

  const Ran refused = Secret({home, {}, carried, false, Language::kEnglish});
  EXPECT_EQ(refused.code, kExitFaults);
  EXPECT_NE(refused.err.find("holds another secret"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--replace"), std::string::npos) << refused.err;
  EXPECT_EQ(LoadTeacherSecret(home), own);

  const Ran replaced = Secret({home, {}, carried, true, Language::kEnglish});
  EXPECT_EQ(replaced.code, 0) << replaced.err;
  // Replacing has a price: results made under the old secret can no longer be checked here, and
  // the message has to say so.
  EXPECT_NE(replaced.out.find("made with the old one now read as not checked"), std::string::npos) << replaced.out;
  EXPECT_EQ(LoadTeacherSecret(home), TeacherSecret(32, 9));
  // A single entry in the folder shows that the replacement leaves neither a temporary file nor a
  // copy of the old secret beside the new one.
  EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 1);
}

TEST(SecretCommand, RefusesWhatIsNotASecretAndADamagedOneUnlessReplaced) {
  const TempFolder scratch;
  const fs::path home = scratch.path() / "home";
  scratch.Write("notes.txt", "Marvolin results secret\nnot hex at all\n");
  // Starts with a perfectly good secret, so accepting it on its beginning alone would pass. The
  // 5000 spaces after it must make the import refuse the file.
  scratch.Write("big.txt", SecretFileText(TeacherSecret(32, 9)) + std::string(5000, ' '));
  scratch.Write("good.txt", SecretFileText(TeacherSecret(32, 9)));
  fs::create_directories(scratch.path() / "a folder");
  // A folder and a missing file get the same message as wrong contents. The loop has to run before
  // anything is written to home, because each round also checks that a refused import did not
  // create that folder.
  for (const char* given : {"notes.txt", "big.txt", "a folder", "missing.txt"}) {
    const Ran ran = Secret({home, {}, scratch.path() / given, false, Language::kEnglish});
    EXPECT_EQ(ran.code, kExitFaults) << given;
    EXPECT_NE(ran.err.find("is not a teacher's results secret"), std::string::npos) << given << ": " << ran.err;
    EXPECT_FALSE(fs::exists(home)) << given;
  }
  // The file name is spelled out here and must equal kTeacherSecretFileName, which the check of
  // the contents below uses to find it.
  scratch.Write("home/results-secret", std::string(10, 'x'));
  // A damaged secret is protected like a whole one: a good import without the replace flag reports
  // its 10 bytes and leaves them in place. The same import with the flag then puts things right.
  const Ran damaged = Secret({home, {}, scratch.path() / "good.txt", false, Language::kEnglish});
  EXPECT_EQ(damaged.code, kExitFaults);
  EXPECT_NE(damaged.err.find("has 10 bytes, and a secret has 32"), std::string::npos) << damaged.err;
  EXPECT_EQ(Contents(home / kTeacherSecretFileName), std::string(10, 'x'));
  const Ran mended = Secret({home, {}, scratch.path() / "good.txt", true, Language::kEnglish});
  EXPECT_EQ(mended.code, 0) << mended.err;
  EXPECT_EQ(LoadTeacherSecret(home), TeacherSecret(32, 9));
}

TEST(ResultsMakeWords, EveryCodeHasWordsInBothLanguages) {
  const std::vector<FindingCode> codes = {
      FindingCode::kResultsGoTo,      FindingCode::kResultsFolderOfWindows, FindingCode::kResultsGoBesideProgram,
      FindingCode::kSecretNotAFile,   FindingCode::kSecretWrongSize,        FindingCode::kSecretUnreadable,
      FindingCode::kSecretNotWritten, FindingCode::kSecretNoRandomSource,   FindingCode::kSecretMade,
      FindingCode::kSecretShown,      FindingCode::kSecretMissing,          FindingCode::kSecretExportExists,
      FindingCode::kSecretExported,   FindingCode::kSecretImportNotASecret, FindingCode::kSecretImportDiffers,
      FindingCode::kSecretImported,   FindingCode::kSecretReplaced,         FindingCode::kSecretAlreadyHeld,
  };
  // Comparing with an empty list, instead of asking whether it is empty, makes a failure print the
  // codes that lack words.
  EXPECT_EQ(MissingWordings(codes, ResultsMakeWordings()), std::vector<FindingCode>{});
  const Finding size = MakeFinding(FindingCode::kSecretWrongSize, Severity::kError, {}, {std::string("f"), 1LL});
  EXPECT_NE(ResultsMakeWords(size, Language::kBulgarian).find("има 1 байт,"), std::string::npos);
  // kResultsFolderEmpty is not in the list above, yet ResultsMakeWords must find words for it too.
  const Finding folder = MakeFinding(FindingCode::kResultsFolderEmpty, Severity::kError, {}, {std::string()});
  EXPECT_NE(ResultsMakeWords(folder, Language::kEnglish).find("the results folder is empty"), std::string::npos);
}

}  // namespace
}  // namespace marvolin
