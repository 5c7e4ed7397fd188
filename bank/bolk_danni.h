#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bank/bank_source.h"
#include "bank/settings_rows.h"
#include "text/string_list.h"

namespace marvolin {

// The value of a settings switch: the last character of its row read as a
// number, so a digit gives its value and anything else (or an empty row) 0.
int SwitchFlag(std::string_view row);

// The per-run bank: a mutable copy of the built-in content. Start-up appends
// the guessing-check duplicate to it, so it must not be shared between runs.
class BOLK_Danni {
 public:
  explicit BOLK_Danni(const BankSource& source);

  // Collections by index; an index outside a collection reaches an empty
  // slot, never foreign memory. Through the writable accessors that slot is
  // scratch, emptied on every such access, so a write to it reaches nothing.
  StringList& List1(int k);
  [[nodiscard]] const StringList& List1(int k) const;
  StringList& Obqsnenie(int k);
  [[nodiscard]] const StringList& Obqsnenie(int k) const;
  Image& Picture1(int k);
  [[nodiscard]] Image Picture1(int k) const;
  // The words for the picture of slot k, empty when it has none.
  std::string& PictureDescription(int k);
  [[nodiscard]] const std::string& PictureDescription(int k) const;
  // All n! orders of the positions 1 .. n, lexicographic, for n = 2 .. 5.
  [[nodiscard]] const StringList& Poredica(int n) const;
  // The settings list.
  StringList& List2() { return settings_; }
  [[nodiscard]] const StringList& List2() const { return settings_; }

  // The switch coded in the last character of a switch's settings row.
  [[nodiscard]] int flag(SettingsRow row) const;
  // The title row, whole.
  [[nodiscard]] const std::string& title() const { return settings_.Row(SettingsIndex(SettingsRow::kTitle)); }

 private:
  std::array<StringList, kList1Slots> list1_;
  std::array<StringList, kQuestionSlots> obqsnenie_;
  std::array<Image, kQuestionSlots> picture1_;
  std::array<std::string, kQuestionSlots> picture_description_;
  std::array<StringList, kMaxOptions + 1> poredica_;
  StringList settings_;
  StringList scratch_;
  Image scratch_image_;
  std::string scratch_text_;
};

}  // namespace marvolin
