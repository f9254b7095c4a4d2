// The system clipboard as the model and the views use it: cleared, then written
// flavour by flavour (text, the program's notes, style runs, pictures), and read
// item by item. Items are numbered from 1; the desktop's clipboard holds one item
// (identifier 1), which every writer's identifier names. Flavours are named as
// the program always named them ('Cxml', "public.utf8-plain-text") and travel as
// MIME types (ScrapFlavors). Failures are not raised: they leave a status, and
// reads answer none, false or the empty text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SScrapImpl;
class SScrapItem;

class SScrap {
 public:
  using ItemID = std::uintptr_t;

  // Statuses besides 0 (no error).
  static constexpr std::int32_t kCannotOpen = -4960;
  static constexpr std::int32_t kBadIndex = -25131;
  static constexpr std::int32_t kBadItem = -25132;
  static constexpr std::int32_t kNoSuchFlavor = -25133;
  static constexpr std::int32_t kDuplicateFlavor = -25134;
  static constexpr std::int32_t kNotOwner = -25135;

  // The system clipboard; without one (no desktop), an inert scrap whose status
  // says it could not be opened.
  SScrap();
  // A scrap over the given clipboard; null for none.
  explicit SScrap(std::shared_ptr<SScrapImpl> pasteboard);
  virtual ~SScrap() = default;

  // Empties the clipboard and takes it for writing; writers call it first.
  std::int32_t Clear();
  // The number of items; 0 without a clipboard.
  long Count();
  // Adds a flavour's bytes to the item; nothing without a clipboard. A flavour the
  // item has already keeps its first data.
  void AddFlavor(ItemID item, const std::string& type, const std::string& bytes);
  void AddFlavor(ItemID item, const std::string& type, const unsigned char* bytes,
                 unsigned long length);
  // Item `index` (from 1).
  SScrapItem Item(int index);
  // The identifier of item `index` (from 1); 0 for no such item or no clipboard.
  ItemID Identifier(long index);
  std::int32_t Status() const { return status_; }

 private:
  std::shared_ptr<SScrapImpl> pasteboard_;
  std::int32_t status_ = 0;
};

class SScrapItem {
 public:
  SScrapItem(std::shared_ptr<SScrapImpl> pasteboard, SScrap::ItemID identifier);
  virtual ~SScrapItem() = default;

  // There is a clipboard.
  bool IsValid() const { return pasteboard_ != nullptr; }
  // The item's flavours; none when not valid or on error.
  std::optional<std::vector<std::string>> GetFlavors();
  // Some flavour of the item is the type (or travels as the same MIME type).
  bool HasFlavor(const std::string& type);
  // The flavour's bytes; none when not valid or absent.
  std::optional<std::string> GetFlavorData(const std::string& type);
  // The flavour's bytes, zeros and all; empty when not valid or absent.
  std::string GetFlavorDataAsString(const std::string& type);
  // The live object whose token (LiveObjects) the flavour carries: honoured only
  // when this process put the clipboard's contents there; null otherwise.
  void* GetFlavorObject(const std::string& type);
  std::int32_t Status() const { return status_; }

 private:
  bool IsTheItem();

  std::shared_ptr<SScrapImpl> pasteboard_;
  SScrap::ItemID identifier_;
  std::int32_t status_ = 0;
};
