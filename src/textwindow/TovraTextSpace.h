// The note text window of the program's own documents: the text window with
// an editable title strip, the table of the note's key attributes above the
// text, and a sidebar at the left with the note's facts, its buttons and an
// attribute browser (a category pop-up over a table of the note's values).
// The tool pop-up shows and hides the key attributes, the sidebar and the
// title; the note remembers whether its window shows the sidebar. Each
// opening counts a reading and runs the note's rule.
#pragma once

#include <string>
#include <vector>

#include "model/links/LinkBundle.h"
#include "textwindow/AttributeListTable.h"
#include "textwindow/SidebarHolder.h"
#include "textwindow/TextSpace.h"
#include "textwindow/TextWindowCommands.h"
#include "textwindow/TextWindowMessages.h"

class Attribute;
class AttributeTable;
class FileButton;
class LControl;
class LPopupButton;
class SMenu;
class TextSidebar;

class TovraTextSpace : public TextSpace, public SidebarHolder {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Totx");
  static constexpr ResIDT TovraTextWindow = 211;
  static constexpr PaneIDT kKeyAttributeTable = 60;
  static constexpr PaneIDT kToolPopup = 61;
  static constexpr PaneIDT kSidebar = 70;
  static constexpr PaneIDT kSidebarButton = 79;
  static constexpr PaneIDT kCategoryPopup = 80;
  static constexpr PaneIDT kAttributeTable = 82;
  static constexpr PaneIDT kInfoButton = 51;
  static constexpr PaneIDT kLinkButton = 2902;
  static constexpr PaneIDT kKeyAttributesPopup = 2904;
  static constexpr PaneIDT kScriptButton = 2901;
  static constexpr PaneIDT kWebButton = 2905;
  static constexpr PaneIDT kFileButton = 2906;
  static constexpr std::int32_t kSidebarWidth = 200;
  // The sidebar button's strip at the left while the sidebar is hidden.
  static constexpr std::int32_t kSidebarButtonWidth = 16;
  static constexpr std::int32_t kNarrowestWithSidebar = 450;

  // The note text window's classes and its window (211), and its maker as the
  // document's text window.
  static void Register();
  // Makes the window from the template (211 for 0) on the note.
  static HypertextView* CreateTextSpace(Hypertext* model, Node* note, LCommander* super, bool show,
                                        ResIDT templateID);

  TovraTextSpace(const SWindowInfo& info, LCommander* super);

  // HypertextView and TextSpace.
  // Counts a reading, runs the note's rule and, when the note asks, opens its
  // address in the browser; then shows it.
  void DoGoTo(Node* note, long position) override;
  void Reload(long position) override;
  bool ShowTitle() const override;
  PColor TitleForegroundColor() const override;
  PColor TitleBackgroundColor() const override;
  void AdjustPanePositions() override;
  void DoSetBounds(const SRect& globalBounds) override;
  // A person's resizing reaches the window here, not through DoSetBounds: a
  // window narrowed too far hides its sidebar either way.
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;
  void LayoutTable(Node* note) override;
  void EditTable() override;
  void KeyAttributesChanged() override;
  AttributeListTable* GetAttributeListTable() const override { return keyTable_; }
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void Update(const Node* note) override;
  void Renamed(Node* note) override;
  void DoSwitchPanes() override;
  int WordCount() const override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  // With text selected, a link from the text; else from the whole note,
  // starting at the link button.
  using TextSpace::TrackLinkTool;
  void TrackLinkTool() override;
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;

  // SidebarHolder.
  void UpdateAttributeList() override;
  QnsWTextView* GetQnsWTextView() override { return TextSpace::GetQnsWTextView(); }
  // The window keeps its own grey: the sidebar's colour changes nothing.
  void SetBackground(const PColor&) override {}

  // Layout and the parts that come and go.
  virtual std::int32_t SidebarWidth() const;
  // The sidebar button shows while the sidebar is hidden.
  bool ShowsSidebarButton() const;
  // The sidebar button is on while the sidebar shows, and takes no clicks in a
  // window too narrow for it.
  virtual void AdjustSidebarButton();
  virtual bool TooNarrowForSidebar() const;
  virtual bool SidebarVisible() const;
  virtual void SidebarVisible(bool visible) { sidebarVisible_ = visible; }
  virtual bool SidebarFor(const Node* note) const;
  virtual void ToggleSidebar();
  virtual void ToggleKeyAttributes();
  virtual void ToggleTitle();
  virtual void ToolButton(long item);
  virtual void BuildToolMenu();
  virtual std::size_t KeyAttributeCount() const { return keyAttributes_.size(); }
  virtual const Attribute* SelectedAttribute() const;
  virtual bool ReadOnly(const Node* note) const;
  virtual void RunRule(Node* note);
  virtual void EnableWebButton();
  // The file button shows the file the note's "File" names, when it exists.
  virtual void EnableFileButton();
  // The prototype chosen in the sidebar becomes the note's.
  virtual void ChoosePrototype();
  // The link button's menu: make, browse, then the note's plain outbound links.
  virtual void UpdateLinkMenu(Node* note);
  virtual void DoLinkMenu(long item);
  // The key-attributes pop-up: "none", "normal", then the attributes.
  virtual void BuildKeyAttributesMenu(Node* note);
  // Applies the pop-up's choice to the note's "KeyAttributes".
  virtual void UpdateKeyAttributesMenu();
  virtual void ViewInBrowser();
  // New Note Here (command and message 1210): a note made of the selected
  // text, linked from it; with none, a new note as the view makes one.
  virtual void MakeNote();

  // The attribute browser.
  virtual void BuildAttributeMenu();
  virtual int DefaultAttributeChoice() const;
  virtual void ShowAttributesFor(const std::string& category);
  virtual std::uint32_t AddAttribute(const Attribute* attribute, std::uint32_t row);

  TextSidebar* GetSidebar() const { return sidebar_; }
  AttributeTable* GetAttributeTable() const { return attributeTable_; }
  bool KeyAttributesShown() const { return keyAttributesShown_; }

 protected:
  void FinishCreateSelf() override;
  void DeactivateSelf() override;
  PaneIDT ScriptButtonID() const override { return kScriptButton; }

 private:
  // The note's text, buttons, menus and tables.
  void ShowNote(Node* note, long position);
  LPopupButton* Popup(PaneIDT paneID) const;
  // The links the link button's menu lists after its first three items.
  LinkBundle MenuLinks(const Node* note) const;
  // Whether a link from the shown note ends at the note.
  bool LinksTo(const Node* note) const;
  void FollowMenuLink(std::size_t index);

  AttributeListTable* keyTable_ = nullptr;
  AttributeTable* attributeTable_ = nullptr;
  std::vector<std::string> keyAttributes_;
  FileButton* fileButton_ = nullptr;
  LControl* sidebarButton_ = nullptr;
  TextSidebar* sidebar_ = nullptr;
  bool sidebarVisible_ = true;
  bool keyAttributesShown_ = true;
};
