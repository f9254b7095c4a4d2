// A view window of a document as the document's list of open views sees it:
// its kind and note, whether it belongs to a document, the updates it is
// handed, and the state of its window. The views implement it.
#pragma once

class Changeable;
class HypertextDoc;
class Node;
class Prefs;

class HypertextView {
 public:
  // The view kind number (ViewFactory).
  virtual int GetType() const = 0;
  // The note the view shows; null when it shows none.
  virtual Node* Viewing() const = 0;
  virtual bool IsIn(const HypertextDoc* document) const = 0;
  // The part of the view that receives change notices.
  virtual Changeable* GetChangeable() = 0;

  virtual void Update(Node* note) = 0;
  virtual void UpdateAfterRules(Node* note) = 0;
  virtual void RefreshLayout(Node* note) = 0;
  virtual void LayoutIfNeeded() = 0;
  // Stores the view's edits into the model.
  virtual void Inscribe() = 0;
  virtual void ValidateMe() = 0;
  virtual void SetPreferences(Prefs* prefs) = 0;
  virtual void ForceGoTo(bool force) = 0;
  // Marks the window modified or not.
  virtual void SetModified(bool modified) = 0;
  virtual void DoClose() = 0;

  // The view's window: the front (selected) one, shown, its commander on duty.
  virtual bool IsWindowSelected() const = 0;
  virtual bool IsWindowVisible() const = 0;
  virtual bool IsOnDuty() const = 0;
  virtual void HideWindow() = 0;
  // Draws what is pending in the window now.
  virtual void UpdateWindowNow() = 0;

 protected:
  // Views are never destroyed through this interface.
  ~HypertextView() = default;
};
