#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "text/language.h"

namespace marvolin {

struct SecretRequest {
  std::filesystem::path folder;  // where the secret is kept (TeacherSecretFolder())
  std::optional<std::filesystem::path> export_to;
  std::optional<std::filesystem::path> import_from;
  bool replace = false;  // an imported secret takes the place of another one
  Language language = Language::kEnglish;
};

// `marvolin-bank secret`: says where the teacher's results secret is kept;
// with export_to writes it into a new file, to be carried to another
// computer; with import_from keeps the secret of such a file, refusing to
// take the place of another one unless asked. Notes go to out, faults to
// err; gives the exit code.
int SecretCommand(const SecretRequest& request, std::ostream& out, std::ostream& err);

}  // namespace marvolin
