// The Links window (view kind 11, window 224): the outbound links of one note,
// one row each. A double click opens a row's destination (a web link's
// address in the browser); choosing a row fills the fields below the list,
// and the change button or Return changes the link to what they say; Backspace,
// Delete and Clear delete it; rows dragged onto rows reorder the links. Each
// edit is one undoable action. In a document that cannot be edited the
// editing area is hidden and the list takes its place.
//
// `LinkView` serves documents of the earlier product: rows in the note's link
// order, with name and guard fields. `CLinkView` serves the program's own
// documents: rows sorted by text anchor, then destination name, and a link-type
// pop-up, web-link fields, title, style class and drawing style.
#pragma once

#include <memory>
#include <string>

#include "model/links/LinkBundle.h"
#include "views/HypertextView.h"

class LEditText;
class LinkList;
class LinkTypes;

class LinkView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Slnk");
  static constexpr ResIDT kWindow = 224;
  static constexpr int kKind = 11;
  static constexpr PaneIDT kList = 20;
  static constexpr PaneIDT kTypePopup = 30;
  static constexpr PaneIDT kNameField = 50;
  static constexpr PaneIDT kGuardField = 51;
  static constexpr PaneIDT kGuardLabel = 52;
  static constexpr PaneIDT kChangeButton = 60;
  static constexpr PaneIDT kWebArea = 70;
  static constexpr PaneIDT kURLField = 71;
  static constexpr PaneIDT kTargetField = 72;
  static constexpr PaneIDT kTitleField = 73;
  static constexpr PaneIDT kClassField = 74;
  static constexpr PaneIDT kStylePopup = 210;
  static constexpr PaneIDT kListArea = 1100;
  static constexpr PaneIDT kEditingArea = 1101;
  static constexpr const char* kTitle = "Links: ";

  // Registers both window classes, the window and the makers ("LinkView",
  // "CLinkView").
  static void Register();
  // The window on the note, shown; none for the root note. 'nilP' when it
  // cannot be made.
  static LinkView* CreateLinkView(Hypertext* document, Node* note, LCommander* commander);
  // The name a link takes from text typed for it: one line, and where the
  // document keeps link types, the name of the type that text labels or names
  // (a new type of that name when none does). Empty text names no type.
  static std::string TypedName(Hypertext* document, const std::string& text);

  LinkView(const SWindowInfo& info, LCommander* superCommander);

  virtual void ShowDestination();
  virtual void BuildList();
  virtual void SortLinks() {}
  virtual void UpdateEditFields();
  virtual void ChangeSelectedLink();
  virtual void DeleteSelectedLink();
  virtual void AdjustToReader();
  // The links the rows show, in row order.
  const LinkBundle& Links() const { return links_; }
  LinkList* List() const { return list_; }

  void ListenToMessage(MessageT message, void* ioParam) override;
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  bool HandleKeyPress(const EventRecord& event) override;
  // Arrow keys the list does not take do nothing.
  std::unique_ptr<CommandPolicy> CreateCommandPolicy() override;
  void DoGoTo(Node* note, long anchor) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void Update(const Node* note) override;
  bool IsInView(const Node* note) const override;
  double ScaleFactor() const override { return 0.5; }
  std::string WindowTitle() const override;
  void DoRedraw(const Node* note) override;

 protected:
  // Makes a window of the class from window 224 under the commander.
  template <class View>
  static View* MakeWindow(LCommander* commander);
  static LinkView* Open(LinkView* view, Hypertext* document, Node* note);
  void FinishCreateSelf() override;
  // The selected link while the document still holds it; null otherwise.
  Link* SelectedLink() const;
  LEditText& NameField() const;
  bool EditFieldIsTarget() const;

  LinkList* list_ = nullptr;
  LEditText* nameField_ = nullptr;
  LEditText* guardField_ = nullptr;
  LControl* changeButton_ = nullptr;
  LinkBundle links_;
};

class CLinkView : public LinkView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Clnk");

  static CLinkView* CreateLinkView(Hypertext* document, Node* note, LCommander* commander);

  using LinkView::LinkView;

  // Strict order of rows: links without a text anchor first, then by where
  // the anchor starts, then by the destination's name byte for byte, then by
  // the links' order in the document.
  static bool LinkBrowserComparator(const Link* a, const Link* b);

  void SortLinks() override;
  void UpdateEditFields() override;
  void ChangeSelectedLink() override;
  virtual void DoLinkTypeButton();
  void ListenToMessage(MessageT message, void* ioParam) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void ClearEditFields();

  // The style pop-up's item for the selected link (0: a style it cannot
  // show) and the item it showed then.
  int styleShown_ = 0;
  int styleItemBefore_ = 0;
};
