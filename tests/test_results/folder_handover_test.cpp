/*
 * Checks how FolderHandover brings an attempt to the results folder, with real files under a
 * temporary root. Hand tries the folder first and falls back on the outbox; FlushOutbox tries
 * again what is still waiting. Each test looks at three things after a step: the fault told, the
 * files in the results folder and the files in the outbox. Faults that are hard to cause on a real
 * disk come from FailingFolders.
 */
#include "test_results/folder_handover.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "compiler/temp_folder.h"
#include "results/result_file.h"
#include "results/sample_attempt.h"
#include "test_results/failing_folders.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;
using results::FileError;
using results::FileFault;

// Holds time still, so that nothing in a test hangs on the moment it runs.
class FixedClock final : public Clock {
 public:
  // 2027-01-02T07:15:00Z
  LocalTime Now() override { return {1798874100, 120}; }
};

// The folder is given by its bare name; the tests expect it to be found beside the program, whose
// path goes to the handover separately.
ResultsSettings Settings(const std::string& folder) { return {folder, results::SampleKey(), "0123456789abcdef"}; }

// Looks into subfolders too, so a stray file left anywhere below is counted. A folder that does
// not exist gives an empty list, which lets the tests ask about an outbox that may not have been
// made.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::exists(folder)) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) {
        files.push_back(entry.path());
      }
    }
  }
  return files;
}

// Binary mode keeps the bytes as they are on disk, with no line ends translated before the file is
// checked.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The attempt a result file holds, checked under the sample's key.
results::ReadFile ReadBack(const fs::path& file) {
  return results::ReadResultFileText(Bytes(file), file.filename().string(),
                                     [](std::string_view, std::string_view) { return results::SampleKey(); });
}

// A program's folder with its results folder "Резултати" beside it, and an outbox.
struct Scene {
  // Must stay the first member: the paths below are built from it in the order of declaration.
  fixtures::TempFolder root;
  fs::path program = root.path() / "usb";
  fs::path folder = program / "Резултати";
  fs::path outbox = root.path() / "outbox";
  FixedClock clock;
  // Just the program's folder is made. The results folder is missing until a test creates it,
  // which is how the tests play a stick that is not plugged in.
  Scene() { fs::create_directories(program); }
};

TEST(FolderHandover, WritesTheAttemptsResultFileIntoTheFolderBesideTheProgram) {
  Scene scene;
  fs::create_directory(scene.folder);
  FolderHandover handover(Settings("Резултати"), scene.program, scene.outbox, scene.clock,
                          [](const results::Attempt& a) { return "CODE-" + std::to_string(a.right); });
  EXPECT_EQ(handover.Hand(results::SampleAttempt()), HandoverFault::kNone);
  const std::vector<fs::path> files = FilesIn(scene.folder);
  ASSERT_EQ(files.size(), 1U);
  const std::string name = files[0].filename().string();
  // 07:15:00 is the fixed clock's moment in UTC; its local time would read 09:15.
  EXPECT_TRUE(name.starts_with("geometria-20270102-071500-")) << name;
  EXPECT_TRUE(name.ends_with(".marvolin-result")) << name;
  const results::ReadFile read = ReadBack(files[0]);
  EXPECT_EQ(read.authenticity, results::Authenticity::kChecked);
  ASSERT_TRUE(read.attempt.has_value());
  EXPECT_EQ(*read.attempt, results::SampleAttempt());
  EXPECT_TRUE(FilesIn(scene.outbox).empty());
  // The code comes from the function given to the constructor; the sample has one right answer.
  EXPECT_EQ(handover.Code(results::SampleAttempt()), "CODE-1");
}

