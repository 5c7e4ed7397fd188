/*
 * Keeps text rows so that a bad index is absorbed: a read outside the list gives an empty text, a
 * write there is dropped, and removing from an empty list does nothing.
 */
#include "text/string_list.h"

#include "text/numbers.h"

namespace marvolin {

StringList::StringList(std::initializer_list<std::string_view> rows) {
  rows_.reserve(rows.size());
  for (std::string_view row : rows) {
    rows_.emplace_back(row);
  }
}

const std::string& StringList::Row(int i) const {
  // Static, so that the returned reference outlives the call.
  static const std::string kEmpty;
  if (i < 0 || i >= RowCount()) {
    return kEmpty;
  }
  return rows_[static_cast<std::size_t>(i)];
}

double StringList::Value(int i) const { return LenientNumber(Row(i)); }

void StringList::SetRow(int i, std::string text) {
  if (i >= 0 && i < RowCount()) {
    rows_[static_cast<std::size_t>(i)] = std::move(text);
  }
}

void StringList::Append(std::string text) { rows_.push_back(std::move(text)); }

void StringList::RemoveLast() {
  if (!rows_.empty()) {
    rows_.pop_back();
  }
}

void StringList::Clear() {
  rows_.clear();
  // The old selection would name a row that is gone.
  ListIndex = -1;
}

}  // namespace marvolin
