#include "tool/bank_tool/export_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/temp_folder.h"
#include "tool/compiler/bank_checks.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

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
    TempFolder temp;
    fs::copy(fs::path(MARVOLIN_SOURCE_DIR) / "bank/shipped", temp.path() / "bank", fs::copy_options::recursive);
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
    EXPECT_TRUE(ReadBankFolder(temp.path() / "bank").ok());
    if (c.rc == 0) {
      EXPECT_NE(Contents(temp.path() / c.target).find("$CATEGORY:"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace marvolin