TEST(FolderHandover, AMissingFolderKeepsTheResultInTheOutboxUntilAFlushFindsIt) {
  Scene scene;
  // No function for the code is given here, so Code returns an empty string at the end.
  FolderHandover handover(Settings("Резултати"), scene.program, scene.outbox, scene.clock, {});
  EXPECT_EQ(handover.Hand(results::SampleAttempt()), HandoverFault::kUnreachable);
  ASSERT_EQ(FilesIn(scene.outbox).size(), 1U);
  EXPECT_EQ(handover.FlushOutbox(), HandoverFault::kUnreachable);
  // A failed flush neither loses the waiting file nor adds a second one.
  EXPECT_EQ(FilesIn(scene.outbox).size(), 1U);
  // The teacher plugs the stick back in: the next try writes it.
  fs::create_directory(scene.folder);
  EXPECT_EQ(handover.FlushOutbox(), HandoverFault::kNone);
  const std::vector<fs::path> files = FilesIn(scene.folder);
  ASSERT_EQ(files.size(), 1U);
  EXPECT_EQ(ReadBack(files[0]).authenticity, results::Authenticity::kChecked);
  EXPECT_TRUE(FilesIn(scene.outbox).empty());
  EXPECT_TRUE(handover.Code(results::SampleAttempt()).empty());
}

// A file fault as the folder gives it, and what the handover must make of it. The mapping is not
// one to one: kGone and kOther are both told as kUnreachable.
struct FaultCase {
  std::string name;
  FileError error;
  HandoverFault told;
};

TEST(FolderHandover, EachFailureOfTheFolderIsToldByItsKindAndTheResultKeptInTheOutbox) {
  const std::vector<FaultCase> cases = {
      {"read-only", {FileFault::kNoPermission, 13}, HandoverFault::kReadOnly},
      {"full", {FileFault::kFull, 28}, HandoverFault::kFull},
      {"gone mid-write", {FileFault::kGone, 2}, HandoverFault::kUnreachable},
      {"another fault", {FileFault::kOther, 5}, HandoverFault::kUnreachable},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    // The folder has to exist, or the handover would report it as unreachable and the scripted
    // fault would not be what is tested.
    fs::create_directory(scene.folder);
    testing::FailingFolders files;
    files.failing = {scene.folder};
    files.error = c.error;
    FolderHandover handover(Settings("Резултати"), scene.program, scene.outbox, scene.clock, {}, files);
    EXPECT_EQ(handover.Hand(results::SampleAttempt()), c.told);
    EXPECT_EQ(handover.FlushOutbox(), c.told);
    // The failed write must leave nothing behind in the folder, under any name.
    EXPECT_TRUE(FilesIn(scene.folder).empty());
    EXPECT_EQ(FilesIn(scene.outbox).size(), 1U);
    // From here the writes reach the real folder, and the same handover object delivers the file
    // that waited.
    files.failing.clear();
    EXPECT_EQ(handover.FlushOutbox(), HandoverFault::kNone);
    EXPECT_EQ(FilesIn(scene.folder).size(), 1U);
    EXPECT_TRUE(FilesIn(scene.outbox).empty());
  }
}

// With both places refusing, no file holds the result, so the handover object itself has to keep
// it until a later try.
TEST(FolderHandover, AResultNeitherTheFolderNorTheOutboxTookIsWrittenByTheNextTry) {
  Scene scene;
  fs::create_directory(scene.folder);
  testing::FailingFolders files;
  files.failing = {scene.folder, scene.outbox};
  FolderHandover handover(Settings("Резултати"), scene.program, scene.outbox, scene.clock, {}, files);
  EXPECT_EQ(handover.Hand(results::SampleAttempt()), HandoverFault::kFull);
  EXPECT_TRUE(FilesIn(scene.outbox).empty());
  EXPECT_EQ(handover.FlushOutbox(), HandoverFault::kFull);
  // The outbox goes on failing, which shows that the result goes to the folder without passing
  // through an outbox file.
  files.failing = {scene.outbox};
  EXPECT_EQ(handover.FlushOutbox(), HandoverFault::kNone);
  const std::vector<fs::path> written = FilesIn(scene.folder);
  ASSERT_EQ(written.size(), 1U);
  // An attempt that could not be read is an empty optional, which is unequal to the sample, so
  // this also checks that there is one.
  EXPECT_EQ(ReadBack(written[0]).attempt, results::SampleAttempt());
  // Written once: a further try has nothing left to write.
  EXPECT_EQ(handover.FlushOutbox(), HandoverFault::kNone);
  EXPECT_EQ(FilesIn(scene.folder).size(), 1U);
}

}  // namespace
}  // namespace marvolin
