/*
 * Tests that a result is written whole under its final name or leaves nothing behind. Most tests
 * make a Folder, call WriteResultFile and compare the folder's Contents with what was there
 * before, plus the new file when the write should succeed; a leftover temporary file or a changed
 * neighbour shows in that one comparison. Faults come from FaultyFiles, passed as the file system
 * to fail a chosen call, or from a ScratchMount where the test may mount a disk. The last test
 * checks how system error numbers fall into the kinds of fault.
 */
#include "results/result_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "compiler/temp_folder.h"
#include "faulty_files.h"
#include "scratch_mount.h"

namespace marvolin::results {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;

constexpr std::string_view kName = "geometria-20270102-071542-3f9a0c1b2e4d.marvolin-result";

// Opened as binary so that the bytes are compared without newline conversion. A file that cannot
// be opened reads as an empty string.
std::string Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Every file in the folder, by name, with its bytes: what a write left there.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  // Sorted by name, so two listings compare equal whatever order the directory gives its entries
  // in.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = Read(entry.path());
  }
  return files;
}

// A folder with another pupil's file in it, which no write may touch.
struct Folder {
  // Declared before path, whose initialiser calls temp.path(): members are made in the order of
  // their declaration.
  TempFolder temp;
  fs::path path = temp.path() / "Резултати 7а";
  std::map<std::string, std::string> before;

  Folder() {
    fs::create_directories(path);
    std::ofstream(path / "other.marvolin-result", std::ios::binary) << "another pupil's result";
    // The stream above is a temporary, closed at the end of its statement, so the neighbour's
    // bytes are on file before they are read here.
    before = Contents(path);
  }
};

TEST(ResultWriter, WritesTheFileInOneStepAndLeavesNothingElse) {
  Folder folder;
  EXPECT_EQ(WriteResultFile(folder.path, kName, "the result"), std::nullopt);
  auto expected = folder.before;
  expected[std::string(kName)] = "the result";
  EXPECT_EQ(Contents(folder.path), expected) << "no temporary file is left, no other file changed";
}

TEST(ResultWriter, FindsARelativeFolderBesideTheProgram) {
  const fs::path program = fs::path("/media/stick/geometria");
  // The joined path is compared element by element and keeps its "..", so the folder is not
  // resolved or shortened. An absolute folder is taken as it is, without the program's path.
  EXPECT_EQ(ResultsFolderPath("Резултати", program), program / fs::path(u8"Резултати"));
  EXPECT_EQ(ResultsFolderPath("../Резултати/7а", program), program / fs::path(u8"../Резултати/7а"));
  EXPECT_EQ(ResultsFolderPath("/srv/results", program), fs::path("/srv/results"));
}

TEST(ResultWriter, NeverWritesOverAFileOfTheSameName) {
  Folder folder;
  ASSERT_EQ(WriteResultFile(folder.path, kName, "the first"), std::nullopt);
  const std::optional<Finding> second = WriteResultFile(folder.path, kName, "the second");
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->code, FindingCode::kResultNameTaken);
  // The finding names the folder first and then the file. The comparison below shows that the
  // first result kept its bytes and that the refused write left no temporary file.
  EXPECT_EQ(second->values, (std::vector<FindingValue>{Utf8Of(folder.path), std::string(kName)}));
  auto expected = folder.before;
  expected[std::string(kName)] = "the first";
  EXPECT_EQ(Contents(folder.path), expected);
}

TEST(ResultWriter, DrawsAnotherTemporaryNameWhenOneIsTaken) {
  Folder folder;
  // The temporary name is a dot, the final name, the random draw as twelve digits and ".partial";
  // a draw of 5 gives 000000000005.
  const std::string taken = "." + std::string(kName) + ".000000000005.partial";
  std::ofstream(folder.path / taken, std::ios::binary) << "a program's half-written file";
  // Taken from the back, so 5 comes first and meets the file made above; 6 comes next and is free.
  // The list holds just the two draws this write should need.
  std::vector<std::uint64_t> draws = {6, 5};
  const RandomSource random = [&] {
    const std::uint64_t draw = draws.back();
    draws.pop_back();
    return draw;
  };
  EXPECT_EQ(WriteResultFile(folder.path, kName, "the result", SystemFileSystem(), random), std::nullopt);
  EXPECT_EQ(Read(folder.path / taken), "a program's half-written file");
  EXPECT_EQ(Read(folder.path / fs::path(kName)), "the result");
  // Two files more than before: the one already there and the result. The writer's own temporary
  // file, drawn with 6, is gone.
  EXPECT_EQ(Contents(folder.path).size(), folder.before.size() + 2);
}

