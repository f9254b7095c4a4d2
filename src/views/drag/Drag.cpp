/*
 * Turns one item of a drag into the kind that fits it and puts a pane's questions to that kind.
 * Create builds a plain Drag, whose constructor settles the URL list, and DragFactory copies it
 * into a derived object after probing the flavours in a fixed order. Flavour reads go through the
 * local Read to DragFlavors; only HasFlavor tells an empty flavour from an absent one.
 */
#include "views/drag/Drag.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "foundation/seams/LiveObjects.h"
#include "foundation/text/Parser.h"
#include "framework/commanders/EventRecord.h"
#include "platform/Port.h"
#include "views/drag/DragFlavors.h"
#include "views/drag/DragKinds.h"

namespace {

std::optional<std::string> Read(const DragReference& drag, std::uint32_t item,
                                const std::string& flavor) {
  if (drag.data == nullptr || drag.urls == nullptr) return std::nullopt;
  return DragFlavors::Read(*drag.data, *drag.urls, item, flavor);
}

}  // namespace

Drag::Drag(const DragReference& drag, std::uint32_t item) : drag_(drag), item_(item) {
  // Parsed once here; the kind that DragFactory copies from this object then shares the list
  // instead of parsing it again.
  if (drag_.urls == nullptr && drag_.data != nullptr) {
    drag_.urls = std::make_shared<const std::vector<std::string>>(DragFlavors::URLs(*drag_.data));
  }
}

Drag* Drag::Create(const DragReference& drag, std::uint32_t item) {
  const Drag temporary(drag, item);
  return DragFactory(temporary);
}

bool Drag::IsItemAcceptable(const DragReference& drag, std::uint32_t item, Recipient* pane) {
  // The kind lives for this one question: Create hands over ownership and the pointer frees it on
  // return.
  const std::unique_ptr<Drag> kind(Create(drag, item));
  return kind->IsAcceptable(pane);
}

bool Drag::ReceiveItem(const DragReference& drag, std::uint32_t item, const SRect& itemBounds,
                       Recipient* pane) {
  const std::unique_ptr<Drag> kind(Create(drag, item));
  return kind->Accept(pane, drag.attributes, itemBounds);
}

bool Drag::TakesEveryItem(const DragReference& drag,
                          const std::function<bool(std::uint32_t item)>& takes) {
  // The drag must carry data here, unlike in the flavour reads, which treat null data as an absent
  // flavour.
  const std::uint32_t items = DragFlavors::CountItems(*drag.data);
  for (std::uint32_t item = 1; item <= items; ++item) {
    if (!takes(item)) return false;
  }
  return items > 0;
}

bool Drag::TakesAnyItem(const DragReference& drag,
                        const std::function<bool(std::uint32_t item)>& take) {
  const std::uint32_t items = DragFlavors::CountItems(*drag.data);
  bool taken = false;
  for (std::uint32_t item = 1; item <= items; ++item) {
    // take stands before the || so that later items are still offered once one was taken; the
    // other way round, the first success would end the offers.
    taken = take(item) || taken;
  }
  return taken;
}

Drag* Drag::DragFactory(const Drag& drag) {
  auto has = [&drag](const char* flavor) { return drag.HasFlavor(flavor); };
  // The order decides when an item offers several flavours: one with both 'Satr' and 'Satt'
  // becomes an AttributeDrag, and a URL that comes with text becomes a URLDrag, not a TextDrag.
  if (has(kNoteDragFlavor) || has(kLegacyScrapFlavor) || has(kNotesXMLFlavor)) {
    return new NativeDrag(drag);
  }
  if (has(kAttributeFlavor)) return new AttributeDrag(drag);
  if (has(kAttributeNameFlavor)) return new AttributeTableDrag(drag);
  if (has(kColorFlavor)) return new ColorDrag(drag);
  if (has(kLinkFlavor)) return new LinkDrag(drag);
  if (has(kFeedSourceFlavor) || has(kFeedItemFlavor)) return new SyndicationDrag(drag);
  if (has(kMacroFlavor)) return new MacroDrag(drag);
  if (has(kVCardFlavor)) return new VCardDrag(drag);
  if (has(kColumnFlavor)) return new ColumnDrag(drag);
  if (has(kURLFlavor) || drag.IsURL()) return new URLDrag(drag);
  if (has(kTextFlavor)) return new TextDrag(drag);
  if (has(kPictureFlavor)) return new PictureDrag(drag);
  if (has(kSoundFlavor)) return new SoundDrag(drag);
  if (has(kFileFlavor)) return new FileDrag(drag);
  return new UnknownDrag(drag);
}

bool Drag::HasFlavor(const std::string& flavor) const {
  return Read(drag_, item_, flavor).has_value();
}

long Drag::GetSize(const std::string& flavor) const {
  const std::optional<std::string> bytes = Read(drag_, item_, flavor);
  return bytes ? long(bytes->size()) : 0;
}

long Drag::GetData(const std::string& flavor, char* buffer, long size) const {
  const std::optional<std::string> bytes = Read(drag_, item_, flavor);
  // A negative size must stop here, since the cast below would make it huge. With 10 bytes and
  // size 4, 4 are copied and no NUL is added.
  if (!bytes || buffer == nullptr || size <= 0) return 0;
  const std::size_t count = std::min(bytes->size(), std::size_t(size));
  std::memcpy(buffer, bytes->data(), count);
  return long(count);
}

std::string Drag::GetDataHandle(const std::string& flavor) const {
  return Read(drag_, item_, flavor).value_or(std::string());
}

// The base refuses both questions, so a kind that overrides neither can't be dropped.
bool Drag::IsAcceptable(Recipient*) {
  return false;
}

bool Drag::Accept(Recipient*, std::uint32_t, const SRect&) {
  return false;
}

SPoint Drag::WhereLocal() const {
  const SPoint origin = Port::Current().GlobalOrigin();
  // A mouse at (300, 200) with the port's origin at (100, 50) gives (200, 150).
  return SPoint(drag_.where.h - origin.h, drag_.where.v - origin.v);
}

bool Drag::OptionKey() const {
  return (drag_.modifiers & EventRecord::kOptionKey) != 0;
}

bool Drag::CommandKey() const {
  return (drag_.modifiers & EventRecord::kCommandKey) != 0;
}

bool Drag::HasLeftSenderWindow() const {
  return (drag_.attributes & kLeftSenderWindow) != 0;
}

bool Drag::IsURL() const {
  if (!HasFlavor(kTextFlavor)) return false;
  return Parser::Trim(TextDrag(*this).Get()).starts_with("http://");
}

void* Drag::GetObject(const std::string& flavor) const {
  // A token means something only in the process that registered the object, so one from elsewhere
  // is never looked up.
  if ((drag_.attributes & kInsideSenderApplication) == 0) return nullptr;
  const std::optional<std::string> token = Read(drag_, item_, flavor);
  return token ? LiveObjects::Resolve(flavor, *token) : nullptr;
}
