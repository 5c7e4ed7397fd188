#include "shell/option_differences.h"

#include <cstddef>
#include <string_view>

#include "window_model/window_texts.h"

namespace marvolin {
namespace {

// An option as the ear takes it: its letters and digits, case-folded, with
// what stands around and between them (the gaps; a text of n letters has
// n + 1) and the case of each letter.
struct Spelling {
  // `letters` and `shown` run in step, one entry per letter; gaps[g] stands before letter g and
  // the last gap after the final letter.
  std::u32string letters;  // case-folded
  std::u32string shown;    // as written
  std::vector<std::u32string> gaps;
};

// Expects well-formed UTF-8 and does not check it; a sequence cut off by the end of the text is
// decoded from the bytes there are. "Б" is D0 91: 0xD0 & 0x1F = 0x10, shifted by six and joined
// with 0x11 gives 0x411.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t code = lead;
    if (lead >= 0xF0U) {
      length = 4;
      code = lead & 0x07U;
    } else if (lead >= 0xE0U) {
      length = 3;
      code = lead & 0x0FU;
    } else if (lead >= 0xC0U) {
      length = 2;
      code = lead & 0x1FU;
    }
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
    }
    out += code;
    i += length;
  }
  return out;
}

std::string Encode(char32_t c) {
  std::string out;
  if (c < 0x80U) {
    out += static_cast<char>(c);
  } else if (c < 0x800U) {
    out += static_cast<char>(0xC0U | (c >> 6U));
    out += static_cast<char>(0x80U | (c & 0x3FU));
  } else if (c < 0x10000U) {
    out += static_cast<char>(0xE0U | (c >> 12U));
    out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
    out += static_cast<char>(0x80U | (c & 0x3FU));
  } else {
    out += static_cast<char>(0xF0U | (c >> 18U));
    out += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
    out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
    out += static_cast<char>(0x80U | (c & 0x3FU));
  }
  return out;
}

// The lower-case form of a Latin or Cyrillic capital; any other character as it is.
char32_t Lower(char32_t c) {
  // 0xD7, the multiplication sign, lies among the Latin capitals but has no lower case.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0U && c <= 0xDEU && c != 0xD7U) || (c >= 0x410U && c <= 0x42FU)) {
    return c + 0x20U;
  }
  // These Cyrillic capitals lie 0x50 below their small forms, not 0x20: 0x401 becomes 0x451.
  if (c >= 0x400U && c <= 0x40FU) {
    return c + 0x50U;
  }
  return c;
}

bool IsLetterOrDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0U && c <= 0x24FU && c != 0xD7U && c != 0xF7U) || (c >= 0x370U && c <= 0x52FU);
}

// Starts with one empty gap and opens another after each letter, so `gaps` is never empty. "a - b"
// gives the letters "ab" and the gaps "", " - " and "".
Spelling Spell(std::string_view text) {
  Spelling spelling;
  spelling.gaps.emplace_back();
  for (const char32_t c : Decode(text)) {
    if (IsLetterOrDigit(c)) {
      spelling.letters += Lower(c);
      spelling.shown += c;
      spelling.gaps.emplace_back();
    } else {
      // Tabs, line breaks and no-break spaces count as blanks, so options that differ only in
      // these are twins with no words to tell them apart.
      spelling.gaps.back() += c == U'\t' || c == U'\r' || c == U'\n' || c == 0xA0U ? U' ' : c;
    }
  }
  return spelling;
}

// An empty name makes GapWords pass the sign itself to UnnamedSign.
std::string_view SignName(char32_t c) {
  switch (c) {
    case U'-':
      return texts::kHyphen;
    case 0x2013U:
    case 0x2014U:
      return texts::kDash;
    case U',':
      return texts::kComma;
    case U'.':
      return texts::kFullStop;
    case U':':
      return texts::kColon;
    case U';':
      return texts::kSemicolon;
    case U'!':
      return texts::kExclamationMark;
    case U'?':
      return texts::kQuestionMark;
    case U'"':
    case 0x201EU:
    case 0x201CU:
    case 0x201DU:
    case 0xABU:
    case 0xBBU:
      return texts::kQuotationMarks;
    case U'\'':
    case 0x2019U:
      return texts::kApostrophe;
    case U'(':
      return texts::kOpeningBracket;
    case U')':
      return texts::kClosingBracket;
    case U'/':
      return texts::kSlash;
    default:
      return {};
  }
}

