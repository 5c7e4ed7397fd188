/*
 * Builds a test's .deb in memory first, as a list of paths and bytes, then lays it out as a folder
 * tree that dpkg-deb packs. Texts, icons and the program are gathered before the scratch folder
 * exists, so a missing icon or a failed gzip leaves nothing on the disk. The tree then gets its
 * control files, its folder modes and last its dates, as each of these steps would disturb the
 * dates if it came after them. The finished package is read back and put into the output folder
 * before the scratch folder goes.
 */
#include "packaging/debian_package.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <array>
#include <chrono>
#include <fstream>
#include <system_error>
#include <vector>

#include "compiler/path_text.h"
#include "packaging/output_files.h"

namespace marvolin {
namespace {

namespace fs = std::filesystem;

// Each size needs its own marvolin-<size>.png among the prebuilt icons: adding a number here
// without the picture makes every package fail.
constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

struct Entry {
  // Also the sort key and the path printed in md5sums, which has to be relative to the package's
  // root.
  std::string path;  // inside the package, without the leading /
  std::vector<unsigned char> bytes;
  bool executable = false;
};

std::vector<unsigned char> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// gzip -9n: no name and no time in the archive, so the same text gives the
// same bytes.
std::optional<std::vector<unsigned char>> Gzipped(std::string_view text) {
  QProcess gzip;
  gzip.start(QStringLiteral("gzip"), {QStringLiteral("-9n")});
  if (!gzip.waitForStarted()) {
    return std::nullopt;
  }
  gzip.write(text.data(), static_cast<qint64>(text.size()));
  // gzip reads until its input ends, so without this it would never finish and the endless wait
  // below would hang.
  gzip.closeWriteChannel();
  if (!gzip.waitForFinished(-1) || gzip.exitStatus() != QProcess::NormalExit || gzip.exitCode() != 0) {
    return std::nullopt;
  }
  const QByteArray out = gzip.readAllStandardOutput();
  return std::vector<unsigned char>(out.begin(), out.end());
}

std::string Md5(const std::vector<unsigned char>& bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                  QCryptographicHash::Md5)
      .toHex()
      .toStdString();
}

// Debian's Description: the synopsis, then the paragraphs, each line behind
// a blank and an empty line as " .".
std::string DescriptionField(const PackageFacts& facts) {
  std::string field = "Description: " + Synopsis(facts.title) + "\n";
  const std::string text = LongDescription(facts);
  std::size_t at = 0;
  // The bound is <= so that a last line without a line break still passes through, and an empty
  // text gives a single " .". For "a\n\nb" the starts are 0, 2 and 3, giving " a", " ." and " b";
  // then at is 5, past the size of 4, and the loop ends.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    field += line.empty() ? " .\n" : " " + line + "\n";
    at = end + 1;
  }
  return field;
}

// Installed-Size as dpkg-gencontrol counts it: kibibytes, each file rounded up.
std::size_t InstalledKibibytes(const std::vector<Entry>& entries) {
  std::size_t total = 0;
  for (const Entry& entry : entries) {
    // 1 byte counts as 1, 1024 bytes as 1, 1025 bytes as 2, and an empty file as 0.
    total += (entry.bytes.size() + 1023) / 1024;
  }
  return total;
}

std::string Control(const PackageFacts& facts, const std::string& depends, std::size_t installed) {
  // The font is needed whatever the program links to. The other dependencies must come as a bare
  // list, without a field name: "libc6" gives "fonts-liberation2, libc6".
  std::string dependencies = "fonts-liberation2";
  if (!depends.empty()) {
    dependencies += ", " + depends;
  }
  // The description goes last and brings the line break that must end a control file.
  return "Package: " + PackageStem(facts) + "\nVersion: " + facts.version +
         "\nArchitecture: amd64\nMaintainer: " + facts.maintainer + "\nInstalled-Size: " + std::to_string(installed) +
         "\nDepends: " + dependencies + "\nSection: education\nPriority: optional\nHomepage: " + Homepage(facts.maker) +
         "\n" + DescriptionField(facts);
}

// Errors of making the folders are not looked at here: the file then fails to open, and the
// stream's state reports it.
std::optional<Finding> WriteFile(const fs::path& file, const std::vector<unsigned char>& bytes, bool executable) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, so that a failure to write out the buffered bytes, as on a full disk,
  // is seen too.
  out.close();
  if (!out) {
    return MakeFinding(FindingCode::kPackageFilesNotWritten, Severity::kError, {}, {PathText(file.parent_path())});
  }
  fs::permissions(file, FilePermissions(executable), error);
  return std::nullopt;
}

// Every file and folder dated the questions' time; dpkg-deb keeps the dates.
void Date(const fs::path& root, std::time_t date) {
  const auto time = fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(date));
  std::error_code error;
  for (const auto& item : fs::recursive_directory_iterator(root, error)) {
    fs::last_write_time(item.path(), time, error);
  }
  // The iterator visits what is under root but not root itself, which dpkg-deb packs as well.
  fs::last_write_time(root, time, error);
}

}  // namespace

