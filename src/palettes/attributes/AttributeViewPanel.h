// The base of the panels of the Attributes palette: one view per kind of
// document definition (attributes, colours, stamps, link types, macros). The
// palette installs each panel with the document and its own broadcaster; the
// panel then hears the palette's typeahead and scrolling, rebuilds its list
// from the document and edits it through its own buttons and fields, found by
// pane number inside the panel.
#pragma once

#include <string>

#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/LListener.h"
#include "framework/panes/EPane.h"
#include "framework/panes/LView.h"
#include "framework/tables/LTableView.h"
#include "palettes/PaletteMessages.h"

class Attribute;
class Hypertext;

class AttributeViewPanel : public LView,
                           public EPane,
                           public LListener,
                           public LBroadcaster,
                           public LCommander {
 public:
  // How far one scroll moves a panel's list, in pixels.
  static constexpr std::int32_t kScrollStep = 16;

  AttributeViewPanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander);

  // Binds the panel to the document and the palette's broadcaster (either
  // may be null: kept as it was) and rebuilds the panel from the document.
  virtual void Install(LBroadcaster* palette, Hypertext* document) = 0;
  virtual Hypertext* GetHypertext() const { return document_; }
  virtual void ForHypertext(Hypertext* document) { document_ = document; }

  // Typeahead and scrolling; the rest is the subclass's.
  void ListenToMessage(MessageT message, void* ioParam) override;
  // The text of the cell; empty for no table or row 0.
  virtual std::string GetStringFromTable(const LTableView* table, const STableCell& cell) const;
  // The text of the selected row of the table with that number; empty when none.
  virtual std::string GetStringFromTable(PaneIDT tableID);
  // The definition named by the selected row: the registry's (its sentinel for
  // a name it lacks); null when no row is selected.
  virtual Attribute* GetSelectedAttribute(PaneIDT tableID);
  // The panel hears that sub-pane, when it broadcasts.
  virtual void ListenTo(PaneIDT paneID);
  virtual void DoTypeahead() {}
  virtual void ScrollDown();
  virtual void ScrollUp();
  // The list that scrolls; none here.
  virtual LView* Scroller() { return nullptr; }

  // Fills the multi-panel view before showing.
  void Show() override;

 protected:
  // An edit of the document's definitions: the document is marked changed
  // and its windows (this palette among them) are told.
  void DefinitionsChanged();

 private:
  Hypertext* document_ = nullptr;
};
