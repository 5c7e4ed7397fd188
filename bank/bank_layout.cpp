/*
 * Spreads a document over the fixed slots of a bank, where slot k belongs to question k and slot 0
 * of list1 gathers the right answers' texts. Slots without a question get filler rows.
 * BankSourceView then presents a finished layout as a source.
 */
#include "bank/bank_layout.h"

#include <cstddef>

namespace marvolin {

std::string FreeQuestionRow(int k) { return "List1(" + std::to_string(k) + ") - въпрос от теста"; }

std::string FreeExplanationRow(int k) { return "Обяснение " + std::to_string(k); }

BankLayout LayOut(const BankDocument& document) {
  BankLayout layout;
  const int count = static_cast<int>(document.questions.size());
  // Questions that don't fit into the slots are left out without a message, so their number has to
  // be checked beforehand.
  for (int k = 1; k <= count && k < kList1Slots; ++k) {
    const QuestionEntry& entry = document.questions[static_cast<std::size_t>(k - 1)];
    auto& rows = layout.list1[static_cast<std::size_t>(k)];
    rows.push_back(entry.text);
    rows.insert(rows.end(), entry.options.begin(), entry.options.end());
    const auto key = static_cast<std::size_t>(entry.correct - 1);
    // A key of 0 wraps to a huge index and fails the comparison, which gives an empty answer. A
    // row is added even then, so that the answers stay in step with the questions.
    layout.list1[0].push_back(key < entry.options.size() ? entry.options[key] : std::string());
    // Explanations and pictures have their own limit; a question at or past it keeps just its
    // text, options and answer.
    if (k < kQuestionSlots) {
      layout.obqsnenie[static_cast<std::size_t>(k)] = entry.explanation;
      layout.picture1[static_cast<std::size_t>(k)] = entry.image;
      layout.picture_description[static_cast<std::size_t>(k)] = entry.image_description;
    }
  }
  for (int k = count + 1; k < kList1Slots; ++k) {
    layout.list1[static_cast<std::size_t>(k)].push_back(FreeQuestionRow(k));
  }
  for (int k = count + 1; k < kQuestionSlots; ++k) {
    layout.obqsnenie[static_cast<std::size_t>(k)].push_back(FreeExplanationRow(k));
  }
  layout.obqsnenie[0] = {std::string(kNoExplanationRow)};
  // Stops at the shorter of the two: extra rows are dropped, and missing ones keep the layout's
  // default.
  for (std::size_t i = 0; i < layout.settings.size() && i < document.settings.size(); ++i) {
    layout.settings[i] = document.settings[i];
  }
  return layout;
}

BankSourceView::BankSourceView(const BankLayout& layout) {
  for (std::size_t k = 0; k < layout.list1.size(); ++k) {
    // The rows are filled in before source_ is set from them.
    list1_[k].assign(layout.list1[k].begin(), layout.list1[k].end());
    source_.list1[k] = list1_[k];
  }
  for (std::size_t k = 0; k < layout.obqsnenie.size(); ++k) {
    obqsnenie_[k].assign(layout.obqsnenie[k].begin(), layout.obqsnenie[k].end());
    source_.obqsnenie[k] = obqsnenie_[k];
    source_.picture1[k] = layout.picture1[k];
    source_.picture_description[k] = layout.picture_description[k];
  }
  for (std::size_t i = 0; i < layout.settings.size(); ++i) {
    source_.settings[i] = layout.settings[i];
  }
}

}  // namespace marvolin
