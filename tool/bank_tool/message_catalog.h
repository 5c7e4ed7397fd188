#pragma once

#include <string>

namespace marvolin {

// The bank tool's messages that are still English sentences (the imports'
// and the tool's own lines; the bank's checks report findings, rendered in
// either language from their codes) in Bulgarian. The English words are the
// key: a message the catalog has no entry for stays English, so that no
// fault is ever hidden. `what` is a message without its file and question.
std::string InBulgarian(const std::string& what);

// One whole line the tool prints ("FILE: question K: warning: what", a
// summary after "marvolin-bank: "), its places kept as they are.
std::string LineInBulgarian(const std::string& line);

}  // namespace marvolin
