/*
 * Runs the delivery of a pupil's result against real temporary folders: DeliverResult writes it
 * into the teacher's folder, or into an outbox under the user's data folder when that fails, and
 * FlushOutbox later moves what was kept. The tests look at the returned report and mostly at the
 * files on disk too. Disk faults come from FaultyFiles, handed in as the file system. An outbox is
 * found again by the text of the result folder, so keeping and flushing must be given the same
 * text and the same base.
 */
#include "results/outbox.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "compiler/temp_folder.h"
#include "faulty_files.h"

namespace marvolin::results {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;

// Laid out as test name, date, time, twelve hex digits and extension. The test of a name already
// taken relies on this, as only the hex digits are replaced there.
constexpr std::string_view kName = "geometria-20270102-071542-3f9a0c1b2e4d.marvolin-result";

// A folder that does not exist gives an empty map, as the error code stops the loop before its
// first step. An empty map therefore does not prove that the folder exists.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code missing;
  for (fs::directory_iterator entry(folder, missing), end; !missing && entry != end; ++entry) {
    std::ifstream stream(entry->path(), std::ios::binary);
    files[entry->path().filename().string()] = {std::istreambuf_iterator<char>(stream),
                                                std::istreambuf_iterator<char>()};
  }
  return files;
}

// A pupil's computer: the test's program in a folder of its own, the teacher's
// folder beside it (relative, as on a USB stick), and the user's outbox.
struct Computer {
  // Declared first because the paths below are initialised from it, in the order of declaration.
  TempFolder temp;
  fs::path program = temp.path() / "stick" / "geometria";
  fs::path results = temp.path() / "stick" / "geometria" / "Резултати";
  fs::path outbox_base = temp.path() / "home" / "outbox";
  std::string folder = "Резултати";

  // Makes only the program's folder. The results folder is missing until a test creates it, and
  // that is the state that sends a result to the outbox.
  Computer() { fs::create_directories(program); }
  [[nodiscard]] fs::path Outbox() const { return OutboxFolder(outbox_base, folder); }
};

TEST(Outbox, IsNamedByTheFoldersText) {
  // The exact name is pinned: if the same text led to another name, a flush would look past the
  // results kept under the earlier one.
  EXPECT_EQ(OutboxFolder("/home/u/.local/share/marvolin/outbox", "/srv/results/7а"),
            fs::path("/home/u/.local/share/marvolin/outbox/a18b62050aa9518f"));
  EXPECT_NE(OutboxFolder("/o", "/srv/results/7б"), OutboxFolder("/o", "/srv/results/7а"));
}

