// A document's list of its open views: it finds views by kind, note or window,
// hands updates, redraws and preference changes to them, keeps the most
// recently activated view first and the Window menu in step with the list, and
// answers whether a closing window is its document's last. The views are not
// owned. Calls go to the views listed when they begin, so a view may close (and
// leave the list) while it is called.
#pragma once

#include <vector>

class Changeable;
class HypertextDoc;
class ListedView;
class LWindow;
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
  // Each view's window draws what is pending and shows it.
  virtual void UpdateNow();
  // Hands the preferences to every visible view, unless held.
  virtual void UpdateAfterInscribe(Prefs* prefs);
  // Hands them to every visible view but the one given, unless held or while
  // the views store their edits.
  virtual void UpdateAfterInscribe(Prefs* prefs, ListedView* except);
  // Hides the views of the document, takes their windows out of the Window
  // menu and closes them.
  virtual void CloseViews(const HypertextDoc* document);
  virtual void SetModified(bool modified);
  // View i; null outside the list.
  virtual ListedView* GetView(int i) const;
  // A view of that kind (kAnyTextWindow: any text window) on that note (null:
  // any), preferring one whose window is not the front one.
  virtual ListedView* Find(int kind, const Node* note) const;
  // The view that is the window; null when none is.
  virtual ListedView* Find(const LWindow* window) const;
  virtual bool Has(const ListedView* view) const;
  virtual bool Has(const Changeable* changeable) const;
  // Appends the view and lists its window in the Window menu; Failure 'asrt'
  // for none.
  virtual void Add(ListedView* view);
  // The window's item moves to the end of the Window menu, with its title now.
  virtual void Update(ListedView* view);
  // Validates the list, then takes every occurrence of the view out, and its
  // window out of the Window menu.
  virtual void Remove(ListedView* view);
  // Makes a listed view first, changing places with the first view, and
  // refreshes its window's item.
  virtual void MoveToFront(ListedView* view);
  // Activates the front regular window unless its commander is on duty already.
  virtual void SelectNextView();
  virtual int GetCount() const { return int(views_.size()); }
  // The views of the document whose windows the Window menu may list.
  virtual int CountDocumentWindows(const HypertextDoc* document) const;
  // The view's window is listed in the Window menu, and no other window of the
  // document is.
  virtual bool IsLastWindow(const HypertextDoc* document, const ListedView* view) const;
  virtual void DoDeferredLayouts();
  virtual void DontUpdate(bool hold) { hold_ = hold; }
  virtual bool DontUpdate() const { return hold_; }
  virtual bool IsViewFor(const ListedView* view, int kind, const Node* note) const;
  // The view whose window's commander is on duty; null when none is.
  virtual ListedView* ActiveView() const;

  std::vector<Changeable*> Changeables() const;

 private:
  std::vector<ListedView*> Snapshot() const { return views_; }

  std::vector<ListedView*> views_;
  bool inscribing_ = false;
  bool hold_ = false;
};