TEST(ResultWriter, TellsAMissingFolderFromAFile) {
  Folder folder;
  const fs::path missing = folder.path / "none";
  const std::optional<Finding> none = WriteResultFile(missing, kName, "x");
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->code, FindingCode::kResultFolderMissing);
  EXPECT_EQ(none->values, (std::vector<FindingValue>{Utf8Of(missing)}));
  // A missing folder is reported, not created.
  EXPECT_FALSE(fs::exists(missing));

  const std::optional<Finding> file = WriteResultFile(folder.path / "other.marvolin-result", kName, "x");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->code, FindingCode::kResultNotAFolder);
  EXPECT_EQ(Contents(folder.path), folder.before);
}

TEST(ResultWriter, NamesEachFaultOfTheSystemAndRemovesItsTemporaryFile) {
  using Call = FaultyFiles::Call;
  struct Case {
    const char* name;
    Call call;
    FileError error;
    // Handed to FaultyFiles with the error. Rows with either value expect the folder to end as it
    // began.
    bool after_creating;
    FindingCode code;
  };
  // The same kind of error can end in another code by the call it meets: a missing path gives
  // kResultFolderMissing in the test above, but kResultFolderVanished here at the write or the
  // rename. The Windows numbers are plain integers, so these rows need no Windows header.
  const std::vector<Case> cases = {
      {"a read-only disk", Call::kWriteNew, FromErrno(EROFS), false, FindingCode::kResultFolderReadOnly},
      {"no permission", Call::kWriteNew, FromErrno(EACCES), false, FindingCode::kResultFolderReadOnly},
      {"the disk full half-way", Call::kWriteNew, FromErrno(ENOSPC), true, FindingCode::kResultDiskFull},
      {"a quota reached", Call::kWriteNew, FromErrno(EDQUOT), true, FindingCode::kResultDiskFull},
      {"the folder gone before the write", Call::kWriteNew, FromErrno(ENOENT), false,
       FindingCode::kResultFolderVanished},
      {"a stick pulled mid-write", Call::kWriteNew, FromErrno(EIO), true, FindingCode::kResultFolderVanished},
      {"a share gone at the rename", Call::kRename, FromErrno(ESTALE), false, FindingCode::kResultFolderVanished},
      {"the folder gone at the rename", Call::kRename, FromErrno(ENOENT), false, FindingCode::kResultFolderVanished},
      {"a read-only share at the rename", Call::kRename, FromErrno(EPERM), false, FindingCode::kResultFolderReadOnly},
      {"a share's own fault", Call::kWriteNew, FromErrno(EINVAL), true, FindingCode::kResultWriteFailed},
      {"a folder unreadable", Call::kCheckFolder, FromErrno(EACCES), false, FindingCode::kResultFolderReadOnly},
      {"Windows' full disk", Call::kWriteNew, FromWindowsError(112), true, FindingCode::kResultDiskFull},
      {"Windows' share gone", Call::kRename, FromWindowsError(64), false, FindingCode::kResultFolderVanished},
      {"Windows' write-protected stick", Call::kWriteNew, FromWindowsError(19), false,
       FindingCode::kResultFolderReadOnly},
  };
  for (const Case& c : cases) {
    // A new folder for each row, so nothing left by one case can hide or cause a failure in the
    // next.
    Folder folder;
    FaultyFiles files(c.call, c.error, c.after_creating);
    const std::optional<Finding> fault = WriteResultFile(folder.path, kName, "the result", files);
    ASSERT_TRUE(fault.has_value()) << c.name;
    EXPECT_EQ(fault->code, c.code) << c.name;
    // Only the first value is compared, as the values after it depend on the code;
    // kResultWriteFailed adds the system's number, which the next test checks.
    EXPECT_EQ(fault->values.at(0), FindingValue(Utf8Of(folder.path))) << c.name;
    EXPECT_EQ(Contents(folder.path), folder.before) << c.name;
  }
}

TEST(ResultWriter, AnOtherFaultCarriesTheSystemsNumber) {
  Folder folder;
  FaultyFiles files(FaultyFiles::Call::kWriteNew, FromErrno(EINVAL));
  const std::optional<Finding> fault = WriteResultFile(folder.path, kName, "x", files);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->values, (std::vector<FindingValue>{Utf8Of(folder.path), static_cast<long long>(EINVAL)}));
}

TEST(ResultWriter, AFolderThatVanishesMidWriteIsSaidSo) {
  Folder folder;
  FaultyFiles files(FaultyFiles::Call::kNone, {});
  // No error is injected: the folder really goes once the data is written, and the writer has to
  // recognise that from the steps that follow.
  files.after_write = [&](const fs::path&) { fs::remove_all(folder.path); };
  const std::optional<Finding> fault = WriteResultFile(folder.path, kName, "the result", files);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->code, FindingCode::kResultFolderVanished);
}

