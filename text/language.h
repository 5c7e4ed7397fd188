#pragma once

namespace marvolin {

// The languages a teacher or a pupil reads the tools' words in.
enum class Language { kEnglish, kBulgarian };

}  // namespace marvolin
