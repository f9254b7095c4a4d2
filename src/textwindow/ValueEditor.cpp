/*
 * Checks the attribute first, then gets a value from the file chooser or the text prompt, screens
 * what was typed, and posts a single action. Each stage can end the edit with false, and posting
 * comes last, so a refused or cancelled edit leaves the note as it was.
 */
#include "textwindow/ValueEditor.h"

#include <charconv>
#include <memory>

#include "actions/edits/attributes/ChangeAttributeAction.h"
#include "document/Warnings.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/seams/Warn.h"
#include "foundation/text/Parser.h"
#include "framework/commanders/LCommander.h"
#include "framework/windows/StDesktopDeactivator.h"
#include "model/attributes/Attribute.h"
#include "model/notes/Node.h"

namespace {
constexpr int kNumberType = 2;
constexpr int kFileType = 3;

// The whole text, blanks aside, is one number.
bool IsNumber(const std::string& text) {
  const std::string number = Parser::Trim(text);
  if (number.empty()) return false;
  double value = 0;
  // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+5" reads
  // as 5, while "+" alone leaves nothing to parse and fails.
  const char* begin = number.data() + (number[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, number.data() + number.size(), value);
  // Both tests matter: "12abc" parses without error but stops at the "a", and "1e999" is consumed
  // to its end but is out of range.
  return error == std::errc() && end == number.data() + number.size();
}

// A number attribute refuses a text that is not a number, saying so; a
// prototype's value changes only after the warning that others inherit it.
bool Acceptable(const Node* note, const Attribute* attribute, const std::string& value) {
  if (attribute->GetType() == kNumberType && !IsNumber(value)) {
    warn("\u201C" + value + "\u201D is not a number, so " + attribute->Name() + " keeps its value.");
    return false;
  }
  // A prototype's text that was left unchanged passes without the question.
  if (note->CanBePrototype() && value != note->GetShortString(attribute)) {
    return Warnings::AskToSetDefault(note->GetHypertext());
  }
  return true;
}
}  // namespace

bool ValueEditor::Edit(Node* note, const std::string& attribute) {
  if (note == nullptr || attribute.empty()) return false;
  return Edit(note, note->GetAttribute(attribute));
}

bool ValueEditor::Edit(Node* note, const Attribute* attribute) {
  if (note == nullptr || attribute == nullptr || !attribute->IsEditable() || attribute->HasChildren())
    return false;
  const StDesktopDeactivator modal;
  // An invalid attribute counts as 0, which is not kFileType, so it goes to the text prompt.
  const int type = attribute->IsValid() ? attribute->GetType() : 0;
  std::string value;
  if (type == kFileType) {
    SFile file;
    if (!file.ChooseTextFile()) return false;
    value = file.UnixPath();
  } else {
    const std::string prompt = attribute->Name() + " for " + note->Name();
    if (!GetAString(prompt, nullptr, note->GetShortString(attribute), value)) return false;
    if (!Acceptable(note, attribute, value)) return false;
  }
  LCommander::PostAnAction(std::make_unique<ChangeAttributeAction>(note, attribute->Name(), value));
  return true;
}

bool ValueEditor::GetAString(const std::string& prompt, LCommander*, const std::string& initial,
                             std::string& result) {
  const std::optional<std::string> answer = Dialogs::Current().AskForText(prompt, initial);
  result = answer.value_or(initial);
  // An answer emptied by the user is still an answer; only a cancelled prompt gives false.
  return answer.has_value();
}