// Index 0 of the result is the package's path, index 1 the finding that stopped the work. Making
// the scratch folder can still throw.
std::variant<fs::path, Finding> WriteDebianPackage(const PackageFacts& facts, const DebianParts& parts,
                                                   const fs::path& folder) {
  using Result = std::variant<fs::path, Finding>;
  const std::string stem = PackageStem(facts);
  std::vector<Entry> entries;
  entries.push_back({"usr/bin/" + stem, {parts.program.begin(), parts.program.end()}, true});
  entries.push_back({"usr/share/applications/" + stem + ".desktop", Bytes(DesktopEntry(facts))});
  entries.push_back({"usr/share/metainfo/" + AppId(facts.name) + ".metainfo.xml", Bytes(Metainfo(facts))});
  entries.push_back({"usr/share/doc/" + stem + "/copyright", Bytes(Copyright(facts))});
  const auto changelog = Gzipped(Changelog(facts));
  const auto manual = Gzipped(ManualPage(facts));
  if (!changelog || !manual) {
    return Result(std::in_place_index<1>, MakeFinding(FindingCode::kGzipFailed, Severity::kError, {}));
  }
  entries.push_back({"usr/share/doc/" + stem + "/changelog.gz", *changelog});
  entries.push_back({"usr/share/man/man1/" + stem + ".1.gz", *manual});
  for (const int size : kIconSizes) {
    const auto icon = ReadWholeFile(parts.icons / ("marvolin-" + std::to_string(size) + ".png"));
    if (!icon) {
      return Result(std::in_place_index<1>,
                    MakeFinding(FindingCode::kPrebuiltIconMissing, Severity::kError, {},
                                {PathText(parts.icons / ("marvolin-" + std::to_string(size) + ".png"))}));
    }
    std::string path = "usr/share/icons/hicolor/";
    path += std::to_string(size) + "x" + std::to_string(size);
    path += "/apps/" + stem + ".png";
    entries.push_back({path, *icon});
  }
  const auto svg = ReadWholeFile(parts.icons / "marvolin.svg");
  if (!svg) {
    return Result(std::in_place_index<1>, MakeFinding(FindingCode::kPrebuiltIconMissing, Severity::kError, {},
                                                      {PathText(parts.icons / "marvolin.svg")}));
  }
  entries.push_back({"usr/share/icons/hicolor/scalable/apps/" + stem + ".svg", *svg});

  const ScratchFolder scratch;
  const fs::path root = scratch.path() / "root";
  std::string md5sums;
  // Gives md5sums one fixed order, whatever the order of the entries above.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
  for (const Entry& entry : entries) {
    if (auto problem = WriteFile(root / entry.path, entry.bytes, entry.executable)) {
      return Result(std::in_place_index<1>, *problem);
    }
    // The line format of md5sum: the digest, two blanks, the path.
    md5sums += Md5(entry.bytes) + "  " + entry.path + "\n";
  }
  // Counts the installed files only; control and md5sums are not among the entries.
  const std::string control = Control(facts, parts.depends, InstalledKibibytes(entries));
  for (const auto& [name, text] :
       {std::pair<const char*, const std::string&>{"control", control}, {"md5sums", md5sums}}) {
    if (auto problem = WriteFile(root / "DEBIAN" / name, Bytes(text), false)) {
      return Result(std::in_place_index<1>, *problem);
    }
  }
  // Folders made on the way to the files took their modes from the user's umask. Those under root
  // get rwxr-xr-x, so that the installed ones can be entered by everyone.
  std::error_code error;
  for (const auto& item : fs::recursive_directory_iterator(root, error)) {
    if (item.is_directory()) {
      fs::permissions(item.path(), FilePermissions(true), error);
    }
  }
  // Must follow the last write into the tree, since a new file changes the date of its folder.
  Date(root, facts.date);

  const fs::path built = scratch.path() / "package.deb";
  QProcess dpkg_deb;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // dpkg-deb takes the times of the archive's own members from this variable instead of the clock.
  environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::number(static_cast<qlonglong>(facts.date)));
  dpkg_deb.setProcessEnvironment(environment);
  // Error output joins the normal one, so that readAll below gives the finding dpkg-deb's own
  // words.
  dpkg_deb.setProcessChannelMode(QProcess::MergedChannels);
  // The files belong to root in the package whoever runs the tool, and the compression is named so
  // that it does not depend on the local dpkg-deb's default.
  dpkg_deb.start(QStringLiteral("dpkg-deb"),
                 {QStringLiteral("--root-owner-group"), QStringLiteral("-Zxz"), QStringLiteral("--build"),
                  QString::fromStdString(PathText(root)), QString::fromStdString(PathText(built))});
  if (!dpkg_deb.waitForStarted()) {
    return Result(std::in_place_index<1>, MakeFinding(FindingCode::kDpkgDebMissing, Severity::kError, {}));
  }
  // -1 waits without a limit; Qt's default would give up after 30 seconds.
  dpkg_deb.waitForFinished(-1);
  if (dpkg_deb.exitStatus() != QProcess::NormalExit || dpkg_deb.exitCode() != 0) {
    return Result(std::in_place_index<1>, MakeFinding(FindingCode::kDpkgDebFailed, Severity::kError, {},
                                                      {dpkg_deb.readAll().trimmed().toStdString()}));
  }
  const auto package = ReadWholeFile(built);
  if (!package) {
    return Result(std::in_place_index<1>, MakeFinding(FindingCode::kDpkgDebWroteNothing, Severity::kError, {}));
  }
  // For version 1.0.0+20261218.093015 the name ends in _1.0.0+20261218.093015_amd64.deb.
  const fs::path target = folder / (stem + "_" + facts.version + "_amd64.deb");
  // The bytes are written anew rather than the file renamed, as the scratch folder may lie on
  // another file system, across which a rename fails.
  if (auto problem = WriteInOneStep(target, *package, false)) {
    return Result(std::in_place_index<1>, *problem);
  }
  return Result(std::in_place_index<0>, target);
}

}  // namespace marvolin
