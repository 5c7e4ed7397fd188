/*
 * Checks how the typed name and class become a pupil entry. CheckPupilEntry trims both fields and
 * then judges each by itself, so one call can give two faults. The table gives the typed texts,
 * the entry expected after trimming and a fault for each field.
 */
#include "test_results/pupil_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvolin {
namespace {

// The 100 in the tests counts characters: a Cyrillic letter repeated 100 times takes 200 bytes.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    out += text;
  }
  return out;
}

// The entry is expected for faulty input as well: a text that is too long or holds a control
// character is trimmed but neither cut nor cleaned.
struct EntryCase {
  std::string name;
  std::string typed_name;
  std::string typed_class;
  PupilEntry entry;
  EntryFault name_fault;
  EntryFault class_fault;
};

// An empty class passes where an empty name is kMissing. Trimming comes before the count, so 100
// letters and three blanks make 100 characters, not 103, and a name of blanks is missing. Tabs and
// the wide or no-break blanks go from the ends, but a tab inside is a control character. That same
// fault covers direction overrides, line separators and bytes that are not whole UTF-8.
TEST(CheckPupilEntry, TrimsBothFieldsAndRequiresOnlyTheName) {
  const std::string hundred = Repeat("Я", 100);
  const std::vector<EntryCase> cases = {
      {"name and class", "Иван Петров", "7а", {"Иван Петров", "7а"}, EntryFault::kNone, EntryFault::kNone},
      {"no class", "Иван", "", {"Иван", ""}, EntryFault::kNone, EntryFault::kNone},
      {"blanks at the ends, inner kept",
       " \t Мария  Иванова\u00a0 ",
       "\u3000 10 б ",
       {"Мария  Иванова", "10 б"},
       EntryFault::kNone,
       EntryFault::kNone},
      {"empty name", "", "7а", {"", "7а"}, EntryFault::kMissing, EntryFault::kNone},
      {"blank name", " \u00a0\t ", "", {"", ""}, EntryFault::kMissing, EntryFault::kNone},
      // Characters are counted, not the bytes: Cyrillic takes two each.
      {"100 characters", hundred, hundred, {hundred, hundred}, EntryFault::kNone, EntryFault::kNone},
      {"101 characters", hundred + "Я", "", {hundred + "Я", ""}, EntryFault::kTooLong, EntryFault::kNone},
      {"101 in the class", "Иван", hundred + "a", {"Иван", hundred + "a"}, EntryFault::kNone, EntryFault::kTooLong},
      {"blanks past 100 are trimmed", hundred + "   ", "", {hundred, ""}, EntryFault::kNone, EntryFault::kNone},
      {"a line break inside",
       "Иван\nПетров",
       "",
       {"Иван\nПетров", ""},
       EntryFault::kControlCharacter,
       EntryFault::kNone},
      {"an escape in the class",
       "Иван",
       "7\x1b[2Jа",
       {"Иван", "7\x1b[2Jа"},
       EntryFault::kNone,
       EntryFault::kControlCharacter},
      {"DEL", "Ив\x7f", "", {"Ив\x7f", ""}, EntryFault::kControlCharacter, EntryFault::kNone},
      {"a C1 control", "Ив\u0085ан", "", {"Ив\u0085ан", ""}, EntryFault::kControlCharacter, EntryFault::kNone},
      {"a right-to-left override",
       "Иван\u202eвортеП",
       "",
       {"Иван\u202eвортеП", ""},
       EntryFault::kControlCharacter,
       EntryFault::kNone},
      {"a line separator",
       "Иван\u2028Петров",
       "",
       {"Иван\u2028Петров", ""},
       EntryFault::kControlCharacter,
       EntryFault::kNone},
      {"not UTF-8", "Iv\xc3", "", {"Iv\xc3", ""}, EntryFault::kControlCharacter, EntryFault::kNone},
      {"both wrong", "", "7\tа", {"", "7\tа"}, EntryFault::kMissing, EntryFault::kControlCharacter},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const EntryCheck check = CheckPupilEntry(c.typed_name, c.typed_class);
    EXPECT_EQ(check.entry, c.entry);
    EXPECT_EQ(check.name, c.name_fault);
    EXPECT_EQ(check.pupil_class, c.class_fault);
    // The entry is whole when neither field has a fault; a fault in the class alone is enough to
    // stop it.
    EXPECT_EQ(check.Whole(), c.name_fault == EntryFault::kNone && c.class_fault == EntryFault::kNone);
  }
}

}  // namespace
}  // namespace marvolin
