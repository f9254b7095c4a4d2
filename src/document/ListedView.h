// A view window of a document as the document's list of open views sees it:
// its kind and note, its window, the updates it is handed. It is the
// framework's DocumentView grown to what the document needs: the view window
// class (HypertextView, an LWindow) implements it itself, so that the window's
// handle and the Window menu know which document the window shows (IsIn).
#pragma once

#include <string>

#include "framework/panes/DocumentView.h"

class Changeable;
class Node;
class Prefs;
class Window;
struct SavedWindow;

class ListedView : public DocumentView {
 public:
  // The view kind number (ViewFactory).
  virtual int GetType() const = 0;
  // The note the view shows; null when it shows none.
  virtual Node* Viewing() const = 0;
  // The handle of the view's window; never null.
  virtual Window* GetWindow() const = 0;
  // The part of the view that receives change notices.
  virtual Changeable* GetChangeable() = 0;

  virtual void Update(const Node* note) = 0;
  virtual void UpdateAfterRules(const Node* note) = 0;
  virtual void RefreshLayout(const Node* note) = 0;
  virtual void LayoutIfNeeded() = 0;
  // A window made while its document's layouts waited shows once they have
  // run, never before its first layout; nothing where none waits.
  virtual void ShowOnceLaidOut() {}
  // Stores the view's edits into the model.
  virtual void Inscribe() = 0;
  virtual void ValidateMe() = 0;
  virtual void SetPreferences(Prefs* prefs) = 0;
  virtual void ForceGoTo(bool force) = 0;
  // Shows the note (at the text anchor) and brings the window to the front.
  virtual void GoTo(Node* note, long anchor, bool flag) = 0;
  // Scrolls the view so that the note shows.
  virtual void ScrollTo(Node* note) = 0;
  // Marks the window modified or not.
  virtual void SetModified(bool modified) = 0;
  virtual void DoClose() = 0;
  // Brings a panel of the view (its number or its tab's) to the front;
  // nothing in views without panels.
  virtual void ShowPanel(int panel) {}

  // What the document's file keeps of the view beyond its kind, note and
  // frame (scroll position, scale, columns, expanded notes, ...): the view
  // fills it in as the file is written, and takes it back once reopened.
  // Nothing to keep here.
  virtual void RecordState(SavedWindow& window) {}
  virtual void RestoreState(const SavedWindow& window) {}
  // Expands the outline's rows as the text (an OPML expansion state) says;
  // nothing in views without rows.
  virtual void SetExpansionState(const std::string& state) {}
};
