// How a view carries out navigation and the note commands whose meaning
// depends on the kind of view: the arrow and page keys, going into and out of
// containers, following links, renaming, locking. Each view owns one, made on
// first use (CreateCommandPolicy). The operations here do nothing and answer
// false; the command policies of the text, map, outline and other windows
// override them.
#pragma once

#include <string>

class HypertextView;
class Link;
class Node;
class NodeVector;

class CommandPolicy {
 public:
  // Serves the view; not owned.
  explicit CommandPolicy(HypertextView* view) : view_(view) {}
  virtual ~CommandPolicy() = default;
  CommandPolicy(const CommandPolicy&) = delete;
  CommandPolicy& operator=(const CommandPolicy&) = delete;

  virtual void ToggleLock(const NodeVector& notes) {}
  virtual void OpenTextSpaces(const NodeVector& notes) {}
  virtual void Backup() {}
  virtual bool Navigate() { return false; }
  virtual bool CanNavigate() { return false; }
  virtual void Explode(Node* note) {}
  virtual void OpenView() {}
  virtual bool FollowTextLink(long offset) { return false; }
  virtual bool FollowPlainLink(const std::string& name) { return false; }
  virtual bool FollowGraphicsLink(const Link* link) { return false; }
  virtual bool BrowseLinks() { return false; }
  virtual void SetFont(long font) {}
  virtual void SelectAll() {}
  virtual bool FindText(const std::string& text, bool caseSensitive, bool inThisNote) {
    return false;
  }
  virtual bool FindAgain(bool first, bool inThisNote) { return false; }
  virtual bool CanFindAgain() { return false; }
  virtual void ClearFindString() {}
  virtual void Rename(Node* note, bool allowSeparators) {}
  virtual void GoInside(Node* note) {}

  // Keys.
  virtual void PageUp() {}
  virtual void PageDown() {}
  virtual void GoLeft() {}
  virtual void GoRight() {}
  virtual void GoUp() {}
  virtual void GoDown() {}
  virtual void GoNext() {}
  virtual void GoPrevious() {}
  virtual void GoHome() {}
  virtual void GoEnd() {}

 protected:
  HypertextView* GetView() const { return view_; }

 private:
  HypertextView* view_;
};
