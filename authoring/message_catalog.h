#pragma once

#include <string>

namespace marvolin::authoring {

// The bank checks' messages in Bulgarian. The English words, which the tool
// prints, are the key: a message the catalog has no entry for stays English,
// so that no fault is ever hidden. `what` is a message without its file and
// question (Problem::what).
std::string InBulgarian(const std::string& what);

}  // namespace marvolin::authoring
