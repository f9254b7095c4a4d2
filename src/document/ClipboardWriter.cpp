/*
 * Flattens a note and its subtree into one run of length-prefixed texts and big-endian numbers.
 * Serialize numbers the notes first, then writes a record for each note, then one for each link
 * whose source is among them. The numbers_ map ties these steps together: fathers, elder brothers
 * and link ends inside the scrap are written as numbers looked up there. Fields go out as name,
 * type and value.
 */
#include "document/ClipboardWriter.h"

#include <cstring>
#include <optional>

#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "model/records/ByteOrder.h"

namespace {

std::optional<Bytes> StyleOf(const Content& content) {
  if (!content.HasStyle()) return std::nullopt;
  return content.MakeStyleHandle(PColor::Black(), 1.0);
}

}  // namespace

ClipboardWriter::ClipboardWriter(const Node* note) {
  Serialize(note);
}

void ClipboardWriter::Serialize(const Node* note) {
  numbers_.clear();
  if (note == nullptr) return;
  std::vector<const Node*> notes;
  // All numbers must be given before the first record is written, because records refer to notes
  // by number. A note with two children gets 1 and they get 2 and 3; the second child is then
  // written with Father 1 and Elder 2.
  for (const Node* each = note; each != nullptr && each->IsDescendedFrom(note); each = each->Next()) {
    notes.push_back(each);
    numbers_[each] = notes.size();
  }
  for (const Node* each : notes) ForNode(each, numbers_[each]);
  Hypertext* model = note->GetHypertext();
  if (model == nullptr) return;
  for (const Link* link : model->Links()->All()) {
    if (IsOutboundLink(link)) ForLink(link);
  }
}

void ClipboardWriter::Item(const std::string& text) {
  // The length counts bytes and no terminator follows: "Dest " becomes 00 00 00 05 and its five
  // bytes, the trailing space being part of the name.
  Long(std::int32_t(text.size()));
  out_.insert(out_.end(), text.begin(), text.end());
}

void ClipboardWriter::Long(std::int32_t value) {
  BigEndianWriter(out_).U32(std::uint32_t(value));
}

void ClipboardWriter::Field(const char* name, const char* type) {
  Item(name);
  Item(type);
}

void ClipboardWriter::ForNode(const Node* note, unsigned long number) {
  Item(kNodeKind);
  Long(std::int32_t(number));
  Item(kBeginBracket);
  const Content& content = note->GetContent();
  const Bytes text = content.GetTextHandle();
  // Empty text is written as a missing handle, length -1, not 0.
  For("Text ", text.empty() ? nullptr : &text);
  const std::optional<Bytes> style = StyleOf(content);
  For("Style ", style ? &*style : nullptr);
  const std::optional<Bytes> pictures = content.GetQuennscapePictures();
  For("Pics ", pictures ? &*pictures : nullptr);
  const std::optional<Bytes> descriptors = content.GetQuennscapeDescriptors();
  For("Picdes ", descriptors ? &*descriptors : nullptr);
  ForObject("Father ", kNodeKind, note->Father());
  ForObject("Elder ", kNodeKind, note->ElderBrother());
  ForProperties("Properties ", note);
  Item(kEndBracket);
}

void ClipboardWriter::ForProperties(const char* name, const Node* note) {
  Field(name, kPropertyListType);
  Item(kBeginBracket);
  // No count is written: name and value texts alternate until the closing bracket, so a pair with
  // either half missing is left out whole to keep them in step.
  for (const Node::Property& property : note->Properties()) {
    if (property.first == nullptr || property.second == nullptr) continue;
    Item(property.first->Name());
    Item(note->PropertyValueAsString(property));
  }
  Item(kEndBracket);
}

void ClipboardWriter::ForLink(const Link* link) {
  Item(kLinkKind);
  Long(0);
  Item(kBeginBracket);
  ForObjectRef("Source ", kNodeKind, NumberOf(link->Source()));
  // An end inside the scrap goes by its number, so that the link can join the new copies; an end
  // outside goes by the identity and creator that the Linked overload writes.
  if (IsInboundLink(link)) {
    ForObjectRef("Dest ", kNodeKind, NumberOf(link->Dest()));
  } else {
    For("Dest ", link->Dest());
  }
  For("Sstart ", long(link->GetSourceStart()));
  For("Slen ", long(link->GetSourceLength()));
  For("Dstart ", long(link->GetDestStart()));
  For("Dlen ", long(link->GetDestLength()));
  ForRect("Graphrect ", link->GetGraphicRect());
  ForString("Path ", link->Name());
  ForString("Guard ", link->Guard());
  Item(kEndBracket);
}

void ClipboardWriter::ForString(const char* name, const std::string& value) {
  Field(name, kStringType);
  Item(value);
}

void ClipboardWriter::ForObject(const char* name, const char* kind, const Node* note) {
  ForObjectRef(name, kind, NumberOf(note));
}

void ClipboardWriter::ForObjectRef(const char* name, const char* kind, unsigned long number) {
  Field(name, kObjectType);
  Item(kind);
  Long(std::int32_t(number));
}

void ClipboardWriter::For(const char* name, const Bytes* handle) {
  Field(name, kHandleType);
  if (handle == nullptr) {
    Long(-1);
    return;
  }
  Long(std::int32_t(handle->size()));
  out_.insert(out_.end(), handle->begin(), handle->end());
}

void ClipboardWriter::ForRect(const char* name, const SRect& rect) {
  Field(name, kRectType);
  BigEndianWriter out(out_);
  // The order is top, left, bottom, right, two bytes each; only the low 16 bits survive, so -2 is
  // written FF FE.
  for (std::int32_t edge : {rect.Top(), rect.Left(), rect.Bottom(), rect.Right()})
    out.U16(std::uint16_t(std::int16_t(edge)));
}

void ClipboardWriter::For(const char* name, const RGBColor& color) {
  Field(name, kColorType);
  BigEndianWriter out(out_);
  for (std::uint16_t channel : {color.red, color.green, color.blue}) out.U16(channel);
}

void ClipboardWriter::For(const char* name, double value) {
  Field(name, kDoubleType);
  std::uint64_t bits = 0;
  // Copies the bit pattern instead of converting the value; the high half goes first, so 1.0 is 3F
  // F0 00 00 and four zero bytes.
  std::memcpy(&bits, &value, sizeof bits);
  BigEndianWriter out(out_);
  out.U32(std::uint32_t(bits >> 32));
  out.U32(std::uint32_t(bits));
}

void ClipboardWriter::For(const char* name, long value) {
  Field(name, kSInt32Type);
  Long(std::int32_t(value));
}

void ClipboardWriter::For(const char* name, const Linked* end) {
  Field(name, kExternalNodeType);
  Long(end != nullptr ? std::int32_t(end->GetQuennscapeID()) : 0);
  Item(end != nullptr ? end->Creator() : std::string());
}

unsigned long ClipboardWriter::NumberOf(const Linked* end) const {
  const auto found = numbers_.find(end);
  // 0 can mean absent because numbering starts at 1; IsExported rests on this.
  return found != numbers_.end() ? found->second : 0;
}

bool ClipboardWriter::IsExported(const Linked* end) const {
  return NumberOf(end) != 0;
}

bool ClipboardWriter::IsOutboundLink(const Link* link) const {
  return IsExported(link->Source());
}

bool ClipboardWriter::IsInboundLink(const Link* link) const {
  return IsExported(link->Dest());
}

bool ClipboardWriter::IsInternalLink(const Link* link) const {
  return IsOutboundLink(link) && IsInboundLink(link);
}
