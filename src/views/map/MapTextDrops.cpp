/*
 * Receives what is dropped on a map other than notes: text, web addresses, colours, attributes,
 * macros, contact cards, pictures and feed entries. Each kind has a test asked while the drag
 * hovers, where one is defined, and an Accept that does the work. Accept finds the target under
 * the pointer, then changes the note there or makes a new one. New notes follow one order:
 * MakeDropNote, filling in the content, then PlaceDropNote. Existing notes are passed to
 * TouchForDrop before their content changes.
 */
#include "views/map/MapTextDrops.h"

#include <QApplication>
#include <algorithm>

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "document/import/ImportManager.h"
#include "document/import/VCard.h"
#include "foundation/changes/StChanges.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "model/content/Picture.h"
#include "model/document/Hypertext.h"
#include "model/document/NetNewsWireReader.h"
#include "model/notes/Node.h"
#include "model/seams/NetworkServices.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/enactments/URLEnactment.h"
#include "views/map/MapDrops.h"

namespace {

constexpr const char* kWebPrefix = "http://";

// The text up to its first white space.
std::string FirstWord(const std::string& text) {
  // Leading white space is skipped, and text that is blank throughout gives an empty word.
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return std::string();
  const std::size_t end = text.find_first_of(" \t\r\n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A card whose first byte is 0 is 16-bit Unicode.
std::string CardText(const std::string& card) {
  // A card opens with a plain ASCII letter, whose high byte is 0 and comes first in big-endian
  // UTF-16. In UTF-8 text the first byte is the letter itself.
  if (card.empty() || card.front() != '\0') return card;
  return UnicodeString::FromUTF16(card).UTF8();
}

// Adds the attribute's name to the note's key attributes, once.
void AddKeyAttribute(Node* note, const std::string& name) {
  const std::string keys = note->GetString("KeyAttributes");
  std::size_t start = 0;
  // Compares whole entries between semicolons: in "Color;URLs" the name "URL" is not found and is
  // added. The last entry ends at the string's end, after which `start` passes the size and the
  // loop stops.
  while (start <= keys.size()) {
    const std::size_t end = std::min(keys.find(';', start), keys.size());
    if (keys.compare(start, end - start, name) == 0 && end - start == name.size()) return;
    start = end + 1;
  }
  // "Color" becomes "Color;URL", while an empty list or one ending in a semicolon gets no extra
  // separator.
  const bool separated = keys.empty() || keys.back() == ';';
  note->SetSet("KeyAttributes", keys + (separated ? "" : ";") + name);
}

bool IsTitleOrBody(int part) {
  return part == 1 || part == 2;
}

bool IsURL(const std::string& text) {
  return text.compare(0, std::char_traits<char>::length(kWebPrefix), kWebPrefix) == 0;
}

}  // namespace

bool MapTextDrops::DroppingURLOn(const DropTarget& target, URLDrag* drag) const {
  // A drop before or after a note is meant to place something beside it, so it does not change
  // that note's address. An email address does not either.
  return target.note != nullptr && !drag->IsEmail() && target.part != MapPane::kBeforePart &&
         target.part != MapPane::kAfterPart;
}

Node* MapTextDrops::DoReceiveText(const std::string& text, const std::string& style,
                                  const std::string& name, Drag* drag, const SRect& bounds) {
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  // On a title or body the text is appended as plain text and the style is dropped. The null
  // returned means that no note was made, not that the drop failed.
  if (target.note != nullptr && IsTitleOrBody(target.part)) {
    if (!target.note->CanEdit()) return nullptr;
    drops_.TouchForDrop(target.note);
    target.note->AppendText(text);
    return nullptr;
  }
  return DoReceiveText(target, text, style, name, bounds);
}

Node* MapTextDrops::DoReceiveText(const DropTarget& target, const std::string& text,
                                  const std::string& style, const std::string& name,
                                  const SRect& bounds) {
  if (target.note != nullptr && !drops_.CanAcceptDrop(target.note, target.part, NodeVector()))
    return nullptr;
  Node* note = drops_.MakeDropNote(name);
  // The importer gets the note first and may build notes inside it from a table or an outline;
  // `consumed` tells whether it did.
  const bool consumed = ImportManager(text, note).IsValid();
  if (style.empty()) {
    note->SetText(text);
  } else {
    const Bytes textBytes(text.begin(), text.end());
    const Bytes styleBytes(style.begin(), style.end());
    note->SetText(&textBytes, &styleBytes, nullptr);
  }
  // Must come before the text is emptied below, as the name is taken from it.
  if (name.empty()) note->SetNameFromText();
  // The notes inside hold the text of a table or an outline.
  if (consumed) note->SetText(std::string());
  // Read from the note rather than from `text`, so an imported table or outline, whose text was
  // just emptied, sets no address.
  const std::string word = FirstWord(note->GetText());
  if (IsURL(word)) note->Set("URL", word);
  drops_.PlaceDropNote(note, target, bounds);
  // Null also stands for an import, so callers cannot take null as a refusal.
  return consumed ? nullptr : note;
}

Node* MapTextDrops::DoReceiveOrReplaceText(const DropTarget& target, const std::string& text,
                                           const std::string& style, const std::string& name,
                                           const SRect& bounds) {
  Node* destination = target.note != nullptr ? target.note : pane_.GetParent();
  if (destination == nullptr || !destination->AcceptsDrop(static_cast<Node*>(nullptr))) return nullptr;
  // Dropping the same named item again updates the existing child instead of adding a second one.
  // If its text is unchanged, the note is not even touched.
  if (Node* child = destination->FindChildNamed(name)) {
    if (child->GetText() == text) return nullptr;
    drops_.TouchForDrop(child);
    const Bytes textBytes(text.begin(), text.end());
    const Bytes styleBytes(style.begin(), style.end());
    child->SetText(&textBytes, style.empty() ? nullptr : &styleBytes, nullptr);
    return child;
  }
  return DoReceiveText(target, text, style, name, bounds);
}

bool MapTextDrops::IsAcceptable(TextDrag* drag) {
  return drops_.CanCreateNodeFrom(drag);
}

bool MapTextDrops::Accept(TextDrag* drag, const SRect& itemBounds) {
  DoReceiveText(drag->Get(), drag->GetStyle(), std::string(), drag, itemBounds);
  return true;
}

bool MapTextDrops::IsAcceptable(URLDrag* drag) {
  return drops_.CanCreateNodeFrom(drag);
}

bool MapTextDrops::Accept(URLDrag* drag, const SRect& itemBounds) {
  const std::string url = drag->GetURLData();
  if (url.empty()) return false;
  const std::string name = drag->GetURLName();
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  if (DroppingURLOn(target, drag)) {
    drops_.TouchForDrop(target.note);
    // The address must be set before EnactURL, which reads it back from the note.
    target.note->Set("URL", url);
    AddKeyAttribute(target.note, "URL");
    EnactURL(target.note, "URL");
    return true;
  }
  // The new note is recognised by the selection changing during the drop, so this relies on
  // placing a note selecting it. If the selection stays the same, for instance because the text
  // was appended to an existing note, there is nothing more to set.
  const Node* before = pane_.GetSelectedCell();
  DoReceiveText(url, std::string(), name.empty() ? url : name, drag, itemBounds);
  Node* made = pane_.GetSelectedCell();
  if (made == nullptr || made == before) return true;
  // The page's title names the note once the network fetches it; until then
  // the address does.
  const std::string text = drag->GetDataHandle(Drag::kTextFlavor);
  StChanges batch(made);
  made->Set("URL", url);
  made->Set("Badge", "web");
  // Text carried by the drag replaces the address as the note's body; the address itself stays in
  // its attribute.
  made->SetText(text.empty() ? url : text);
  made->SetBoolean("ViewInBrowser", true);
  made->Changed(0x200);
  // A name that came with the drag is kept. Without network services the address remains the name.
  if (name.empty()) {
    if (NetworkServices* network = NetworkServices::Installed()) network->NameAfterPage(made, url);
  }
  return true;
}

bool MapTextDrops::IsAcceptable(ColorDrag* drag) {
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  drops_.AdjustCursorDrag(target.part);
  // Unlike text or a picture, a colour makes no note, so empty map space refuses it.
  return drops_.LookedAgainAt(target) && target.note != nullptr;
}

bool MapTextDrops::Accept(ColorDrag* drag, std::uint32_t dragAttributes) {
  // Colours from another application are refused with a beep, even if the hovering test accepted
  // them.
  if ((dragAttributes & Drag::kInsideSenderApplication) == 0) {
    QApplication::beep();
    return false;
  }
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  if (target.note == nullptr) return false;
  NodeVector notes;
  notes.push_back(target.note);
  // The change is posted as an action over a list holding just this note, not set on the note
  // directly.
  target.note->PostAction(std::make_unique<BundleColorAction>(notes, drag->Get()));
  return true;
}

bool MapTextDrops::IsAcceptable(AttributeDrag* drag) {
  const std::string name = drag->Get();
  const Hypertext* model = pane_.GetHypertext();
  // Only an attribute the document already knows is acceptable; a drop does not define new ones.
  return !name.empty() && model != nullptr && model->HasAttribute(name);
}

bool MapTextDrops::Accept(AttributeDrag* drag) {
  const std::string name = drag->Get();
  if (name.empty()) return false;
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  if (target.note != nullptr) {
    drops_.TouchForDrop(target.note);
    AddKeyAttribute(target.note, name);
  }
  // A drop on empty map space changes nothing but still counts as accepted.
  return true;
}

bool MapTextDrops::Accept(MacroDrag* drag, std::uint32_t dragAttributes) {
  if ((dragAttributes & Drag::kInsideSenderApplication) == 0) {
    QApplication::beep();
    return false;
  }
  Hypertext* model = pane_.GetHypertext();
  if (model == nullptr) return false;
  model->SetMacro(drag->GetName(), drag->GetValue());
  // A macro belongs to the document and not to a note, so its change is announced at the root.
  if (Node* root = model->Root()) root->Changed(0x100);
  return true;
}

bool MapTextDrops::IsAcceptable(VCardDrag* drag) {
  return drops_.CanCreateNodeFrom(drag);
}

bool MapTextDrops::Accept(VCardDrag* drag, const SRect& itemBounds) {
  const VCard card(CardText(drag->Get()));
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  // On a note, the card fills that note; elsewhere a new note is filled before it is placed.
  if (target.note != nullptr) {
    drops_.TouchForDrop(target.note);
    card.For(target.note);
    EnactURL(target.note, "vCard");
    return true;
  }
  Node* note = drops_.MakeDropNote(std::string());
  card.For(note);
  drops_.PlaceDropNote(note, target, itemBounds);
  return true;
}

bool MapTextDrops::IsAcceptable(PictureDrag* drag) {
  return drops_.CanCreateNodeFrom(drag);
}

bool MapTextDrops::Accept(PictureDrag* drag, const SRect& itemBounds) {
  const std::string bytes = drag->GetPicture();
  // Checked before MakeDropNote, so that an empty picture leaves no stray note.
  if (bytes.empty()) return false;
  const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
  Node* note = drops_.MakeDropNote(std::string());
  note->ForPicture(Picture(Bytes(bytes.begin(), bytes.end())));
  drops_.PlaceDropNote(note, target, itemBounds);
  return true;
}

bool MapTextDrops::IsAcceptable(SyndicationDrag* drag) {
  return drops_.CanCreateNodeFrom(drag);
}

// A feed source is looked for before an item.
bool MapTextDrops::Accept(SyndicationDrag* drag, const SRect& itemBounds) {
  for (const char* flavor : {Drag::kFeedSourceFlavor, Drag::kFeedItemFlavor}) {
    const std::string data = drag->GetDataHandle(flavor);
    // The first flavor with data wins and is passed on to the reader along with it, so a drag
    // carrying both kinds makes one note.
    if (data.empty()) continue;
    const DropTarget target = drops_.FindDropTarget(drag->WhereLocal(), nullptr);
    Node* note = drops_.MakeDropNote(std::string());
    NetNewsWireReader(data).SetNode(flavor, note);
    drops_.PlaceDropNote(note, target, itemBounds);
    return true;
  }
  return false;
}

void MapTextDrops::EnactURL(Node* note, const std::string& attribute) {
  const LayoutInfo* info = pane_.FindInfoFor(note);
  HypertextView* viewer = pane_.GetViewer();
  // A note without a record on this map, or a pane without a viewer, just goes without the
  // animation; what the caller set on the note stands.
  if (info == nullptr || viewer == nullptr) return;
  URLEnactment(viewer, info->frame.Center(), note->GetString(attribute)).Run();
}
