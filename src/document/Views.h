// The view maker of a document: the object through which everything opens a
// window of a view kind for a note, or brings the open one to the front. Views
// holds the lookups that every maker shares; QuennscapeViews opens the views
// of the older product's documents and TovraViews the program's own. Windows
// are made by the makers registered in ViewWindows.
#pragma once

#include <string>

class HypertextDoc;
class ListedView;
class Node;

class Views {
 public:
  explicit Views(HypertextDoc& document) : document_(document) {}
  virtual ~Views() = default;
  Views(const Views&) = delete;
  Views& operator=(const Views&) = delete;

  // The document preference "AllowViews".
  virtual bool AllowViews() const;
  // The model's root; null without a model.
  virtual Node* Root() const;
  // The document's open view of that kind showing that note (any note for
  // null).
  virtual ListedView* FindView(int kind, const Node* note) const;
  // The same, its window brought to the front.
  virtual ListedView* ViewFor(int kind, const Node* note);
  virtual HypertextDoc* GetDocument() const { return &document_; }

  // The view of that kind on the note, opened or brought to the front; with
  // `makeNew` a maker may open a further one. Null when none could be made.
  virtual ListedView* ViewFactory(int kind, Node* note, bool makeNew) = 0;
  // Whether the window of that kind is part of the program (its maker is
  // registered): the commands that open it stay disabled until it is.
  virtual bool CanMake(int kind) const { return false; }

 protected:
  // The window of the registered maker; null after a warning without one.
  ListedView* Make(const std::string& window, const std::string& label, Node* note);

 private:
  HypertextDoc& document_;
};
