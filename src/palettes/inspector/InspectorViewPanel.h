// The base of the Inspector's panels: a view that shows what the selected
// notes of its document share (one attribute or a few per control) and posts
// one undoable edit over the whole selection for each change the user makes.
// The Inspector installs every panel made so far with the document whenever
// the document reports a change, so a panel always shows the selection as it
// is now; while a panel fills its controls it hears none of them.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/LListener.h"
#include "framework/panes/EPane.h"
#include "framework/panes/LView.h"
#include "model/notes/NodeVector.h"

class ColorMenus;
class Hypertext;
class LAction;

class InspectorViewPanel : public LView,
                           public EPane,
                           public LListener,
                           public LBroadcaster,
                           public LCommander {
 public:
  InspectorViewPanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander);

  virtual Hypertext* GetHypertext() const { return document_; }
  virtual void ForHypertext(Hypertext* document) { document_ = document; }
  // Binds the panel to the document and the Inspector's broadcaster (either
  // may be null: kept as it was), then shows the selection.
  virtual void Install(LBroadcaster* inspector, Hypertext* document);
  // Shows the selection's shared values with listening off.
  void Build();
  // The notes selected in the document; none without one.
  virtual NodeVector Selection() const;
  // Shows the selection's shared colour, "normal" where the first note uses
  // the attribute's default.
  virtual void SetColorMenu(const std::string& attribute, ColorMenus& menus);
  virtual void ListenTo(PaneIDT paneID);

  // Fills the Inspector's panel room before showing.
  void Show() override;

 protected:
  // The controls, from the selection; called with listening off.
  virtual void BuildSelf(const NodeVector& selection) = 0;
  // The controls that stand or fall with the selection.
  virtual void EnableAllControls(bool enable) = 0;
  // Enables or disables each of the controls.
  void EnableControls(std::initializer_list<PaneIDT> controls, bool enable);
  // Posts the edit as one undoable step; nothing without a selection.
  void PostEdit(std::unique_ptr<LAction> action);

 private:
  Hypertext* document_ = nullptr;
};
