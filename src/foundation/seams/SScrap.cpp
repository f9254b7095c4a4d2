/*
 * Passes clipboard work to a shared SScrapImpl and turns its status codes into simple answers. A
 * scrap hands out SScrapItem objects that share the clipboard but keep a status of their own, so a
 * failed read shows on the item and not on the scrap. Writers call Clear and then AddFlavor;
 * readers go through Item.
 */
#include "foundation/seams/SScrap.h"

#include "foundation/seams/LiveObjects.h"
#include "foundation/core/Platform.h"
#include "foundation/seams/SScrapImpl.h"
#include "foundation/seams/ScrapFlavors.h"

namespace {
constexpr SScrap::ItemID kTheItem = 1;
}  // namespace

SScrap::SScrap() : SScrap(std::shared_ptr<SScrapImpl>(Platform::SScrapHelper())) {}

SScrap::SScrap(std::shared_ptr<SScrapImpl> pasteboard) : pasteboard_(std::move(pasteboard)) {
  if (pasteboard_ == nullptr) status_ = kCannotOpen;
}

std::int32_t SScrap::Clear() {
  // Without a clipboard the status stays kCannotOpen, and that is what the caller gets.
  if (pasteboard_ != nullptr) status_ = pasteboard_->Clear();
  return status_;
}

long SScrap::Count() {
  return pasteboard_ != nullptr ? pasteboard_->Count() : 0;
}

// The identifier is ignored because the clipboard holds a single item.
void SScrap::AddFlavor(ItemID, const std::string& type, const std::string& bytes) {
  if (pasteboard_ != nullptr) status_ = pasteboard_->AddFlavor(type, bytes);
}

void SScrap::AddFlavor(ItemID item, const std::string& type, const unsigned char* bytes,
                       unsigned long length) {
  // The explicit length keeps zero bytes inside the data; a null pointer adds an empty flavour.
  AddFlavor(
      item, type,
      bytes != nullptr ? std::string(reinterpret_cast<const char*>(bytes), length) : std::string());
}

SScrapItem SScrap::Item(int index) {
  // A bad index still yields an item, with identifier 0, whose reads then fail with kBadItem.
  return SScrapItem(pasteboard_, Identifier(index));
}

SScrap::ItemID SScrap::Identifier(long index) {
  if (pasteboard_ == nullptr) return 0;
  if (index < 1 || index > Count()) {
    status_ = kBadIndex;
    return 0;
  }
  // A good index wipes an earlier error, so read Status() after AddFlavor before asking for an
  // item.
  status_ = 0;
  return kTheItem;
}

SScrapItem::SScrapItem(std::shared_ptr<SScrapImpl> pasteboard, SScrap::ItemID identifier)
    : pasteboard_(std::move(pasteboard)), identifier_(identifier) {}

bool SScrapItem::IsTheItem() {
  if (!IsValid()) return false;
  // The count is asked again at each read, so an item obtained earlier stops answering once the
  // clipboard is empty.
  if (identifier_ == kTheItem && pasteboard_->Count() > 0) return true;
  status_ = SScrap::kBadItem;
  return false;
}

std::optional<std::vector<std::string>> SScrapItem::GetFlavors() {
  if (!IsTheItem()) return std::nullopt;
  std::vector<std::string> flavors;
  status_ = pasteboard_->GetFlavors(flavors);
  if (status_ != 0) return std::nullopt;
  return flavors;
}

bool SScrapItem::HasFlavor(const std::string& type) {
  const auto flavors = GetFlavors();
  if (!flavors) return false;
  const std::string wanted = ScrapFlavors::MimeType(type);
  for (const std::string& flavor : *flavors) {
    // Either the names are equal or both map to the same MIME type, so a flavour is found under
    // another of its names.
    if (flavor == type || ScrapFlavors::MimeType(flavor) == wanted) return true;
  }
  return false;
}

std::optional<std::string> SScrapItem::GetFlavorData(const std::string& type) {
  if (!IsTheItem()) return std::nullopt;
  std::string bytes;
  status_ = pasteboard_->GetFlavorData(type, bytes);
  if (status_ != 0) return std::nullopt;
  return bytes;
}

std::string SScrapItem::GetFlavorDataAsString(const std::string& type) {
  // An absent flavour and an empty one look alike here; GetFlavorData tells them apart.
  return GetFlavorData(type).value_or(std::string());
}

void* SScrapItem::GetFlavorObject(const std::string& type) {
  const auto token = GetFlavorData(type);
  // A token means something only in the process that made it, so it is not resolved when the
  // contents came from elsewhere.
  if (!token || !pasteboard_->IsFromThisProcess()) return nullptr;
  return LiveObjects::Resolve(type, *token);
}
