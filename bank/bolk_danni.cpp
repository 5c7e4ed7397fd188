/*
 * Copies a bank source into one run's own lists and answers lookups on them by index. Rows,
 * settings and descriptions become owned strings, but a picture stays a view, so its bytes must
 * outlive the object. The indexed accessors check the range first and fall back to a constant
 * empty value when reading, or to an emptied scratch slot when writing. The constructor also
 * builds the tables of orders that Poredica hands out.
 */
#include "bank/bolk_danni.h"

#include <algorithm>
#include <cstddef>

#include "text/numbers.h"
#include "text/utf8.h"

namespace marvolin {
namespace {

StringList CopyRows(std::span<const std::string_view> rows) {
  StringList list;
  for (std::string_view row : rows) {
    list.Append(std::string(row));
  }
  return list;
}

template <typename Slots>
bool InRange(const Slots& slots, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < slots.size();
}

const StringList kNoRows;

// Hands out the slot beyond a writable collection emptied, so that a write
// through it (start-up copying question 1 past a full bank) shows in no
// later read.
template <typename Slot>
Slot& Emptied(Slot& scratch) {
  scratch = Slot{};
  return scratch;
}

}  // namespace

BOLK_Danni::BOLK_Danni(const BankSource& source) {
  for (std::size_t k = 0; k < list1_.size(); ++k) {
    list1_[k] = CopyRows(source.list1[k]);
  }
  for (std::size_t k = 0; k < obqsnenie_.size(); ++k) {
    obqsnenie_[k] = CopyRows(source.obqsnenie[k]);
    // Copies the span, not the JPEG bytes behind it.
    picture1_[k] = source.picture1[k];
    picture_description_[k] = std::string(source.picture_description[k]);
  }
  for (std::string_view row : source.settings) {
    settings_.Append(std::string(row));
  }
  // The table is indexed by n itself, so slots 0 and 1 stay empty.
  for (int n = kMinOptions; n <= kMaxOptions; ++n) {
    std::string order;
    for (int p = 1; p <= n; ++p) {
      order.push_back(static_cast<char>('0' + p));
    }
    // Starting from the sorted string makes next_permutation visit every order; appending before
    // the first step keeps the sorted one. For n = 3: 123, 132, 213, 231, 312, 321.
    do {
      poredica_[static_cast<std::size_t>(n)].Append(order);
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

StringList& BOLK_Danni::List1(int k) {
  return InRange(list1_, k) ? list1_[static_cast<std::size_t>(k)] : Emptied(scratch_);
}

const StringList& BOLK_Danni::List1(int k) const {
  return InRange(list1_, k) ? list1_[static_cast<std::size_t>(k)] : kNoRows;
}

StringList& BOLK_Danni::Obqsnenie(int k) {
  // List1 shares this scratch list, so an out-of-range call to either empties what an earlier
  // reference still points at.
  return InRange(obqsnenie_, k) ? obqsnenie_[static_cast<std::size_t>(k)] : Emptied(scratch_);
}

const StringList& BOLK_Danni::Obqsnenie(int k) const {
  return InRange(obqsnenie_, k) ? obqsnenie_[static_cast<std::size_t>(k)] : kNoRows;
}

Image& BOLK_Danni::Picture1(int k) {
  return InRange(picture1_, k) ? picture1_[static_cast<std::size_t>(k)] : Emptied(scratch_image_);
}

Image BOLK_Danni::Picture1(int k) const {
  return InRange(picture1_, k) ? picture1_[static_cast<std::size_t>(k)] : Image{};
}

std::string& BOLK_Danni::PictureDescription(int k) {
  return InRange(picture_description_, k) ? picture_description_[static_cast<std::size_t>(k)] : Emptied(scratch_text_);
}

const std::string& BOLK_Danni::PictureDescription(int k) const {
  // Static because a reference to it is returned; a local string would be gone by then.
  static const std::string kNone;
  return InRange(picture_description_, k) ? picture_description_[static_cast<std::size_t>(k)] : kNone;
}

const StringList& BOLK_Danni::Poredica(int n) const {
  return n >= kMinOptions && n <= kMaxOptions ? poredica_[static_cast<std::size_t>(n)] : kNoRows;
}

// One character is read, so a row ending in "12" gives 2.
int SwitchFlag(std::string_view row) { return static_cast<int>(LenientNumber(utf8::LastChar(row))); }

int BOLK_Danni::flag(SettingsRow row) const { return SwitchFlag(settings_.Row(SettingsIndex(row))); }

}  // namespace marvolin
