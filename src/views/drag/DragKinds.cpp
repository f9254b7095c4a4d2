/*
 * Gives each kind of drag its half of the double dispatch and its typed reading of the item.
 * IsAcceptable and Accept pass this to the recipient, where its static type picks the overload.
 * The accessors read in two ways: from the flavour's bytes through GetDataHandle, which also
 * serves drags from other programs, or from a live object through GetObject, which answers only
 * within the process that started the drag. Live objects are looked up anew at each call, so a
 * result can turn null or empty once the sender is gone.
 */
#include "views/drag/DragKinds.h"

#include <QApplication>

#include "foundation/seams/Recipient.h"
#include "views/drag/DragSenders.h"

// Each kind asks the recipient's operations for its own class.
bool UnknownDrag::IsAcceptable(Recipient* recipient) {
  // UnknownDrag overrides only this question; a drop falls to Drag::Accept, which returns false.
  return recipient->IsAcceptable(this);
}

bool NativeDrag::IsAcceptable(Recipient* recipient) {
  // The line looks the same in each class but can't move to the base: there this would be a Drag*,
  // and the recipient could not tell the kinds apart.
  return recipient->IsAcceptable(this);
}

bool NativeDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  // The recipient's answer goes back through Drag::ReceiveItem as whether the item was taken.
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool AttributeDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool AttributeDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool LinkDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool LinkDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool ColorDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool ColorDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

// This kind comes from either feed flavour, 'RSSs' or 'RSSi', so a recipient has to test which one
// the item holds.
bool SyndicationDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool SyndicationDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool TextDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool TextDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool PictureDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool PictureDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool SoundDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool SoundDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

// DragFactory tries the file flavour last, so an item that also offers text, a picture or a sound
// arrives as that kind instead.
bool FileDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool FileDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool URLDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool URLDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

// Made when the item offers the attribute's name without the live attribute; with both it is an
// AttributeDrag.
bool AttributeTableDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool AttributeTableDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool MacroDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool MacroDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool ColumnDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool ColumnDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

bool VCardDrag::IsAcceptable(Recipient* recipient) {
  return recipient->IsAcceptable(this);
}

bool VCardDrag::Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds) {
  return recipient->Accept(this, dragAttributes, itemBounds);
}

Node* NativeDrag::GetNodeFlavorRecord(NodeVector& out) const {
  // GetObject returns an untyped pointer, so this cast must name the very type registered under
  // the flavour. Null is normal here: a NativeDrag is also made for 'Sclp' or 'Sxml' items, which
  // need not have a live sender.
  const auto* sender = static_cast<const NoteDragSender*>(GetObject(kNoteDragFlavor));
  if (sender == nullptr) return nullptr;
  // Assigned only after the null check, which keeps out untouched on failure; what it held before
  // is replaced.
  out = sender->AlsoDragged();
  return sender->DraggedNode();
}

SPoint NativeDrag::GrabOffset() const {
  const auto* sender = static_cast<const NoteDragSender*>(GetObject(kNoteDragFlavor));
  return sender != nullptr ? sender->GrabOffset() : SPoint();
}

std::string AttributeDrag::Get() const {
  // The name is read as bytes, so it can be there even when GetAttribute returns null.
  return GetDataHandle(kAttributeNameFlavor);
}

Attribute* AttributeDrag::GetAttribute() const {
  // This token stands for the Attribute itself, while those for notes, links, macros and columns
  // stand for a sender object that is asked in turn.
  return static_cast<Attribute*>(GetObject(kAttributeFlavor));
}

Link* LinkDrag::GetLink() const {
  const auto* sender = static_cast<const LinkDragSender*>(GetObject(kLinkFlavor));
  return sender != nullptr ? sender->GetLink() : nullptr;
}

std::string ColorDrag::Get() const {
  return GetDataHandle(kColorFlavor);
}

std::string TextDrag::Get() const {
  return GetDataHandle(kTextFlavor);
}

std::string TextDrag::GetText() const {
  return GetDataHandle(kTextFlavor);
}

std::string TextDrag::GetStyle() const {
  // Styles travel apart from the text, so an empty result beside a filled GetText means unstyled
  // text.
  return GetDataHandle(kStyleFlavor);
}

std::string PictureDrag::GetPicture() const {
  return GetDataHandle(kPictureFlavor);
}

std::string SoundDrag::GetSound() const {
  return GetDataHandle(kSoundFlavor);
}

bool FileDrag::GetFileInfo(std::string& path) const {
  std::string file = GetDataHandle(kFileFlavor);
  // One test covers an item without the flavour, a remote URL and a path that LocalPath refused,
  // and it comes before path is written.
  if (file.empty()) return false;
  path = std::move(file);
  return true;
}

std::string URLDrag::GetURLData() const {
  // The second choice serves items that DragFactory took for URLs by their text alone.
  return GetDataHandle(HasFlavor(kURLFlavor) ? kURLFlavor : kTextFlavor);
}

std::string URLDrag::GetURLName() const {
  return GetDataHandle(kURLNameFlavor);
}

std::string URLDrag::GetText() const {
  std::string text = GetDataHandle(kTextFlavor);
  // Absent and empty text both beep, so call this for a user's drop, not to probe the item.
  if (text.empty()) QApplication::beep();
  return text;
}

bool URLDrag::IsEmail() const {
  // Searching backwards from position 0 tests the start alone: "message:12" matches, "see
  // message:12" does not. Case counts.
  return GetURLData().rfind("message:", 0) == 0;
}

std::string AttributeTableDrag::Get() const {
  return GetDataHandle(kAttributeNameFlavor);
}

std::string MacroDrag::GetName() const {
  // GetName and GetValue each look the sender up, so one may answer while a later call finds it
  // gone.
  const auto* sender = static_cast<const MacroDragSender*>(GetObject(kMacroFlavor));
  return sender != nullptr ? sender->Name() : std::string();
}

std::string MacroDrag::GetValue() const {
  const auto* sender = static_cast<const MacroDragSender*>(GetObject(kMacroFlavor));
  return sender != nullptr ? sender->Value() : std::string();
}

std::string ColumnDrag::GetName() const {
  const auto* sender = static_cast<const ColumnDragSender*>(GetObject(kColumnFlavor));
  return sender != nullptr ? sender->Name() : std::string();
}

std::int32_t ColumnDrag::GetValue() const {
  const auto* sender = static_cast<const ColumnDragSender*>(GetObject(kColumnFlavor));
  // 0 also stands for a missing sender.
  return sender != nullptr ? sender->Value() : 0;
}

std::string VCardDrag::Get() const {
  return GetDataHandle(kVCardFlavor);
}
