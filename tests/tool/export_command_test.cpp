/*
 * Exports copies of the project's banks into temporary folders and checks the result on disk as
 * well as the exit code and message. The tests cover what may stand where the export is to be
 * written: nothing, an older export, a folder, a file of the bank, a read-only file, a link or a
 * file with several names. They also check that no temporary file is left behind and that files
 * which are not the export's own keep their contents.
 */
#include "tool/bank_tool/export_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/bank_checks.h"
#include "compiler/temp_folder.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;

// Opened as binary so that the bytes are compared as they are, without line ends being translated.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // A folder is listed in no fixed order, so the names are sorted before they are compared. Only
  // the folder itself is listed, not what lies inside its subfolders.
  std::sort(names.begin(), names.end());
  return names;
}

// The expected names must be in sorted order and include everything in the folder, so a temporary
// file left behind fails the case.
struct ExportCase {
  std::string name;
  std::string target;  // inside the temporary folder; the bank is its copy "bank"
  int rc;
  std::string message;                 // in out when done, in err otherwise
  std::vector<std::string> afterward;  // the temporary folder's names afterwards
};

// Export writes the file whole under a temporary name of its own, and never
// over a folder or a file of the bank.
TEST(Export, WritesWholeAndNeverOverTheBank) {
  const std::vector<ExportCase> cases = {
      {"a new file", "out.gift", 0, "exported 20 questions to", {"bank", "out.gift", "out.gift.tmp"}},
      {"over an older export", "old.gift", 0, "exported 20 questions", {"bank", "old.gift", "out.gift.tmp"}},
      {"a folder",
       "folder",
       1,
       "folder: is a folder; give the name of the file to write",
       {"bank", "folder", "out.gift.tmp"}},
      {"the bank's bank.json", "bank/bank.json", 1, "bank.json: is a file of the bank in", {"bank", "out.gift.tmp"}},
      {"a picture of the bank",
       "bank/images/q05.jpg",
       1,
       "q05.jpg: is a file of the bank in",
       {"bank", "out.gift.tmp"}},
  };
  for (const ExportCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh folder and its own copy of the bank, so a case that damaged the bank
    // could not affect the next one.
    TempFolder temp;
    fs::copy(fs::path(MARVOLIN_SOURCE_DIR) / "bank/shipped", temp.path() / "bank", fs::copy_options::recursive);
    // This is the name a simple scheme would give the temporary file of out.gift. It must keep its
    // text in every case.
    temp.Write("out.gift.tmp", "a teacher's own file");
    if (c.target == "old.gift") {
      temp.Write("old.gift", "an older export");
    }
    if (c.target == "folder") {
      fs::create_directories(temp.path() / "folder");
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ExportCommand(ExportFormat::kGift, temp.path() / "bank", temp.path() / c.target, out, err), c.rc)
        << err.str();
    EXPECT_NE((c.rc == 0 ? out : err).str().find(c.message), std::string::npos) << out.str() << err.str();
    EXPECT_EQ(Names(temp.path()), c.afterward);
    EXPECT_EQ(Contents(temp.path() / "out.gift.tmp"), "a teacher's own file");
    // Reading the bank again shows that a refused export into bank.json or a picture left the bank
    // whole.
    EXPECT_TRUE(ReadBankFolder(temp.path() / "bank").ok());
    if (c.rc == 0) {
      EXPECT_NE(Contents(temp.path() / c.target).find("$CATEGORY:"), std::string::npos);
    }
  }
}

// Returns the output for an expected success and the error text for an expected failure, so a
// caller can search the message. The choice follows the expected code, not the one that came back.
std::string Export(const fs::path& bank, const fs::path& file, int rc) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(ExportCommand(ExportFormat::kMoodleXml, bank, file, out, err), rc) << err.str();
  return rc == 0 ? out.str() : err.str();
}

