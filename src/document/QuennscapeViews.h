// The view maker of the older product's documents: the windows of the kinds
// that product knew, each opened once per note (an open one comes to the
// front), and the openers the commands and views call by name.
#pragma once

#include <string>

#include "document/Views.h"

class Hypertext;

class QuennscapeViews : public Views {
 public:
  using Views::Views;

  virtual bool HasView(const ListedView* view) const;

  // Each opens (or brings forward) the view on the note, the root for none;
  // those marked "allowed" open nothing while "AllowViews" is off.
  //
  // Allowed; with `show` the window is shown.
  virtual ListedView* Outline(Node* note, bool show);
  virtual ListedView* Treemap(Node* note);  // allowed
  virtual ListedView* Map(Node* note);      // allowed
  // Allowed: the note in the map of its container, selected.
  virtual ListedView* MapFor(Node* note);
  virtual ListedView* Chart(Node* note);        // allowed
  virtual ListedView* Roadmap(Node* note);      // allowed; none for the root
  virtual ListedView* GetInfo(Node* note);      // allowed
  virtual ListedView* LinkView(Node* note);     // allowed; none without a note
  virtual ListedView* DocInfoView(Node* note);  // allowed
  virtual ListedView* LocateView(Node* note);   // allowed
  virtual ListedView* KeywordView(Node* note);  // allowed
  virtual ListedView* PathView(Node* note);     // allowed
  virtual ListedView* TextSpace(Node* note);
  virtual ListedView* LynxView(Node* note);
  virtual ListedView* CloudView(Node* note);
  virtual ListedView* IrisView(Node* note);
  // A leaf other than the root shows its container's timeline.
  virtual ListedView* TimelineView(Node* note);
  // Allowed: the views of the reduced edition, which this program has none of.
  virtual ListedView* MultiMapFor(Node* note, int type);
  virtual ListedView* VemoNoter(Node* note);
  virtual ListedView* HTMLView(Node* note);
  virtual ListedView* SmoothTextView(Node* note);

  ListedView* ViewFactory(int kind, Node* note, bool makeNew) override;
  // The text window of the note (the original of an alias): one already
  // showing it, the open one reused when windows are not kept open, else a
  // new one. None for no note or the root.
  bool CanMake(int kind) const override;
  virtual ListedView* CreateTextSpace(Hypertext* model, Node* note, HypertextDoc* document);
  virtual ListedView* DoCreateTextSpace(Hypertext* model, Node* note, HypertextDoc* document);

 protected:
  // The window and the label of a kind for this maker; empty for a kind it
  // does not make.
  struct Window {
    std::string name;
    std::string label;
  };
  virtual Window WindowOf(int kind) const;
  ListedView* MakeKind(int kind, Node* note);
  // The view brought forward (or made), the note selected in it.
  ListedView* Showing(ListedView* view, Node* note);
};
