// A document's list of its open views: it finds views by kind and note, hands
// updates, redraws and preference changes to them, and keeps the most recently
// activated view first. The views are not owned. Calls go to the views listed
// when they begin, so a view may close (and leave the list) while it is called.
#pragma once

#include <vector>

class Changeable;
class HypertextDoc;
class HypertextView;
class Node;
class Prefs;

class ViewManager {
 public:
  virtual ~ViewManager() = default;

  virtual void UpdateAllViews();
  virtual void UpdateAfterRules();
  virtual void RedrawAllViews();
  // Every view but the active one stores its edits, the active one last.
  virtual void InscribeAllViews();
  virtual void Validate();
  virtual void UpdateNow();
  // Hands the preferences to every visible view, unless held.
  virtual void UpdateAfterInscribe(Prefs* prefs);
  // Hands them to every visible view but the one given, unless held or while
  // the views store their edits.
  virtual void UpdateAfterInscribe(Prefs* prefs, HypertextView* except);
  // Hides and closes the views of the document.
  virtual void CloseViews(const HypertextDoc* document);
  virtual void SetModified(bool modified);
  // View i; null outside the list.
  virtual HypertextView* GetView(int i) const;
  // A view of that kind (kAnyTextWindow: any text window) on that note (null:
  // any), preferring one whose window is not the front one.
  virtual HypertextView* Find(int kind, const Node* note) const;
  virtual bool Has(const HypertextView* view) const;
  virtual bool Has(const Changeable* changeable) const;
  // Appends the view; Failure 'asrt' for none.
  virtual void Add(HypertextView* view);
  // Validates the list, then takes every occurrence of the view out.
  virtual void Remove(HypertextView* view);
  // Makes the view first, changing places with the first view.
  virtual void MoveToFront(HypertextView* view);
  virtual int GetCount() const { return int(views_.size()); }
  virtual void DoDeferredLayouts();
  virtual void DontUpdate(bool hold) { hold_ = hold; }
  virtual bool DontUpdate() const { return hold_; }
  virtual bool IsViewFor(const HypertextView* view, int kind, const Node* note) const;
  // The view whose window's commander is on duty; null when none is.
  virtual HypertextView* ActiveView() const;

  std::vector<Changeable*> Changeables() const;

 private:
  std::vector<HypertextView*> Snapshot() const { return views_; }

  std::vector<HypertextView*> views_;
  bool inscribing_ = false;
  bool hold_ = false;
};
