// One item of a drag as a drop pane sees it. Drag::Create looks at the
// flavours the item offers and makes the one kind of drag that fits; the kind
// then calls the recipient's IsAcceptable or Accept for itself (double
// dispatch), so a pane writes handlers only for the kinds it takes.
//
// A flavour is a four-character name. The program's own flavours travel as
// "application/x-lorrimond-<flavour>"; text, URLs, files, pictures and sounds
// from other programs are read from the desktop's standard MIME types, so that
// drags from a file manager or a browser land as files and URLs. Flavours that
// name a live object ('Sdrg', 'Satr', 'Link', 'Smcr', 'Tcol') carry a token of
// LiveObjects, honoured only for a drag that started in this process and only
// while the object is registered.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "views/drag/DragReference.h"

class Recipient;

class Drag {
 public:
  // The program's private flavours and the public ones it reads.
  static constexpr const char* kNoteDragFlavor = "Sdrg";
  static constexpr const char* kSenderNoteFlavor = "Ssnd";
  static constexpr const char* kNotesXMLFlavor = "Sxml";
  static constexpr const char* kClippingFileFlavor = "clfn";
  static constexpr const char* kLegacyScrapFlavor = "Sclp";
  static constexpr const char* kAttributeFlavor = "Satr";
  static constexpr const char* kAttributeNameFlavor = "Satt";
  static constexpr const char* kClippingNameFlavor = "clnm";
  static constexpr const char* kColorFlavor = "Tclr";
  static constexpr const char* kLinkFlavor = "Link";
  static constexpr const char* kFeedSourceFlavor = "RSSs";
  static constexpr const char* kFeedItemFlavor = "RSSi";
  static constexpr const char* kMacroFlavor = "Smcr";
  static constexpr const char* kVCardFlavor = "vCrd";
  static constexpr const char* kColumnFlavor = "Tcol";
  static constexpr const char* kURLFlavor = "url ";
  static constexpr const char* kURLNameFlavor = "urln";
  static constexpr const char* kTextFlavor = "TEXT";
  static constexpr const char* kStyleFlavor = "styl";
  static constexpr const char* kPictureFlavor = "PICT";
  static constexpr const char* kSoundFlavor = "snd ";
  static constexpr const char* kFileFlavor = "hfs ";

  // The drag attribute bits.
  static constexpr std::uint32_t kLeftSenderWindow = 0x1;
  static constexpr std::uint32_t kInsideSenderApplication = 0x2;

  // The drag of the kind the item's flavours call for; the caller owns it.
  static Drag* Create(const DragReference& drag, std::uint32_t item);
  // A drop pane's two questions for one item, asked of the item's kind: does
  // the pane take it (IsAcceptable), and did it take it when dropped (Accept).
  static bool IsItemAcceptable(const DragReference& drag, std::uint32_t item, Recipient* pane);
  static bool ReceiveItem(const DragReference& drag, std::uint32_t item, const SRect& itemBounds,
                          Recipient* pane);
  // A pane's questions for the whole drag, put to each item in turn: does it
  // take every item, and did it take any when each was offered.
  static bool TakesEveryItem(const DragReference& drag,
                             const std::function<bool(std::uint32_t item)>& takes);
  static bool TakesAnyItem(const DragReference& drag,
                           const std::function<bool(std::uint32_t item)>& take);

  // Reads the data's URL list unless the reference has it already.
  Drag(const DragReference& drag, std::uint32_t item);
  virtual ~Drag() = default;

  virtual bool HasFlavor(const std::string& flavor) const;
  // The flavour's byte size; 0 when the item lacks it.
  virtual long GetSize(const std::string& flavor) const;
  // Copies up to size bytes of the flavour; the number copied, 0 on failure.
  virtual long GetData(const std::string& flavor, char* buffer, long size) const;
  // The flavour's bytes; empty when absent, empty or unreadable.
  virtual std::string GetDataHandle(const std::string& flavor) const;
  virtual bool IsAcceptable(Recipient* recipient);
  virtual bool Accept(Recipient* recipient, std::uint32_t dragAttributes, const SRect& itemBounds);
  // The mouse in the current port's local coordinates.
  virtual SPoint WhereLocal() const;
  virtual bool OptionKey() const;
  virtual bool CommandKey() const;
  virtual bool HasLeftSenderWindow() const;
  // The item's text, trimmed, begins with "http://".
  virtual bool IsURL() const;

  const DragReference& Reference() const { return drag_; }
  std::uint32_t Item() const { return item_; }

 protected:
  // The live object the flavour's token names; null unless the drag started in
  // this process and the object is still registered under that flavour.
  void* GetObject(const std::string& flavor) const;

 private:
  static Drag* DragFactory(const Drag& drag);

  DragReference drag_;
  std::uint32_t item_;
};
