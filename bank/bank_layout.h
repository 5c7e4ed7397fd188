#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_document.h"
#include "bank/bank_source.h"

namespace marvolin {

// The collections of a bank with their free slots filled, owning its texts.
// The compiler writes it out as C++ data; tests build fixture banks from it.
struct BankLayout {
  std::array<std::vector<std::string>, kList1Slots> list1;
  std::array<std::vector<std::string>, kQuestionSlots> obqsnenie;
  std::array<std::vector<unsigned char>, kQuestionSlots> picture1;
  std::array<std::string, kSettingsRows> settings;
  std::array<std::string, kQuestionSlots> picture_description;
};

// Lays out a well-formed document: key rows in List1(0), question k in
// List1(k), Obqsnenie(k) and Picture1(k), placeholders in the free slots.
BankLayout LayOut(const BankDocument& document);

// Row text of the placeholders that fill the free slots.
std::string FreeQuestionRow(int k);
std::string FreeExplanationRow(int k);
inline constexpr std::string_view kNoExplanationRow = "Обяснение - няма";

// Views onto a layout, valid while the layout lives.
class BankSourceView {
 public:
  explicit BankSourceView(const BankLayout& layout);
  BankSourceView(const BankSourceView&) = delete;
  BankSourceView& operator=(const BankSourceView&) = delete;
  BankSourceView(BankSourceView&&) = delete;
  BankSourceView& operator=(BankSourceView&&) = delete;
  ~BankSourceView() = default;
  [[nodiscard]] const BankSource& Source() const { return source_; }

 private:
  std::array<std::vector<std::string_view>, kList1Slots> list1_;
  std::array<std::vector<std::string_view>, kQuestionSlots> obqsnenie_;
  BankSource source_{};
};

}  // namespace marvolin
