#include "document/import/ImportTextAction.h"

#include <set>

#include "document/import/ImportManager.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "model/notes/Node.h"

ImportTextAction::ImportTextAction(Node* target, std::string text)
    : NodeAction(target, kPaste), text_(std::move(text)) {
  SetNode(target);
}

ImportTextAction::~ImportTextAction() {
  if (!holding_) return;
  for (const Made& made : made_) delete made.note;
}

void ImportTextAction::Post(Node* target, const std::string& text) {
  if (target != nullptr) target->PostAction(std::make_unique<ImportTextAction>(target, text));
}

void ImportTextAction::RedoSelf() {
  Node* target = GetNode();
  if (!InDocument(target)) return;
  if (!firstDone_) {
    Import();
    return;
  }
  StChanges batch(target);
  if (holding_) {
    for (const Made& made : made_) {
      made.note->DoMoveToInternal(target, made.elder, made.x, made.y);
      made.note->Hide(false);
    }
    holding_ = false;
  }
  Restore(after_);
}

void ImportTextAction::UndoSelf() {
  Node* target = GetNode();
  if (!InDocument(target)) return;
  StChanges batch(target);
  for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
    made->note->Hide(true);
  }
  holding_ = !made_.empty();
  Restore(before_);
}

void ImportTextAction::Import() {
  Node* target = GetNode();
  std::set<const Node*> had;
  for (const Node* child = target->Son(); child != nullptr; child = child->Brother()) {
    had.insert(child);
  }
  before_ = Record();
  ImportManager(text_, target);
  after_ = Record();
  firstDone_ = true;
  for (Node* child = target->Son(); child != nullptr; child = child->Brother()) {
    if (had.contains(child)) continue;
    Made made{child, child->ElderBrother(), 0, 0};
    child->GetPosition(made.x, made.y);
    made_.push_back(made);
  }
}

ImportTextAction::State ImportTextAction::Record() const {
  const Node* target = GetNode();
  State state;
  state.content = std::make_unique<Content>(target->GetContent());
  for (const auto& [attribute, value] : target->Properties()) {
    if (attribute != nullptr && value != nullptr) state.values.emplace_back(attribute, value->Clone());
  }
  state.prototype = target->GetPrototype();
  return state;
}

void ImportTextAction::Restore(const State& state) {
  Node* target = GetNode();
  std::vector<const Attribute*> own;
  for (const auto& [attribute, value] : target->Properties()) {
    if (attribute != nullptr && value != nullptr) own.push_back(attribute);
  }
  if (target->GetPrototype() != state.prototype) target->SetPrototype(state.prototype, false);
  for (const Attribute* attribute : own) target->DoRemove(attribute);
  for (const auto& [attribute, value] : state.values) target->DoSet(attribute, value->Clone());
  target->GetContent() = *state.content;
  target->Changed(kChangeText);
  target->Index();
}
