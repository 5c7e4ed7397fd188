#pragma once

#include <filesystem>

#include "compiler/bank_reader.h"

namespace marvolin {

// Reads and checks a bank folder exactly as the build does, pictures included:
// each picture is decoded by the same image reader that the window uses.
ReadResult ReadBankFolder(const std::filesystem::path& folder);

}  // namespace marvolin
