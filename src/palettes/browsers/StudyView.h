// The document study window (view kind 300, window 233): the study's report
// of the whole document as text in a read-only pane, made each time the
// window goes to a note (the note plays no part in it), and the report's
// figures put on the clipboard as one row of tab-separated fields.
#pragma once

#include <memory>
#include <string>

#include "views/HypertextView.h"

class Study;
class WTextView;

class StudyView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cstu");
  static constexpr ResIDT kWindow = 233;
  static constexpr int kKind = 300;
  static constexpr PaneIDT kTextPane = 2000;
  static constexpr const char* kTitle = "Study";
  // The report's first lines at 16 points, wrapped lines further in.
  static constexpr int kHangingIndent = -16;

  // Registers the window class, the window and its maker ("StudyView").
  static void Register();
  // The window's report of the document, made on the note (the document's
  // first note for none) and shown; 'nilP' when it cannot be made.
  static StudyView* Create(Hypertext* document, Node* note, LCommander* commander);

  StudyView(const SWindowInfo& info, LCommander* superCommander);
  ~StudyView() override;

  // Makes the report: it replaces the pane's text and the clipboard's.
  virtual void Set();
  // The text in the pane, replacing what it held; 'nilP' without the pane.
  virtual void Say(const std::string& text);
  // The hanging-indent ruler over the range.
  virtual void SetRuler(std::int32_t start, std::int32_t end, int indent);
  // The text as the clipboard's only text.
  virtual void ToClip(const std::string& text);
  std::string ReportText() const;

  void DoGoTo(Node* note, long anchor) override;
  std::string WindowTitle() const override { return kTitle; }

 protected:
  void FinishCreateSelf() override;

 private:
  std::unique_ptr<Study> study_;
  WTextView* text_ = nullptr;
};
