#include "tool/bank_tool/message_language.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace marvolin {
namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read once, before any thread
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

}  // namespace

Language MessageLanguage(const LanguageSettings& settings) {
  if (settings.marvolin_language == "bg") {
    return Language::kBulgarian;
  }
  if (settings.marvolin_language == "en") {
    return Language::kEnglish;
  }
  if (settings.windows_bulgarian) {
    return Language::kBulgarian;
  }
  // The first of them that is set and not empty is the one that counts.
  for (const auto* value : {&settings.lc_all, &settings.lc_messages, &settings.lang}) {
    if (value->has_value() && !(*value)->empty()) {
      return (*value)->starts_with("bg") ? Language::kBulgarian : Language::kEnglish;
    }
  }
  return Language::kEnglish;
}

LanguageSettings SystemLanguageSettings() {
  LanguageSettings settings;
  settings.marvolin_language = Variable("MARVOLIN_LANGUAGE");
#ifdef _WIN32
  // Windows keeps its user's language in the system, not in the locale
  // variables, which only a Unix shell on it would set.
  settings.windows_bulgarian = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_BULGARIAN;
#else
  settings.lc_all = Variable("LC_ALL");
  settings.lc_messages = Variable("LC_MESSAGES");
  settings.lang = Variable("LANG");
#endif
  return settings;
}

}  // namespace marvolin