TEST(ResultWriter, AReadOnlyDiskIsSaidSo) {
  TempFolder temp;
  // Made after temp and therefore destroyed before it, so the disk is unmounted before the
  // temporary folder is removed.
  const ScratchMount disk(temp.path() / "ro", "size=64k,mode=0777,ro");
  if (!disk.mounted()) {
    GTEST_SKIP() << "mounting a read-only disk needs root";
  }
  const std::optional<Finding> fault = WriteResultFile(temp.path() / "ro", kName, "the result");
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->code, FindingCode::kResultFolderReadOnly);
}

TEST(ResultWriter, AFullDiskIsSaidSoAndKeepsNoHalfFile) {
  TempFolder temp;
  const fs::path full = temp.path() / "full";
  const ScratchMount disk(full, "size=64k,mode=0777");
  if (!disk.mounted()) {
    GTEST_SKIP() << "mounting a small disk needs root";
  }
  // 256 KiB cannot fit on a disk of 64 KiB, so the write must run out of space.
  const std::optional<Finding> fault = WriteResultFile(full, kName, std::string(std::size_t{256} * 1024, 'x'));
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->code, FindingCode::kResultDiskFull);
  EXPECT_TRUE(fs::is_empty(full));
  // A leftover part of the failed file would still take up the disk, so a second, small write has
  // to succeed.
  EXPECT_EQ(WriteResultFile(full, kName, "a small result"), std::nullopt) << "the space is free again";
}

TEST(ResultWriter, ThirtyPupilsWritingAtOnceGetThirtyWholeFiles) {
  Folder folder;
  constexpr int kPupils = 30;
  // Both lists have their full size before the threads start. Each thread writes its own element
  // and nothing is reallocated, so no lock is needed.
  std::vector<std::string> names(kPupils);
  std::vector<std::optional<Finding>> faults(kPupils);
  std::vector<std::thread> pupils;
  pupils.reserve(kPupils);
  for (int pupil = 0; pupil < kPupils; ++pupil) {
    // The number is captured by value, since the loop changes it while earlier threads still run.
    pupils.emplace_back([&, pupil] {
      // Every pupil has the same test name and the same time, so only the random part can keep the
      // thirty file names apart.
      names[pupil] = ResultFileName("geometria", std::chrono::system_clock::time_point(), SystemRandom);
      faults[pupil] =
          WriteResultFile(folder.path, names[pupil], "pupil " + std::to_string(pupil) + std::string(4096, '.'));
    });
  }
  for (std::thread& pupil : pupils) {
    // Joined before names and faults are read, which are complete only then.
    pupil.join();
  }
  auto expected = folder.before;
  for (int pupil = 0; pupil < kPupils; ++pupil) {
    EXPECT_EQ(faults[pupil], std::nullopt) << pupil;
    // The text starts with the pupil's number, so a file holding another pupil's bytes fails the
    // comparison. Two equal names would leave fewer than thirty entries here.
    expected[names[pupil]] = "pupil " + std::to_string(pupil) + std::string(4096, '.');
  }
  EXPECT_EQ(Contents(folder.path), expected);
}

// Zero is no fault in either system. A number without a kind of its own becomes kOther and is
// kept, because the finding for such a fault reports it.
TEST(FileFaults, TheSystemsNumbersFallIntoTheirKinds) {
  EXPECT_EQ(FromErrno(0).fault, FileFault::kNone);
  EXPECT_EQ(FromErrno(ENOTDIR).fault, FileFault::kNotAFolder);
  EXPECT_EQ(FromErrno(EEXIST).fault, FileFault::kExists);
  EXPECT_EQ(FromErrno(ENOTCONN).fault, FileFault::kGone);
  EXPECT_EQ(FromErrno(EMFILE).fault, FileFault::kOther);
  EXPECT_EQ(FromErrno(EMFILE).number, EMFILE);
  EXPECT_EQ(FromWindowsError(0).fault, FileFault::kNone);
  EXPECT_EQ(FromWindowsError(3).fault, FileFault::kMissing);
  EXPECT_EQ(FromWindowsError(5).fault, FileFault::kNoPermission);
  EXPECT_EQ(FromWindowsError(183).fault, FileFault::kExists);
  EXPECT_EQ(FromWindowsError(53).fault, FileFault::kGone);
  EXPECT_EQ(FromWindowsError(1450).fault, FileFault::kOther);
  EXPECT_EQ(FromWindowsError(1450).number, 1450);
}

}  // namespace
}  // namespace marvolin::results
