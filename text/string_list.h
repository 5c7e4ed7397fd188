#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace marvolin {

// An ordered list of text rows, indexed from 0. Serves both the bank's
// collections and the window's hidden state lists, which hold numbers as
// decimal text.
class StringList {
 public:
  StringList() = default;
  StringList(std::initializer_list<std::string_view> rows);

  [[nodiscard]] int RowCount() const { return static_cast<int>(rows_.size()); }
  // A row outside the list reads as empty rather than faulting: the layout is
  // trusted, but a bad row must never take the program down.
  [[nodiscard]] const std::string& Row(int i) const;
  // The row read with the lenient numeric parse.
  [[nodiscard]] double Value(int i) const;
  void SetRow(int i, std::string text);
  void Append(std::string text);
  void RemoveLast();
  void Clear();

  // The selected row of a list box; kept because the display moves it, read by
  // nothing.
  int ListIndex = -1;

  [[nodiscard]] const std::vector<std::string>& Rows() const { return rows_; }
  bool operator==(const StringList& other) const { return rows_ == other.rows_; }

 private:
  std::vector<std::string> rows_;
};

}  // namespace marvolin