// The signs of one gap in words: "интервал, малко тире, интервал".
std::string GapWords(const std::u32string& gap) {
  std::string words;
  for (std::size_t i = 0; i < gap.size();) {
    // The run's length matters for blanks only, which are told as a count; any other repeated sign
    // is named each time it occurs.
    std::size_t run = 1;
    while (i + run < gap.size() && gap[i + run] == gap[i]) {
      ++run;
    }
    if (!words.empty()) {
      words += ", ";
    }
    if (gap[i] == U' ') {
      words += texts::Blanks(static_cast<int>(run));
      i += run;
      continue;
    }
    const std::string_view name = SignName(gap[i]);
    words += name.empty() ? texts::UnnamedSign(Encode(gap[i])) : std::string(name);
    i += 1;
  }
  return words;
}

std::string Join(const std::vector<std::string>& parts, std::string_view between) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) {
      joined += between;
    }
    joined += part;
  }
  return joined;
}

// What sets `own` apart from its near twins: the gaps and letters at
// `gaps_differ` and `case_differs`, where the twins do not all agree.
std::string Differences(const Spelling& own, const std::vector<bool>& gaps_differ,
                        const std::vector<bool>& case_differs) {
  std::vector<std::string> parts;
  const std::size_t last = own.gaps.size() - 1;
  // Counted beforehand, start and end included, since a lone differing gap between letters needs
  // no place named.
  std::size_t differing = 0;
  for (const bool d : gaps_differ) {
    differing += d ? 1 : 0;
  }
  std::size_t previous = 0;
  for (std::size_t g = 0; g <= last; ++g) {
    if (!gaps_differ[g]) {
      continue;
    }
    const std::u32string& gap = own.gaps[g];
    // Must come first: with a single gap, g is both the start and the end.
    if (last == 0) {
      // No letters at all: the signs are the whole option.
      parts.push_back(gap.empty() ? std::string(texts::kEmpty) : GapWords(gap));
    } else if (g == 0 || g == last) {
      parts.push_back(std::string(g == 0 ? texts::kAtStart : texts::kAtEnd) +
                      (gap.empty() ? std::string(texts::kNothing) : GapWords(gap)));
    } else {
      std::string words = gap.empty() ? std::string(texts::kJoined) : texts::WithSigns(GapWords(gap));
      if (differing > 1) {
        // More than one place differs: each is named by the letters before it.
        std::string letters;
        // Only the letters since the last differing gap are named. For "a-b-c" beside "abc", the
        // first hyphen is placed after "a" and the second after "b".
        for (std::size_t k = previous; k < g; ++k) {
          letters += Encode(own.shown[k]);
        }
        words = texts::AfterLetters(letters, words);
      }
      parts.push_back(words);
    }
    previous = g;
  }
  std::string capitals;
  std::size_t changed = 0;
  std::size_t upper = 0;
  for (std::size_t k = 0; k < own.letters.size(); ++k) {
    if (!case_differs[k]) {
      continue;
    }
    ++changed;
    // Lower changes nothing but capitals, so a shown letter unlike its folded form is a capital.
    if (own.shown[k] != own.letters[k]) {
      ++upper;
      capitals += capitals.empty() ? "" : ", ";
      capitals += Encode(own.shown[k]);
    }
  }
  // The capitals are listed only when the differing letters are mixed. "aBC" beside "Abc" differs
  // in three places, two of them capitals here, so "B, C" is named; "AB" beside "ab" just gets the
  // words for capital letters.
  if (changed > 0) {
    if (upper == 0) {
      parts.emplace_back(changed == 1 ? texts::kSmallLetter : texts::kSmallLetters);
    } else if (upper == changed) {
      parts.emplace_back(upper == 1 ? texts::kCapitalLetter : texts::kCapitalLetters);
    } else {
      parts.push_back(std::string(upper == 1 ? texts::kCapitalLetter : texts::kCapitalLetters) + " " + capitals);
    }
  }
  return Join(parts, "; ");
}

// The letters and digits of a text, case-folded: what the ear takes of it.
std::u32string Heard(std::string_view text) {
  std::u32string letters;
  for (const char32_t c : Decode(text)) {
    if (IsLetterOrDigit(c)) {
      letters += Lower(c);
    }
  }
  return letters;
}

bool SoundAlike(char32_t a, char32_t b) {
  for (std::size_t k = 0; k < texts::kVoicedConsonants.size(); ++k) {
    const char32_t voiced = Decode(texts::kVoicedConsonants[k])[0];
    const char32_t voiceless = Decode(texts::kVoicelessConsonants[k])[0];
    if ((a == voiced && b == voiceless) || (a == voiceless && b == voiced)) {
      return true;
    }
  }
  return false;
}