// A file in the way keeps what it is: a read-only file stays as it was, a
// link stays a link and its file is written, a file with other names is
// not parted from them.
TEST(Export, TheFileInTheWayKeepsWhatItIs) {
  TempFolder temp;
  fs::copy(fs::path(MARVOLIN_SOURCE_DIR) / "bank/example", temp.path() / "bank", fs::copy_options::recursive);
  const fs::path bank = temp.path() / "bank";

  temp.Write("locked.xml", "locked");
  fs::permissions(temp.path() / "locked.xml", fs::perms::owner_read | fs::perms::group_read);
  // Renaming a new file over this one would work on Linux despite its mode, since that needs only
  // the right to write to the folder. The refusal must therefore come from the export itself.
  EXPECT_NE(Export(bank, temp.path() / "locked.xml", 1).find("locked.xml: the file is read-only;"), std::string::npos);
  EXPECT_EQ(Contents(temp.path() / "locked.xml"), "locked");
  EXPECT_EQ(fs::status(temp.path() / "locked.xml").permissions(), fs::perms::owner_read | fs::perms::group_read);

  fs::create_directories(temp.path() / "exports");
  temp.Write("exports/real.xml", "older");
  fs::permissions(temp.path() / "exports/real.xml", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("exports/real.xml", temp.path() / "link.xml");
  EXPECT_NE(Export(bank, temp.path() / "link.xml", 0).find("link.xml"), std::string::npos);
  // symlink_status looks at the link itself, where status would follow it and could not tell a
  // link from a file put in its place.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(temp.path() / "link.xml")));
  EXPECT_NE(Contents(temp.path() / "exports/real.xml").find("<quiz>"), std::string::npos);
  // The mode set above must survive, although the contents are new.
  EXPECT_EQ(fs::status(temp.path() / "exports/real.xml").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(temp.path() / "exports"), (std::vector<std::string>{"real.xml"}));

  fs::create_symlink("nowhere.xml", temp.path() / "dangling.xml");
  EXPECT_NE(Export(bank, temp.path() / "dangling.xml", 1).find("is a link to a file that does not exist"),
            std::string::npos);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(temp.path() / "dangling.xml")));

  temp.Write("shared.xml", "shared");
  fs::create_hard_link(temp.path() / "shared.xml", temp.path() / "other-name.xml");
  EXPECT_NE(Export(bank, temp.path() / "shared.xml", 1).find("other names on the disk (hard links)"),
            std::string::npos);
  // Read through the other name: a file renamed over shared.xml would part the two, and writing in
  // place would change both.
  EXPECT_EQ(Contents(temp.path() / "other-name.xml"), "shared");
}

// What a stopped export left beside its file goes with the next export to
// it; a file of the teacher's under a like name stays.
TEST(Export, AStoppedExportsTemporaryFileGoesWithTheNext) {
  TempFolder temp;
  fs::copy(fs::path(MARVOLIN_SOURCE_DIR) / "bank/example", temp.path() / "bank", fs::copy_options::recursive);
  // Of the four files, 123 begins as an export does and 456 is empty, so both go. 789 holds other
  // text and stays, and the last one belongs to other.xml, which is not being exported.
  temp.Write(".out.xml.marvolin-123.tmp",
             "<?xml version=\"1.0\"?>\n<quiz>\n <!-- 5 questions, written by marvolin-bank export-moodle-xml");
  temp.Write(".out.xml.marvolin-456.tmp", "");
  temp.Write(".out.xml.marvolin-789.tmp", "a teacher's own file");
  temp.Write(".other.xml.marvolin-1.tmp", "");
  Export(temp.path() / "bank", temp.path() / "out.xml", 0);
  EXPECT_EQ(Names(temp.path()),
            (std::vector<std::string>{".other.xml.marvolin-1.tmp", ".out.xml.marvolin-789.tmp", "bank", "out.xml"}));
}

}  // namespace
}  // namespace marvolin
