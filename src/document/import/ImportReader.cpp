/*
 * Supplies the steps XML importers share: choosing how a file's bytes are decoded, walking nested
 * elements, and placing notes and setting their attributes. ReadFile settles the encoding before
 * any parsing, and Refuse stores its reason before throwing so that the reason outlives the
 * failure. WalkOutline leaves note making to its callback, for which PlaceNewNote and
 * SetUserAttribute are the building blocks.
 */
#include "document/import/ImportReader.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "document/import/ImportText.h"
#include "foundation/files/SFile.h"
#include "foundation/text/UTF8.h"

#include "foundation/core/Failure.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

namespace {

// Whether the bytes are UTF-8 or say how they are encoded: a byte-order mark
// or an encoding in the XML declaration.
bool EncodingKnown(std::string_view bytes) {
  // UTF-16 marks must be tested first, since neither is valid UTF-8 and the file would otherwise
  // be converted as Latin-1.
  if (bytes.starts_with("\xFE\xFF") || bytes.starts_with("\xFF\xFE")) return true;
  if (bytes.starts_with("<?xml")) {
    // Without a closing ?> find gives npos, and the whole text is searched.
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    if (declaration.find("encoding") != std::string_view::npos) return true;
  }
  return UTF8::IsValid(bytes);
}

}  // namespace

bool ImportReader::ReadFile(const SFile& file) {
  std::string bytes;
  {
    std::ifstream in(file.GetSpecifier(), std::ios::binary);
    if (!in.is_open()) return Parse(file);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  if (EncodingKnown(bytes)) return Parse(file);
  std::istringstream latin(ImportText::AsUTF8(bytes));
  try {
    return Parse(latin);
  } catch (const Failure&) {
    // The refusal's reason stays in Problem() for the caller.
    return false;
  }
}

void ImportReader::Refuse(const std::string& reason) {
  problem_ = reason;
  throw Failure::Code(kNilPointer, reason);
}

// For A holding B, followed by C, the calls are make A, make B, close B, close A, make C, close C,
// close top.
void ImportReader::WalkOutline(const XMLItem* item, Node* top, const MakeChild& make,
                               const std::function<void(Node*)>& closed) {
  struct Level {
    const XMLItem* next;
    Node* note;
    Node* last;
  };
  std::vector<Level> levels{{item->Son(), top, nullptr}};
  while (!levels.empty()) {
    // This reference dies when push_back reallocates the vector, so the level is fully updated
    // before the push.
    Level& level = levels.back();
    if (level.next == nullptr) {
      closed(level.note);
      levels.pop_back();
      continue;
    }
    const XMLItem* child = level.next;
    level.next = child->Brother();
    // A null result leaves last alone, so the next sibling follows the last note really made.
    if (Node* made = make(child, level.note, level.last)) {
      level.last = made;
      levels.push_back({child->Son(), made, nullptr});
    }
  }
}

Node* ImportReader::PlaceNewNote(Node* parent, Node* after, const char* noParent) {
  ThrowIfNil(parent, noParent);
  Hypertext* model = ThrowIfNil(parent->GetHypertext(), "the parent has no document");
  std::unique_ptr<Node> made = model->MakeNode();
  Node* note = ThrowIfNil(made.get(), "no note made");
  // The unique_ptr still owns the note during the move, so an exception there deletes it; release
  // comes only after placement.
  note->DoMoveToInternal(parent, after, 0, 0);
  return made.release();
}

void ImportReader::CreateUserAttribute(Node* note, const std::string& name) {
  Props* props = note->GetHypertext()->Attributes().get();
  Attribute* attribute = props->CreateBasicAttribute(name, "User", true, Value::kText);
  if (attribute != nullptr) attribute->SetDefault("");
}

void ImportReader::SetUserAttribute(Node* note, const std::string& name, const std::string& value) {
  if (name.empty()) return;
  if (!note->HasAttribute(name)) CreateUserAttribute(note, name);
  // Looked up again because the attribute may just have been created, or creation may have failed.
  const Attribute* attribute = note->GetAttribute(name);
  if (attribute != nullptr && attribute->IsValid() && attribute->IsUserAttribute()) {
    note->Set(name, value);
  }
}
