// A pane that draws the word cloud of some text of a document and follows
// the mouse over it: the word under the mouse turns black, the others stay
// grey; a click looks the word up in the Find window (a context click does
// nothing: the cloud has no menu); Copy puts the cloud on
// the clipboard as styled text. The kinds differ in whose words they count:
// CloudPaneNote the viewed note's, CloudPaneSection the viewed note's and its
// descendants', CloudPaneDocument the whole document's (counted from idle
// time), CloudPaneSet those of a set of notes. The words are counted once
// and kept until the pane is shown again; the lines are laid out anew at
// every drawing. While the document still builds its word profiles the pane
// says so instead, and draws the cloud once they are built.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/panes/LView.h"
#include "model/notes/NodeVector.h"
#include "model/profiles/WordList.h"
#include "model/profiles/WordRecord.h"
#include "otherviews/CloudLayout.h"

class DC;
class HypertextView;
class Hypertext;
class Lynx;
class Node;
class ProfilesWait;
class SFont;
class WordCounter;

class CloudPane : public LView {
 public:
  static constexpr int kWordLimit = 100;

  explicit CloudPane(const SPaneInfo& info);
  ~CloudPane() override;

  // The document and the window that shows the pane (not owned).
  virtual void Install(Hypertext* document, HypertextView* viewer);
  // The stop list the words are counted without.
  void SetStopList(const WordList& stopList) { stopList_ = stopList; }
  // Forgets the counted words: the next drawing counts them again.
  virtual void Forget();
  // The clipboard gets the words, each followed by a blank, in their sizes.
  virtual void CopyText() const;
  // The set pane's notes; nothing in the others.
  virtual void For(const NodeVector& notes) {}

  // The words as counted (counting them when not yet counted); none while
  // the document's word profiles are still being built.
  const std::vector<WordRecord>& Words();
  // The document's word profiles are still being built: the pane says so.
  bool WaitingForProfiles() const;
  const CloudLayout& Cloud() const { return cloud_; }
  // The word under the mouse; empty for none.
  const std::string& Hovered() const { return hovered_; }
  // Follows the mouse to the local point.
  void HoverAt(const SPoint& local);
  // Looks up the word at the local point in the Find window.
  void SearchAt(const SPoint& local);
  // Lays the cloud out for the pane's frame without drawing it.
  void LayOut();
  // Draws the cloud on the context, laid out for the pane's frame.
  void DrawOn(DC* dc);

  void Show() override;

 protected:
  // The counted words, in alphabetical order.
  virtual std::vector<WordRecord> CountWords() = 0;
  // Still counting: the words are asked for again at the next drawing.
  virtual bool Pending() const { return false; }
  // Whose name font the words are drawn in; none: the document's map font.
  virtual const Node* FontNote() const { return nullptr; }
  virtual void FrameCloud(DC* dc) const {}

  // The most common words of the profile, then without the stop words.
  std::vector<WordRecord> CommonThenStopped(const Lynx& profile) const;
  // The viewed note of the window; null without one.
  Node* Viewed() const;
  Hypertext* Document() const { return document_; }
  const WordList& StopList() const { return stopList_; }

  void DrawSelf() override;
  void ClickSelf(const SMouseDownEvent& event) override;
  void AdjustMouseSelf(SPoint portPoint, const EventRecord& event) override;

 private:
  SFont ChooseFont() const;
  CloudLayout::Measure Measurer() const;
  void DrawWord(DC* dc, const CloudWord& word, const SFont& font) const;
  // Until the profiles are built: the notice drawn, and a wait that draws
  // the cloud afterwards.
  void DrawWaiting(DC* dc) const;
  void AwaitProfiles();
  SRect Local() const;

  Hypertext* document_ = nullptr;
  HypertextView* viewer_ = nullptr;
  WordList stopList_;
  std::vector<WordRecord> words_;
  bool counted_ = false;
  CloudLayout cloud_;
  std::string hovered_;
  std::unique_ptr<ProfilesWait> wait_;
};

class CloudPaneNote : public CloudPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Clo1");
  using CloudPane::CloudPane;

 protected:
  std::vector<WordRecord> CountWords() override;
  const Node* FontNote() const override { return Viewed(); }
};

class CloudPaneSection : public CloudPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Clo2");
  using CloudPane::CloudPane;

 protected:
  std::vector<WordRecord> CountWords() override;
  const Node* FontNote() const override { return Viewed(); }
};

class CloudPaneDocument : public CloudPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Clo3");
  explicit CloudPaneDocument(const SPaneInfo& info);
  ~CloudPaneDocument() override;

  void Forget() override;

 protected:
  std::vector<WordRecord> CountWords() override;
  bool Pending() const override;

 private:
  std::unique_ptr<WordCounter> counter_;
};

class CloudPaneSet : public CloudPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Clo4");
  using CloudPane::CloudPane;

  void For(const NodeVector& notes) override;

 protected:
  std::vector<WordRecord> CountWords() override;
  void FrameCloud(DC* dc) const override;

 private:
  NodeVector notes_;
};
