// The command policies of the windows that show a note's text: the text
// window's (paging the text, following the link or word at the selection,
// finding text in this note and then in the notes that follow by name) and
// the Explorer's, whose map pane pages and steps like a map while it is the
// active pane.
#pragma once

#include <string>

#include "views/CommandPolicy.h"

class TextCommandPolicy : public CommandPolicy {
 public:
  using CommandPolicy::CommandPolicy;

  // The map of the viewed note.
  void OpenView() override;
  // An editable text follows the text link at the selection; a read-only one
  // the plain link named by the word there.
  bool Navigate() override;
  bool CanNavigate() override;
  bool FindText(const std::string& text, bool caseSensitive, bool inThisNote) override;
  // Finds the find string in this note; unless told to stay, then in the note
  // that follows this one by name among the notes that hold it.
  bool FindAgain(bool first, bool inThisNote) override;
  bool CanFindAgain() override { return !findString_.empty(); }
  void ClearFindString() override { findString_.clear(); }
  // Scrolls the text by its height less 16 pixels.
  void PageUp() override;
  void PageDown() override;
  void GoDown() override;

 protected:
  // Continues the search in the note's text window.
  virtual bool DoFindAgain(Node* note);
  // Pages the text display; nothing when it is less than 16 pixels high.
  void PageText(int direction);
  const std::string& FindString() const { return findString_; }
  bool FindFlag() const { return findFlag_; }

 private:
  std::string findString_;
  bool findFlag_ = false;
};

class ExplorerCommandPolicy : public TextCommandPolicy {
 public:
  using TextCommandPolicy::TextCommandPolicy;

  void PageUp() override;
  void PageDown() override;
  void GoUp() override;
  void GoDown() override;
  void GoNext() override;
  void GoPrevious() override;

 protected:
  // Searches on in the same window; answers false.
  bool DoFindAgain(Node* note) override;

 private:
  void Page(int direction);
};
