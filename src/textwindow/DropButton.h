// A bevel button with a pop-up menu that also takes drops: the common base of
// the text window's sound, script and file buttons. Each dragged item becomes
// one Drag, which calls the button's IsAcceptable or Accept for its kind; the
// button shows its drop-highlight icon while an acceptable drag is over it. A
// drop never changes the note: the button broadcasts what was dropped and the
// window sets it. Before its menu shows, the button enables the items that
// apply; after a choice no item stays marked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/seams/Recipient.h"
#include "framework/controls/LBevelButton.h"

class QObject;
class SFile;
struct DragReference;

class DropButton : public LBevelButton, public Recipient {
 public:
  using Recipient::Accept;
  using Recipient::IsAcceptable;

  // Normal and drop-highlight icon suites; the clipboard flavour the menu can
  // paste (empty: none).
  DropButton(const SPaneInfo& info, MessageT valueMessage, ResIDT normalIcon, ResIDT dropIcon,
             const std::string& clipboardType, const std::vector<std::string>& menuItems);
  ~DropButton() override;

  virtual void HiliteDropArea();
  virtual void UnhiliteDropArea();
  // The item wrapped as its kind of drag, asked or handed to the button.
  virtual bool ItemIsAcceptable(const DragReference& drag, std::uint32_t item);
  virtual bool ReceiveDragItem(const DragReference& drag, std::uint32_t item, const SRect& itemBounds);
  // A file the item names, when FileIsAcceptable takes it.
  bool IsAcceptable(FileDrag* drag) override;
  // Whether the note has the button's content.
  virtual bool HasFile() const { return false; }
  virtual void PrepareMenu() {}
  // A clipboard flavour is set and the clipboard holds it.
  virtual bool CanPaste();
  virtual void DoSetIcon(ResIDT icon);
  // The icon, or its empty look (icon + 2) without content.
  virtual void SetIcon(ResIDT icon);
  // Whether the button takes the dropped file; every one here.
  virtual bool FileIsAcceptable(const SFile& file) { return true; }
  // Only a button wider than 99 pixels shows a title.
  void SetDescriptor(const std::string& title) override;

  ResIDT GetIconID() const { return iconID_; }
  ResIDT GetNormalIcon() const { return normalIcon_; }
  bool IsMenuItemEnabled(int item) const;
  std::string GetTitle() const { return LBevelButton::GetDescriptor(); }

 protected:
  void MenuItemChosen(int item) override;
  void EnableMenuItem(int item, bool enabled);
  void SetMenuItemText(int item, const std::string& text);
  // The dropped file's bytes when it is no larger than the limit; none otherwise.
  static bool ReadDroppedFile(const SFile& file, std::int64_t limit, std::string& bytes);

  bool hasContent_ = false;
  bool canEdit_ = false;

 private:
  ResIDT normalIcon_;
  ResIDT dropIcon_;
  std::string clipboardType_;
  ResIDT iconID_ = 0;
  std::unique_ptr<QObject> dropFilter_;
};
