/*
 * Rebuilds notes and links from a big-endian scrap, all within the constructor. Serialize reads
 * each record's kind, number and tag, then passes the stream to ReadNode or ReadLink, which take
 * fields up to the end bracket. Notes made so far are kept in numbers_ under their scrap numbers,
 * so a father, an elder or a numbered link end is found only if its record came earlier. Each read
 * moves the one shared position, so even unused values have to be read.
 */
#include "document/ClipboardReader.h"

#include <cstring>
#include <optional>

#include "foundation/core/Failure.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/records/ByteOrder.h"

// The scrap's items read one after another, each checked against its end.
class ScrapStream {
 public:
  explicit ScrapStream(const Bytes& scrap) : in_(scrap, "The record scrap") {}

  bool AtEnd() const { return at_ >= in_.Size(); }
  std::int32_t Long() {
    const std::int32_t value = in_.I32(at_);
    at_ += 4;
    return value;
  }
  std::uint16_t Short() {
    const std::uint16_t value = in_.U16(at_);
    at_ += 2;
    return value;
  }
  // A four-byte length comes before the bytes: "Text " is stored as 5 and five characters, and
  // moves the position by 9. The length is checked for a negative value before it is cast to an
  // unsigned size.
  std::string Item(std::size_t limit) {
    const std::int32_t length = Long();
    if (length < 0 || std::size_t(length) > limit)
      ThrowCorrupt(in_.What(), "holds a text of " + std::to_string(length) + " bytes");
    const std::uint8_t* bytes = in_.At(at_, std::size_t(length));
    at_ += std::size_t(length);
    return std::string(bytes, bytes + length);
  }
  std::optional<Bytes> Handle() {
    const std::int32_t size = Long();
    // Size -1 means no block at all, while 0 gives a block that is present but empty.
    if (size == -1) return std::nullopt;
    if (size < 0) ThrowCorrupt(in_.What(), "holds a block of negative size");
    const std::uint8_t* bytes = in_.At(at_, std::size_t(size));
    at_ += std::size_t(size);
    return Bytes(bytes, bytes + size);
  }
  double Double() {
    // The high half is read in a statement of its own because the operands of | have no fixed
    // order of evaluation. The casts to 32 bits keep a negative low half from spreading its sign
    // into the high one. 3FF00000 00000000 gives 1.0.
    const std::uint64_t high = std::uint32_t(Long());
    const std::uint64_t bits = high << 32 | std::uint32_t(Long());
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  SRect Rect() {
    // The scrap stores top before left, but SRect takes left first: 50, 100, 250, 450 becomes
    // SRect(100, 50, 450, 250).
    const std::int16_t top = std::int16_t(Short()), left = std::int16_t(Short());
    const std::int16_t bottom = std::int16_t(Short()), right = std::int16_t(Short());
    return SRect(left, top, right, bottom);
  }
  RGBColor Color() {
    RGBColor color;
    color.red = Short();
    color.green = Short();
    color.blue = Short();
    return color;
  }

 private:
  BigEndianReader in_;
  std::size_t at_ = 0;
};

namespace {

// Reading can't go on past an unknown field, since the form and length of its value are not known.
[[noreturn]] void Unknown(const char* record, const std::string& field) {
  throw Failure::Code(kAssertionFailed, std::string("The record scrap has the unknown ") + record +
                                            " field \"" + field + "\"");
}

}  // namespace

ClipboardReader::ClipboardReader(const Bytes* scrap, Node* parent, Node* after)
    : parent_(ThrowIfNil(parent, "no note to paste under")), after_(after) {
  // No scrap leaves the reader without notes, whereas a scrap that is present but empty is an
  // error.
  if (scrap == nullptr) return;
  ThrowIfNot(!scrap->empty(), "the record scrap is empty");
  Serialize(*scrap);
}

void ClipboardReader::Serialize(const Bytes& scrap) {
  numbers_.clear();
  ScrapStream in(scrap);
  while (!in.AtEnd()) {
    const std::string kind = in.Item(kNameLimit);
    const long number = in.Long();
    in.Item(kTagLimit);
    if (kind == kNodeKind) {
      Node* note = ReadNode(in);
      if (note == nullptr) return;
      numbers_[number] = note;
      if (first_ == nullptr) first_ = note;
    } else if (kind == kLinkKind) {
      ReadLink(in);
    }
  }
}

Node* ClipboardReader::Numbered(long number) const {
  const auto found = numbers_.find(number);
  return found != numbers_.end() ? found->second : nullptr;
}

Node* ClipboardReader::ReadNode(ScrapStream& in) {
  std::string name;
  std::optional<Bytes> text, style, pictures, descriptors;
  SRect window(100, 100, 450, 250);
  RGBColor color;
  double x = 0, y = 0;
  long father = 0, elder = 0;
  // Cleared for each note, so that one note's properties don't pass to the next.
  properties_.clear();
  while (!in.AtEnd()) {
    const std::string field = in.Item(kNameLimit);
    if (field == kEndBracket) break;
    const std::string type = in.Item(kTagLimit);
    if (field == "Text ") text = in.Handle();
    else if (field == "Style ") style = in.Handle();
    else if (field == "Pics ") pictures = in.Handle();
    else if (field == "Picdes ") descriptors = in.Handle();
    else if (field == "Name ") name = in.Item(kNameLimit);
    else if (field == "Windowplace ") window = in.Rect();
    else if (field == "Color ") color = in.Color();
    else if (field == "X ") x = in.Double();
    else if (field == "Y ") y = in.Double();
    else if (field == "Father " || field == "Elder ") {
      in.Item(kTagLimit);
      (field == "Father " ? father : elder) = in.Long();
    } else if (field == "Properties ") ReadProperties(in);
    else Unknown("note", field);
  }
  Node* fatherNote = Numbered(father);
  Node* elderNote = Numbered(elder);
  // A father not found among the notes read so far makes this a top note of the paste, placed
  // under parent_ with after_ as its elder.
  if (fatherNote == nullptr) {
    fatherNote = parent_;
    elderNote = after_;
  }
  // An elder that is not the father's child would leave the note nowhere.
  if (elderNote != nullptr && elderNote->Father() != fatherNote) elderNote = nullptr;
  Hypertext* model = fatherNote->GetHypertext();
  if (model == nullptr) return nullptr;
  Node* note = model->MakeNode(name, fatherNote, elderNote, x, y);
  if (note == nullptr) return nullptr;
  Content& content = note->GetContent();
  // A missing text is passed on as null, while style and pictures are left untouched when missing.
  content.SetText(text ? &*text : nullptr);
  if (style) content.SetStyle(&*style, 1.0, PColor::Black());
  if (pictures) content.SetQuennscapePictureData(&*pictures, descriptors ? &*descriptors : nullptr);
  note->SetWindowPosition(window);
  note->SetColor(PColor(color));
  for (const auto& [attribute, value] : properties_) note->Set(attribute, value);
  return note;
}

void ClipboardReader::ReadProperties(ScrapStream& in) {
  in.Item(kTagLimit);
  // Counts nesting: a name holding "[" adds one and an end bracket takes one off. With one nested
  // group it goes 1, 2, 1, 0, and only the last returns. A repeated name keeps its later value.
  int open = 1;
  while (!in.AtEnd()) {
    const std::string name = in.Item(kPropertyLimit);
    if (name.find('[') != std::string::npos) ++open;
    if (name == kEndBracket && --open < 1) return;
    properties_[name] = in.Item(kPropertyLimit);
  }
}

void ClipboardReader::ReadLink(ScrapStream& in) {
  LinkRecord record;
  long source = 0, dest = 0;
  Hypertext* model = parent_->GetHypertext();
  while (!in.AtEnd()) {
    const std::string field = in.Item(kNameLimit);
    if (field == kEndBracket) break;
    const std::string type = in.Item(kTagLimit);
    // An external end is looked up in the document by id and creator. The -1 marks it as settled,
    // so the lookup by scrap number below does not replace it.
    if (type == kExternalNodeType && (field == "Source " || field == "Dest ")) {
      const std::uint32_t id = std::uint32_t(in.Long());
      const std::string creator = in.Item(kTagLimit);
      Node* end = model != nullptr ? model->FindNode(id, creator) : nullptr;
      (field == "Source " ? record.source : record.dest) = end;
      (field == "Source " ? source : dest) = -1;
    } else if (field == "Source " || field == "Dest ") {
      in.Item(kTagLimit);
      (field == "Source " ? source : dest) = in.Long();
    } else if (field == "Sstart ") record.sourceStart = in.Long();
    else if (field == "Slen ") record.sourceLength = in.Long();
    else if (field == "Dstart ") record.destStart = in.Long();
    else if (field == "Dlen ") record.destLength = in.Long();
    else if (field == "Path ") record.name = in.Item(kNameLimit);
    else if (field == "Guard ") record.guard = in.Item(kNameLimit);
    else if (field == "Graphrect ") record.frame = in.Rect();
    else Unknown("link", field);
  }
  if (source != -1) record.source = Numbered(source);
  if (dest != -1) record.dest = Numbered(dest);
  // A link with an end not found is dropped without an error; its fields have been read by now, so
  // the stream stands at the next record.
  if (record.source == nullptr || record.dest == nullptr || model == nullptr) return;
  model->Links()->Add(model->CreateLink(record));
}
