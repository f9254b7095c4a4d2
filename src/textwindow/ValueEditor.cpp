#include "textwindow/ValueEditor.h"

#include <memory>

#include "actions/ChangeAttributeAction.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Dialogs.h"
#include "framework/commanders/LCommander.h"
#include "framework/windows/StDesktopDeactivator.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

namespace {
constexpr int kFileType = 3;
}  // namespace

bool ValueEditor::Edit(Node* note, const std::string& attribute) {
  if (note == nullptr || attribute.empty()) return false;
  return Edit(note, note->GetAttribute(attribute));
}

bool ValueEditor::Edit(Node* note, const Attribute* attribute) {
  if (note == nullptr || attribute == nullptr || !attribute->IsEditable() || attribute->HasChildren())
    return false;
  const StDesktopDeactivator modal;
  const int type = attribute->IsValid() ? attribute->GetType() : 0;
  std::string value;
  if (type == kFileType) {
    SFile file;
    if (!file.ChooseTextFile()) return false;
    value = file.UnixPath();
  } else {
    const std::string prompt = attribute->Name() + " for " + note->Name();
    if (!GetAString(prompt, nullptr, note->GetShortString(attribute), value)) return false;
  }
  LCommander::PostAnAction(std::make_unique<ChangeAttributeAction>(note, attribute->Name(), value));
  return true;
}

bool ValueEditor::GetAString(const std::string& prompt, LCommander*, const std::string& initial,
                             std::string& result) {
  const std::optional<std::string> answer = Dialogs::Current().AskForText(prompt, initial);
  result = answer.value_or(initial);
  return answer.has_value();
}
