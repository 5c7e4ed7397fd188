#include "tool/bank_tool/export_command.h"

#include <random>
#include <string>
#include <system_error>

#include "bank/compiler/path_text.h"
#include "tool/bank_tool/bank_folder_writer.h"
#include "tool/bank_tool/import_command.h"
#include "tool/compiler/bank_checks.h"
#include "tool/formats/gift/gift_writer.h"
#include "tool/formats/moodle_xml/moodle_xml_writer.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

bool Same(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const fs::path x = fs::weakly_canonical(a, error);
  const fs::path y = fs::weakly_canonical(b, error);
  return !error && x == y;
}

// Written beside the file under a name of its own, created only when free,
// then renamed over it: a teacher's file is never taken for the temporary one.
std::error_code WriteWhole(const fs::path& file, const std::string& bytes) {
  const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::random_device seed;
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temporary =
        parent / PathOf("." + PathText(file.filename()) + ".marvolin-" + std::to_string(seed()) + ".tmp");
    error = WriteFile(temporary, bytes, true);
    if (error == std::errc::file_exists) {
      continue;
    }
    if (!error) {
      fs::rename(temporary, file, error);
    }
    if (error) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
    }
    return error;
  }
  return error;
}

}  // namespace

int ExportCommand(ExportFormat format, const fs::path& folder, const fs::path& file, std::ostream& out,
                  std::ostream& err) {
  std::error_code error;
  if (fs::is_directory(file, error)) {
    err << PathText(file) << ": is a folder; give the name of the file to write, such as "
        << PathText((file / (format == ExportFormat::kGift ? "test.gift" : "test.xml"))) << '\n';
    return kExitFaults;
  }
  const ReadResult result = ReadBankFolder(folder);
  if (!result.ok()) {
    for (const std::string& message : result.errors) {
      err << message << '\n';
    }
    err << "marvolin-bank: nothing exported; fix the bank first\n";
    return kExitFaults;
  }
  bool of_the_bank = Same(file, folder / "bank.json");
  for (const std::string& picture : result.picture_names) {
    of_the_bank = of_the_bank || Same(file, folder / PathOf(picture));
  }
  if (of_the_bank) {
    err << PathText(file) << ": is a file of the bank in " << PathText(folder)
        << " itself; give the exported file another name, such as "
        << (format == ExportFormat::kGift ? "test.gift" : "test.xml") << '\n';
    return kExitFaults;
  }
  if (const std::error_code failed = WriteWhole(
          file, format == ExportFormat::kGift ? WriteGift(result.document) : WriteMoodleXml(result.document))) {
    err << PathText(file) << ": cannot be written: " << DiskWords(failed) << '\n';
    return kExitFaults;
  }
  out << "exported " << result.document.questions.size() << " questions to " << PathText(file) << '\n';
  return 0;
}

}  // namespace marvolin
