#pragma once

#include <optional>
#include <string>

#include "text/language.h"

namespace marvolin {

// What the system says of its user's language. An unset variable is
// nullopt, which differs from one set empty: an empty LC_ALL gives way to
// the next, as the C library reads them.
struct LanguageSettings {
  std::optional<std::string> marvolin_language;  // MARVOLIN_LANGUAGE, "en" or "bg"
  std::optional<std::string> lc_all;
  std::optional<std::string> lc_messages;
  std::optional<std::string> lang;
  bool windows_bulgarian = false;  // the Windows user's display language is Bulgarian
};

// The language of the tool's messages: MARVOLIN_LANGUAGE where it names one,
// else Bulgarian where the system's language is (Windows' display language,
// or the first of LC_ALL, LC_MESSAGES and LANG that is set), else English.
Language MessageLanguage(const LanguageSettings& settings);

// The settings of this process's system and environment.
LanguageSettings SystemLanguageSettings();

}  // namespace marvolin