// How often `letter` stands in a row in `word` around the place `at`.
int RunAround(const std::u32string& word, std::size_t at, char32_t letter) {
  int run = 0;
  for (std::size_t k = at; k > 0 && word[k - 1] == letter; --k) {
    ++run;
  }
  for (std::size_t k = at; k < word.size() && word[k] == letter; ++k) {
    ++run;
  }
  return run;
}

// What tells `own` from `other` where the two differ in one letter that the
// ear hardly takes: a consonant doubled ("оттам", "отам") or a voiced one for
// its voiceless twin ("разсеян", "рассеян"); empty for any other difference.
std::string LetterDifference(const std::u32string& own, const std::u32string& other) {
  if (own.size() < 4 || other.size() < 4) {
    return {};
  }
  std::size_t prefix = 0;
  while (prefix < own.size() && prefix < other.size() && own[prefix] == other[prefix]) {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix + prefix < own.size() && suffix + prefix < other.size() &&
         own[own.size() - 1 - suffix] == other[other.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::u32string own_middle = own.substr(prefix, own.size() - prefix - suffix);
  const std::u32string other_middle = other.substr(prefix, other.size() - prefix - suffix);
  if (own_middle.size() + other_middle.size() != (own_middle.size() == other_middle.size() ? 2U : 1U)) {
    return {};
  }
  const char32_t letter = own_middle.empty() ? other_middle[0] : own_middle[0];
  const int own_run = RunAround(own, prefix, letter);
  const int other_run = RunAround(other, prefix, letter);
  if (own_middle.size() == 1 && other_middle.size() == 1) {
    if (!SoundAlike(own_middle[0], other_middle[0])) {
      return {};
    }
  } else if (own_run == 0 || other_run == 0) {
    return {};  // a letter more or less, not one doubled: heard apart
  }
  if (own_run >= 2 || other_run >= 2) {
    return texts::WithLetterTimes(own_run, Encode(letter));
  }
  return texts::WithLetter(Encode(letter));
}

// For each option, what tells it from a twin that differs in a letter the
// ear hardly takes; the twins are compared as the ear takes them.
std::vector<std::string> LetterDifferences(const std::vector<std::u32string>& heard) {
  std::vector<std::string> words(heard.size());
  for (std::size_t i = 0; i < heard.size(); ++i) {
    for (std::size_t j = 0; j < heard.size() && words[i].empty(); ++j) {
      if (j != i && heard[j] != heard[i]) {
        words[i] = LetterDifference(heard[i], heard[j]);
      }
    }
  }
  return words;
}

}  // namespace

std::vector<std::string> OptionDifferences(const std::vector<std::string>& options) {
  // Most questions have no twins at all: only theirs are spelled out.
  std::vector<std::u32string> heard;
  heard.reserve(options.size());
  bool any_twin = false;
  for (std::size_t i = 0; i < options.size(); ++i) {
    heard.push_back(Heard(options[i]));
    for (std::size_t j = 0; j < i && !any_twin; ++j) {
      any_twin = heard[j] == heard[i] && options[j] != options[i];
    }
  }
  std::vector<std::string> letters = LetterDifferences(heard);
  if (!any_twin) {
    return letters;
  }
  std::vector<Spelling> spellings;
  spellings.reserve(options.size());
  for (const std::string& option : options) {
    spellings.push_back(Spell(option));
  }
  std::vector<std::string> words(options.size());
  for (std::size_t i = 0; i < options.size(); ++i) {
    const Spelling& own = spellings[i];
    std::vector<bool> gaps_differ(own.gaps.size(), false);
    std::vector<bool> case_differs(own.letters.size(), false);
    bool twin = false;
    for (std::size_t j = 0; j < options.size(); ++j) {
      const Spelling& other = spellings[j];
      if (j == i || other.letters != own.letters || options[j] == options[i]) {
        continue;
      }
      twin = true;
      for (std::size_t g = 0; g < own.gaps.size(); ++g) {
        gaps_differ[g] = gaps_differ[g] || own.gaps[g] != other.gaps[g];
      }
      for (std::size_t k = 0; k < own.letters.size(); ++k) {
        case_differs[k] = case_differs[k] || own.shown[k] != other.shown[k];
      }
    }
    if (twin) {
      words[i] = Differences(own, gaps_differ, case_differs);
    }
    if (!letters[i].empty()) {
      words[i] = words[i].empty() ? letters[i] : words[i] + "; " + letters[i];
    }
  }
  return words;
}

}  // namespace marvolin
