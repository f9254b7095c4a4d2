// The program's own document model over fakes of what lies around it: the
// document object, a view that records deliveries, the creation dialogs, the
// questions and the undoable edits. Notes made here belong to the model's tree.
#pragma once

#include <string>

#include "model/document/Tovra.h"
#include "support/FakeCreationDialogs.h"
#include "support/FakeDocumentServices.h"
#include "support/FakeEditingActions.h"
#include "support/NoticeView.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"
#include "support/TestCNode.h"

class TovraDocument {
 public:
  TovraDocument() { services.views = {&view}; }
  TovraDocument(const TovraDocument&) = delete;
  TovraDocument& operator=(const TovraDocument&) = delete;

  // A note last under the parent (the root when null), at (x, y) and of the
  // given size.
  TestCNode& Make(const std::string& name, Node* parent = nullptr, double x = 0, double y = 0,
                  double width = 3, double height = 1) {
    auto* note = new TestCNode(&model, name);
    (parent != nullptr ? parent : model.Root())->AddSon(note);
    note->SetDouble("Xpos", x);
    note->SetDouble("Ypos", y);
    note->SetDouble("Width", width);
    note->SetDouble("Height", height);
    return *note;
  }
  Node* Root() const { return model.Root(); }

  FakeDocumentServices services;
  NoticeView view;
  ScopedInstall<FakeCreationDialogs> dialogs;
  ScopedInstall<ScriptedQuestions> questions;
  ScopedInstall<FakeEditingActions> editing;
  Tovra model{&services};
};
