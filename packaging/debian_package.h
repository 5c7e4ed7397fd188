#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "packaging/package_texts.h"
#include "text/finding.h"

namespace marvolin {

// What a test's Debian package is made of besides its texts.
struct DebianParts {
  std::span<const unsigned char> program;  // the written program, stripped
  std::string depends;                     // the prebuilt program's Depends line
  std::filesystem::path icons;             // marvolin-<size>.png and marvolin.svg
};

// Writes <folder>/marvolin-<name>_<version>_amd64.deb with dpkg-deb, in one
// step: every file of the package dated facts.date, so that the same test
// gives the same bytes. Gives the package's path, or why it failed.
std::variant<std::filesystem::path, Finding> WriteDebianPackage(const PackageFacts& facts, const DebianParts& parts,
                                                                const std::filesystem::path& folder);

}  // namespace marvolin
