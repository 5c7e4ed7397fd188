#pragma once

#include <string>

namespace marvolin {

// Who shows a message: the editor's forms hide the bank file's keys behind
// fields and buttons, the tool's user edits bank.json itself.
enum class Audience { kEditor, kBankTool };

// The bank tool's messages in Bulgarian. The English words, which the tool
// prints, are the key: a message the catalog has no entry for stays English,
// so that no fault is ever hidden. `what` is a message without its file and
// question (Problem::what).
std::string InBulgarian(const std::string& what, Audience audience = Audience::kEditor);

// One whole line the tool prints ("FILE: question K: warning: what", a
// summary after "marvolin-bank: "), its places kept as they are.
std::string LineInBulgarian(const std::string& line);

}  // namespace marvolin
