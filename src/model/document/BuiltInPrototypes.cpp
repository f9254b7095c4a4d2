/*
 * Finds or makes the container notes and the prototypes inside one of them. A path is looked up
 * first, and only a note just created is passed to its fill function, so changes a user made to an
 * existing prototype survive a second command. Prototype first goes through Container, which also
 * recognises a container by name, and then resolves its own name from there. Without a model that
 * may be changed, the lookups give null as well as the makers.
 */
#include "model/document/BuiltInPrototypes.h"

#include "model/document/Hypertext.h"
#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

namespace {

constexpr const char* kContainerName = "Prototypes";
// The last part of this path must stay equal to kContainerName, since HasContainer tries the path
// and then the name for the same note.
constexpr const char* kContainerPath = "/Prototypes";
constexpr const char* kInboxPath = "/Inbox";

// Found notes stand for themselves, not for an alias of them.
Node* Original(Node* note) { return note != nullptr ? note->GetOriginal() : nullptr; }

void FillContainer(Node* note) {
  note->Set("OnAdd", "$IsPrototype=true");
  note->SetLong("Width", 10);
  note->SetLong("Height", 4);
  note->SetLong("MapScrollX", 6);
  note->SetBoolean("HTMLDontExport", true);
  note->SetBoolean("HTMLExportChildren", false);
}

void FillInbox(Node* note) {
  note->SetLong("Width", 6);
  note->SetLong("Height", 4);
}

void FillPerson(Node* note) {
  note->Set("Badge", "person");
  note->Set("KeyAttributes", "FullName;Organization;Address;Email;Telephone;AIM;Twitter;URL");
  note->Set("Color", "green");
  note->Set("Pattern", "");
  note->Set("Shape", "lozenge");
  note->SetDouble("Width", 4.0);
}

void FillEvent(Node* note) {
  note->Set("Badge", "clock");
  note->Set("KeyAttributes", "StartDate;EndDate");
  note->Set("Color", "muted red");
  note->Set("Color2", "dark red");
}

// What the two text prototypes share after their colour.
void FillPlainText(Node* note) {
  for (const char* name : {"HTMLParagraphStart", "HTMLParagraphEnd", "HTMLFirstParagraphStart",
                           "HTMLFirstParagraphEnd", "HTMLIndentedParagraphStart",
                           "HTMLIndentedParagraphEnd"}) {
    note->Set(name, "");
  }
  note->SetLong("ParagraphSpacing", 0);
  note->SetLong("LineSpacing", 100);
  note->Set("TextFont", "Andale Mono");
  note->SetBoolean("AutomaticIndent", false);
  note->SetBoolean("HTMLDontExport", true);
  note->SetBoolean("TextSidebar", false);
}

void FillTemplate(Node* note) {
  note->SetBoolean("IsTemplate", true);
  note->Set("Badge", "tools");
  note->Set("Color", "lighter black");
  FillPlainText(note);
  note->SetText("<!--  Lorrimond: ^title -->\r\r");
}

void FillTask(Node* note) {
  note->Set("Badge", "calendar");
  note->Set("KeyAttributes", "DueDate;Checked");
  note->Set("Color", "cool gray");
  note->Set("Color2", "dark cool gray");
  // Shows only where the document defines the attribute.
  note->Set("BorderStyle", "plain");
  note->Set("BorderColor", "dark cool gray");
  note->Set("Shape", "left tag");
  // A note called Plan with 3 children shows as "Plan (3)"; with none it shows as "Plan".
  note->Set("DisplayExpression", R"x(if($ChildCount){$Name+" ("+$ChildCount+")"}else{$Name})x");
  // The name in this action must match the one ForTask creates.
  note->Set("OnAdd", R"(Prototype|="Task")");
}

void FillCode(Node* note) {
  note->SetBoolean("IsTemplate", false);
  note->Set("Badge", "design");
  note->Set("Color", "lightest black");
  FillPlainText(note);
}

}  // namespace

bool BuiltInPrototypes::CanEdit() const { return model_ != nullptr && model_->CanEdit(); }

Node* BuiltInPrototypes::HasContainer() const {
  // A container that exists is still reported as null while the document may not be changed, so
  // null does not prove that there is none.
  if (!CanEdit()) return nullptr;
  // The top-level note wins; the search by name finds a container that has been moved elsewhere.
  if (Node* top = HTPath(kContainerPath).Get(model_->Root())) return Original(top);
  return Original(model_->FindNodeNamed(kContainerName));
}

Node* BuiltInPrototypes::HasPersonPrototype() const {
  Node* container = HasContainer();
  return container != nullptr ? Original(HTPath("Person").Get(container)) : nullptr;
}

Node* BuiltInPrototypes::TopLevel(const char* path, Fill fill) {
  if (!CanEdit()) return nullptr;
  HTPath top(path);
  if (Node* found = top.Get(model_->Root())) return Original(found);
  Node* made = top.Create(model_->Root());
  // Values are written only to a new note; one found above is returned as it is. Create can give
  // null, and then nothing is filled.
  if (made != nullptr) fill(made);
  return made;
}

Node* BuiltInPrototypes::Container() {
  // HasContainer comes first because TopLevel knows only the path: a moved container would
  // otherwise get a second one at the top.
  if (Node* found = HasContainer()) return found;
  return TopLevel(kContainerPath, FillContainer);
}

Node* BuiltInPrototypes::Inbox() { return TopLevel(kInboxPath, FillInbox); }

Node* BuiltInPrototypes::Prototype(const char* name, Fill fill) {
  if (!CanEdit()) return nullptr;
  Node* container = Container();
  if (container == nullptr) return nullptr;
  // The name has no leading slash and is resolved from the container, so a note of the same name
  // elsewhere is not taken for the prototype.
  HTPath path(name);
  if (Node* found = path.Get(container)) return Original(found);
  Node* made = path.Create(container);
  if (made != nullptr) fill(made);
  return made;
}

Node* BuiltInPrototypes::ForPerson() { return Prototype("Person", FillPerson); }
Node* BuiltInPrototypes::ForEvent() { return Prototype("Event", FillEvent); }
Node* BuiltInPrototypes::ForTemplate() { return Prototype("HTML Template", FillTemplate); }
Node* BuiltInPrototypes::ForTask() { return Prototype("Task", FillTask); }
Node* BuiltInPrototypes::ForCode() { return Prototype("Code", FillCode); }

// True means that the command was recognised, not that a note was made: the result of the
// operation is dropped, even when it is null.
bool BuiltInPrototypes::ForCommand(int command) {
  switch (command) {
    case cmd_PersonPrototype: ForPerson(); return true;
    case cmd_EventPrototype: ForEvent(); return true;
    case cmd_TemplatePrototype: ForTemplate(); return true;
    case cmd_TaskPrototype: ForTask(); return true;
    case cmd_CodePrototype: ForCode(); return true;
    default: return false;
  }
}
