// The fixture of the note text pane's tests: a view window of the views'
// document (ViewsTest) showing alpha with a plain text policy, holding one
// note text pane that has loaded alpha's text, and a user whose preferences
// folder is fresh.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <string>

#include "framework/panes/SMouseDownEvent.h"
#include "model/content/Content.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "support/IsolatedUser.h"
#include "views/TextPolicy.h"
#include "views/ViewsTest.h"
#include "views/text/QnsWTextView.h"

// A view that also keeps what the pane broadcasts to it.
class ListeningView : public RecordingView {
 public:
  using RecordingView::RecordingView;
  void ListenToMessage(MessageT message, void* parameter) override {
    if (message == msg_StyledTextChanged) return;
    std::string what = std::to_string(message);
    if (message == msg_FollowTextLink)
      what += " " + std::to_string(*static_cast<std::int32_t*>(parameter));
    if (message == msg_FollowWord) what += " " + *static_cast<std::string*>(parameter);
    heard.push_back(what);
  }
  void DoEnterKey() override { heard.push_back("enter"); }
  void DoSwitchPanes() override { heard.push_back("switch panes"); }
  void UpdateWordCount() override { heard.push_back("word count"); }
  void LayoutTable(Node* note) override { heard.push_back("layout table " + note->DisplayName()); }
  void KeyAttributesChanged() override { heard.push_back("key attributes"); }
  double ScaleFactor() const override { return scale; }
  Recipient* GetAttributeListTable() const override { return table; }

  std::vector<std::string> heard;
  double scale = 1.0;
  // The window's attribute table; none unless a test gives one.
  Recipient* table = nullptr;
};

class NoteTextPaneTest : public ViewsTest {
 protected:
  NoteTextPaneTest() {
    viewer = new ListeningView("text", log, document.get());
    viewer->ForHypertext(model);
    viewer->SetParent(alpha);
    viewer->SetTextPolicy(std::make_unique<TextPolicy>(viewer));
    pane = new QnsWTextView(Info(2000, SRect(0, 0, 400, 300), viewer), SViewInfo{},
                            STextViewInfo{}, viewer);
    pane->FinishCreate();
    pane->SetViewer(viewer);
    pane->AddListener(viewer);
    pane->Layout(alpha);
  }

  // A text link from alpha's text [start, start + length) to the note.
  Link* TextLink(std::int32_t start, std::int32_t length, Node* to) {
    LinkRecord record(alpha, start, length, SRect(-1, -1, -1, -1));
    record.dest = to;
    return model->Links()->Add(model->CreateLink(record));
  }

  // A key pressed while the pane is the target.
  void Key(char32_t character, std::uint16_t modifiers = 0) {
    EventRecord event;
    event.what = EventRecord::kKeyDown;
    event.character = character;
    event.modifiers = modifiers;
    LCommander::SwitchTarget(pane);
    pane->HandleKeyPress(event);
  }
  void Type(const std::u32string& text) {
    for (const char32_t c : text) Key(c);
  }

  QImage Render() const { return viewer->GetWidget()->grab().toImage(); }

  IsolatedUser user;
  ListeningView* viewer = nullptr;
  QnsWTextView* pane = nullptr;
};