TEST(Outbox, LiesInTheUsersDataFolder) {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // Copied before the first setenv, which may change the text getenv pointed to. Afterwards the
  // pointers serve only to tell a variable that was unset from one that was empty.
  const std::string saved_data = data != nullptr ? data : "";
  const std::string saved_home = home != nullptr ? home : "";
  setenv("HOME", "/home/ivanka", 1);
  setenv("XDG_DATA_HOME", "/data/ivanka", 1);
  EXPECT_EQ(DefaultOutboxBase(), fs::path("/data/ivanka/marvolin/outbox"));
  setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
  EXPECT_EQ(DefaultOutboxBase(), fs::path("/home/ivanka/.local/share/marvolin/outbox"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultOutboxBase(), fs::path("/home/ivanka/.local/share/marvolin/outbox"));
  // With neither variable set there is no place for an outbox, and the empty path says so. The
  // last test hands DeliverResult such a base.
  unsetenv("HOME");
  EXPECT_EQ(DefaultOutboxBase(), fs::path());
  // The checks above are EXPECTs, which do not return on failure, so the environment is put back
  // for later tests even when one of them fails.
  data != nullptr ? setenv("XDG_DATA_HOME", saved_data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  home != nullptr ? setenv("HOME", saved_home.c_str(), 1) : unsetenv("HOME");
}

TEST(Outbox, AResultGoesIntoItsFolderWhenTheFolderTakesIt) {
  Computer computer;
  fs::create_directories(computer.results);
  const Delivery delivery = DeliverResult(computer.folder, computer.program, computer.outbox_base, kName, "result");
  EXPECT_EQ(delivery.destination, Destination::kFolder);
  EXPECT_EQ(delivery.file_name, kName);
  EXPECT_TRUE(delivery.findings.empty());
  EXPECT_EQ(Contents(computer.results), (std::map<std::string, std::string>{{std::string(kName), "result"}}));
  EXPECT_FALSE(fs::exists(computer.outbox_base)) << "nothing is kept on the computer";
}

TEST(Outbox, KeepsWhatTheFolderCannotTakeAndTheNextStartMovesIt) {
  Computer computer;
  const Delivery delivery = DeliverResult(computer.folder, computer.program, computer.outbox_base, kName, "result");
  EXPECT_EQ(delivery.destination, Destination::kOutbox);
  ASSERT_EQ(delivery.findings.size(), 1U);
  EXPECT_EQ(delivery.findings[0].code, FindingCode::kResultFolderMissing);
  EXPECT_EQ(Contents(computer.Outbox()), (std::map<std::string, std::string>{{std::string(kName), "result"}}));

  const FlushReport still_missing = FlushOutbox(computer.folder, computer.program, computer.outbox_base);
  EXPECT_TRUE(still_missing.moved.empty());
  ASSERT_EQ(still_missing.failed.size(), 1U);
  EXPECT_EQ(still_missing.failed[0].file_name, kName);
  EXPECT_EQ(still_missing.failed[0].finding.code, FindingCode::kResultFolderMissing);
  EXPECT_EQ(Contents(computer.Outbox()).size(), 1U) << "kept while the folder is missing";

  fs::create_directories(computer.results);
  const FlushReport flushed = FlushOutbox(computer.folder, computer.program, computer.outbox_base);
  EXPECT_EQ(flushed.moved, std::vector<std::string>{std::string(kName)});
  EXPECT_TRUE(flushed.failed.empty());
  EXPECT_EQ(Contents(computer.results), (std::map<std::string, std::string>{{std::string(kName), "result"}}));
  EXPECT_TRUE(Contents(computer.Outbox()).empty());
}

TEST(Outbox, ANameTheFolderHoldsGetsFreshBitsAndBothStay) {
  Computer computer;
  ASSERT_EQ(KeepInOutbox(computer.outbox_base, computer.folder, kName, "kept"), std::nullopt);
  fs::create_directories(computer.results);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // flush starts.
  std::ofstream(computer.results / fs::path(kName), std::ios::binary) << "already there";
  // The fixed 0xabc makes the new name predictable: padded to twelve digits it is 000000000abc.
  const FlushReport flushed =
      FlushOutbox(computer.folder, computer.program, computer.outbox_base, SystemFileSystem(), [] { return 0xabcULL; });
  const std::string fresh = "geometria-20270102-071542-000000000abc.marvolin-result";
  EXPECT_EQ(flushed.moved, std::vector<std::string>{fresh});
  EXPECT_EQ(Contents(computer.results),
            (std::map<std::string, std::string>{{std::string(kName), "already there"}, {fresh, "kept"}}));
  EXPECT_TRUE(Contents(computer.Outbox()).empty());
}

TEST(Outbox, AResultStaysKeptUntilItIsWrittenWhole) {
  Computer computer;
  const std::string second = "geometria-20270102-071543-000000000002.marvolin-result";
  ASSERT_EQ(KeepInOutbox(computer.outbox_base, computer.folder, kName, "first"), std::nullopt);
  ASSERT_EQ(KeepInOutbox(computer.outbox_base, computer.folder, second, "second"), std::nullopt);
  // A leftover of this kind is no result: the flush neither moves it nor lists it as failed.
  std::ofstream(computer.Outbox() / ".left-by-a-crash.partial") << "half";
  fs::create_directories(computer.results);
  // One write goes through, the next fails with a full disk after half its bytes: "first" would
  // leave 2 of 5, "second" 3 of 6. The flush has to remove that remnant from the folder.
  FaultyFiles files(FaultyFiles::Call::kWriteNew, FromErrno(ENOSPC), true);
  files.writes_before_fault = 1;
  const FlushReport flushed = FlushOutbox(computer.folder, computer.program, computer.outbox_base, files);
  ASSERT_EQ(flushed.moved.size(), 1U);
  ASSERT_EQ(flushed.failed.size(), 1U);
  EXPECT_EQ(flushed.failed[0].finding.code, FindingCode::kResultDiskFull);
  // The test does not assume which of the two files is tried first, so it works out the expected
  // contents from the report.
  const std::string& failed = flushed.failed[0].file_name;
  EXPECT_EQ(Contents(computer.results).size(), 1U) << "no half file in the folder";
  EXPECT_EQ(Contents(computer.Outbox()),
            (std::map<std::string, std::string>{{failed, failed == kName ? "first" : "second"},
                                                {".left-by-a-crash.partial", "half"}}));
}

TEST(Outbox, SaysWhyNeitherTheFolderNorTheOutboxTookIt) {
  Computer computer;
  FaultyFiles files(FaultyFiles::Call::kWriteNew, FromErrno(EROFS));
  // The folder exists, so the failure comes from writing and not from the folder check. Every
  // WriteNew fails, the outbox's too.
  fs::create_directories(computer.results);
  const Delivery delivery =
      DeliverResult(computer.folder, computer.program, computer.outbox_base, kName, "result", files);
  EXPECT_EQ(delivery.destination, Destination::kNowhere);
  ASSERT_EQ(delivery.findings.size(), 2U);
  // The findings follow the order of the attempts, the folder and then the outbox, and each names
  // the full path that refused the result.
  EXPECT_EQ(delivery.findings[0].values.at(0), FindingValue(Utf8Of(computer.results)));
  EXPECT_EQ(delivery.findings[1].values.at(0), FindingValue(Utf8Of(computer.Outbox())));
  EXPECT_EQ(DeliverResult(computer.folder, computer.program, "", kName, "result", files).destination,
            Destination::kNowhere)
      << "a user without a data folder";
}

}  // namespace
}  // namespace marvolin::results
