// The Find window: searches the whole document with the query language of
// agents. The user fills in one query row, or two joined by "and" or "or";
// the window composes an expression from them, runs it over every note and
// lists the matching notes by name. It searches again as the user types
// (from three characters on), when a row's pop-ups or the case option change,
// and when the document changes. Choosing results selects those notes in the
// document; a double click opens the note's text with the find text found.
#pragma once

#include <string>

#include "model/notes/NodeVector.h"
#include "palettes/PaletteMessages.h"
#include "views/HypertextView.h"

class LControl;
class NodeList;
class QueryPane;

class CTextFind : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Ctfd");
  static constexpr ResIDT kWindow = 203;
  static constexpr int kKind = 7;
  static constexpr PaneIDT kResultList = 2000;
  static constexpr PaneIDT kFirstRow = 7000;
  static constexpr PaneIDT kSecondRow = 7001;
  static constexpr PaneIDT kJoinPopup = 1019;
  static constexpr PaneIDT kCaseBox = 1071;
  static constexpr PaneIDT kMoreButton = 1100;
  static constexpr PaneIDT kLessButton = 1101;
  static constexpr PaneIDT kTooShort = 1002;
  static constexpr PaneIDT kStatus = 2100;
  // The fewest characters of find text that start a search as the user types.
  static constexpr int kTypingMinimum = 3;

  // Registers the window class, the window and its maker ("CTextFind").
  static void Register();
  // The window for the document, shown, with the note selected; 'nilP'
  // when it cannot be made.
  static CTextFind* Find(Hypertext* document, Node* note, LCommander* commander);
  // The last query the window composed; empty while no Find window is open.
  static const std::string& QueryString() { return sQuery; }

  CTextFind(const SWindowInfo& info, LCommander* super);
  ~CTextFind() override;

  // The text goes into the first row and is searched for.
  virtual void Find(const std::string& text);
  void SearchFor(const std::string& text) override;
  virtual Node* ChosenNode() const;
  // "(first row)", then "&" or "|" and "(second row)" when it has text.
  virtual std::string GetQueryString();
  virtual void DoFind();
  // Searches when the first row has at least `minimum` characters; else
  // empties the list.
  virtual void DoFind(int minimum);
  virtual void Clear();
  virtual void Refind();
  virtual void BuildAttributeMenu();
  virtual void UpdateSelection();
  virtual void RememberPosition();
  virtual void MoreQueries();
  virtual void LessQueries();

  const NodeVector& Results() const { return results_; }
  int RowCount() const { return rowCount_; }

  void Show() override;
  void Hide() override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  bool HandleKeyPress(const EventRecord& event) override;
  void SpendTime(const EventRecord& event) override;
  // Also looks at where the window is every little while.
  void ScheduleIdleTime() override;
  void ForHypertext(Hypertext* model) override;
  void Tell(const std::string& text) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  void Update(const Node* note) override;
  void DoRedraw(const Node* note) override;
  void MakeLink(SPoint where, LinkRecord& record) override;
  void TrackLinkTool() override;
  std::string WindowTitle() const override { return "Find"; }
  void MouseWheel(long delta) override;
  bool HasColorMenu() const override { return true; }

 protected:
  void FinishCreateSelf() override;
  void DrawSelf() override;

 private:
  // The first row; 'asrt' when the window has none.
  QueryPane& FirstRow() const;
  bool CaseSensitive() const;
  void ShowResults(const NodeVector& found);
  // The number of notes found, in the status line.
  void TellCount();
  void OpenChosen();
  void ShowRows(bool two);

  static std::string sQuery;

  NodeList* list_ = nullptr;
  QueryPane* rows_[2] = {nullptr, nullptr};
  bool caseSensitive_ = true;
  std::uint32_t lastSave_ = 0;
  NodeVector results_;
  int rowCount_ = 2;
};
