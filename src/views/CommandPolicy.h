// How a view carries out navigation and the note commands whose meaning
// depends on the kind of view: the arrow and page keys, going into and out of
// containers, following text, plain and wiki links, indenting, renaming,
// locking, opening text windows. Each view owns one, made on first use
// (CreateCommandPolicy). This base serves every view that installs nothing
// else; the map, outline and other windows refine it (MapCommandPolicy).
// Undoable edits are posted through the view's window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/content/TextSpan.h"

class HypertextView;
class Hypertext;
class LAction;
class Link;
class Node;
class NodeVector;
class Prefs;
class TextDisplay;
class ViewMapPane;

class CommandPolicy {
 public:
  // Serves the view; not owned.
  explicit CommandPolicy(HypertextView* view) : view_(view) {}
  virtual ~CommandPolicy() = default;
  CommandPolicy(const CommandPolicy&) = delete;
  CommandPolicy& operator=(const CommandPolicy&) = delete;

  // The first note decides whether all become locked or unlocked.
  virtual void ToggleLock(const NodeVector& notes);
  // The text window of each note's original, in order.
  virtual void OpenTextSpaces(const NodeVector& notes);
  // Back to the note the reading history remembers last.
  virtual void Backup();
  // Splits the note's text into new notes through the installed exploder and
  // selects the note; nothing for no note, the root or a view that cannot edit.
  virtual void Explode(Node* note);
  // How notes are exploded (the text windows install their dialog at start-up;
  // until then Explode does nothing).
  using Exploder = std::function<void(HypertextView& view, Node* note)>;
  static void InstallExploder(Exploder exploder);
  virtual bool Navigate();
  virtual bool CanNavigate();
  virtual void OpenView();

  // Following links: each answers whether a link was followed.
  virtual bool FollowTextLink(long offset);
  virtual bool FollowPlainLink(const std::string& name);
  virtual bool FollowGraphicsLink(const Link* link);
  virtual bool FollowDefaultLink();
  // A web link opens its address on the desktop; any other goes to its
  // destination's text offset.
  virtual bool DoFollowLink(const Link* link);

  // Indenting moves notes under their nearest earlier sibling that takes
  // children; unindenting moves them out after their parent.
  virtual void IndentSelectedSpace();
  virtual void Indent(Node* note);
  virtual void Indent(const NodeVector& notes);
  virtual void UnIndentSelectedSpace();
  virtual void UnIndent(const NodeVector& notes);
  virtual void UnIndent(Node* note);

  virtual void SetFont(long font);
  virtual void SelectAll() {}
  virtual bool BrowseLinks();
  virtual bool FindText(const std::string& text, bool caseSensitive, bool inThisNote) {
    return false;
  }
  virtual bool FindAgain(bool first, bool inThisNote) { return false; }
  virtual bool CanFindAgain() { return false; }
  virtual void ClearFindString() {}
  virtual void Rename(Node* note, bool allowSeparators);
  // The view's viewed note becomes the note, which the reading history keeps.
  virtual void GoInside(Node* note);
  virtual bool CanGoInside(const Node* note) const;

  // Keys.
  virtual void PageUp() {}
  virtual void PageDown() {}
  virtual void GoLeft();
  virtual void GoRight();
  virtual void GoUp();
  virtual void GoDown();
  virtual void GoNext();
  virtual void GoPrevious();
  virtual void GoHome() {}
  virtual void GoEnd() {}
  virtual Node* PreviousNode(Node* note) { return nullptr; }
  virtual Node* NextNode(Node* note) { return nullptr; }

  // Orders notes by their outline order.
  static bool ByOutlineOrder(const Node* a, const Node* b);

 protected:
  HypertextView* GetView() const { return view_; }
  const Prefs* GetPreferences() const;
  Hypertext* GetHypertext() const;
  Node* MyPlace() const;
  ViewMapPane* GetMapPane() const;
  TextDisplay* GetTextDisplay() const;
  Node* GetSelectedCell() const;
  TextSpan GetTextSelection() const;
  bool IsInView(const Node* note) const;
  Node* GetParentNode() const;
  // The view goes to the note; nothing for null.
  void GoTo(Node* note, long offset);
  virtual void EnactGoInside(Node* note) {}
  // The preference "MapEnacted".
  bool Enacting() const;
  virtual bool FollowWikiLink(const std::string& name);
  virtual bool MakeWikiNote(const std::string& name);
  void PostAction(std::unique_ptr<LAction> action);
  virtual bool CanIndent(const Node* note) const;

 private:
  // How far indenting slides notes: the indentation of the map pane's layout;
  // 0 without a map pane.
  int SlideDistance() const;
  // Slides the notes that far before they move, while enacting.
  void Slide(const NodeVector& notes, int distance);
  // The nearest earlier sibling that can take children; null when none.
  static Node* IndentTarget(const Node* note);

  HypertextView* view_;
};
