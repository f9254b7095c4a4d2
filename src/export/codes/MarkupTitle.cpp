/*
 * Writes single facts about a note, its document or the program. The codes that designate a note
 * first resolve their target, and a missing one gives empty text and a false condition. For titles
 * AppendValue does the work and ExportValue merely wraps it, so a change to the escaping belongs
 * there. RegisterValueCodes ties these codes, and those for values, actions and attributes, to
 * their template words.
 */
#include "export/codes/MarkupTitle.h"

#include "export/codes/MarkupGetAttribute.h"
#include "export/codes/MarkupValue.h"
#include "export/html/HTMLMarkup.h"
#include "export/templates/CodeTable.h"
#include "foundation/core/VersionResource.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

bool MarkupTitle::Eval(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr && !target->Name().empty();
}

std::string MarkupTitle::ExportValue(const Node* note, const ExportTemplate* context) const {
  std::string value;
  AppendValue(value, note, context);
  return value;
}

void MarkupTitle::AppendValue(std::string& out, const Node* note,
                              const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  if (target == nullptr) return;
  std::string scratch;
  // name is a reference that may rest on scratch, so scratch must stay in scope until the name is
  // written.
  const std::string& name = Unlent(target->LentName(scratch), scratch);
  if (Unfiltered(name, note) || !EncodeEntities(note)) {
    out += name;
    return;
  }
  if (UsingEntities(context)) {
    // Ampersands go first: encoded after the other escapes, they would include those of the
    // entities just written.
    AppendEscaped(out, HTMLMarkup::EncodeAmpersands(name), note, context);
  } else {
    AppendEscaped(out, name, note, context);
  }
}

bool MarkupCreator::Eval(const Node* note, const ExportTemplate* context) const {
  // Works out the full value, so that the condition and the text written cannot disagree.
  return !ExportValue(note, context).empty();
}

std::string MarkupCreator::ExportValue(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr ? target->GetQuennscapeCreator() : std::string();
}

std::string MarkupDocumentTitle::ExportValue(const Node* note,
                                             const ExportTemplate* context) const {
  if (note == nullptr || note->GetHypertext() == nullptr) return {};
  return note->GetHypertext()->GetDocumentTitle();
}

std::string MarkupVersion::ExportValue(const Node* note, const ExportTemplate* context) const {
  const VersionResource version(VersionResource::kProgram);
  // Only these exact lower-case words select a number; any other argument, or none, gives the
  // short version.
  if (arguments_ == "major") return std::to_string(version.Major());
  if (arguments_ == "minor") return std::to_string(version.Minor());
  return version.ShortVersion().c_str();
}

std::string MarkupComment::ExportValue(const Node* note, const ExportTemplate* context) const {
  return "<!-- " + arguments_ + " -->";
}

void RegisterValueCodes(CodeTable& table) {
  table.Register<MarkupTitle>("title");
  table.Register<MarkupValue>("value");
  table.Register<MarkupAction>("action");
  table.Register<MarkupDo>("do");
  table.Register<MarkupDocumentTitle>("doctitle");
  table.Register<MarkupGetAttribute>("get");
  table.Register<MarkupGetAttributeFrom>("getfor");
  table.Register<MarkupVersion>("version");
  table.Register<MarkupCreator>("creator");
  table.Register<MarkupComment>("comment");
}
