/*
 * Lets a QUndoStack run one DraftEdit both ways: redo, which the stack also calls on push, applies
 * it, undo takes it back, and each then reports where.
 */
#pragma once

#include <QUndoCommand>
#include <functional>
#include <utility>

#include "authoring/draft_edit.h"

namespace marvolin::editor {

// A DraftEdit on the undo stack; `changed` shows the test again where the
// edit is.
class EditCommand : public QUndoCommand {
 public:
  using Changed = std::function<void(const authoring::Place&)>;
  EditCommand(BankDocument& bank, authoring::DraftEdit edit, Changed changed)
      : bank_(bank), edit_(std::move(edit)), changed_(std::move(changed)) {}

  void redo() override {
    edit_.Apply(bank_);
    changed_(edit_.Where(true));
  }
  void undo() override {
    edit_.Revert(bank_);
    changed_(edit_.Where(false));
  }
  // The stack offers mergeWith only commands with the same id, so the cast holds while no other
  // command returns 1.
  [[nodiscard]] int id() const override { return 1; }
  bool mergeWith(const QUndoCommand* other) override {
    return edit_.Merge(static_cast<const EditCommand*>(other)->edit_);
  }

 private:
  BankDocument& bank_;
  authoring::DraftEdit edit_;
  Changed changed_;
};

}  // namespace marvolin::editor
