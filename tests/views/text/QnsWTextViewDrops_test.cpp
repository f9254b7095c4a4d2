// The note text pane's drags and drops: a dropped URL becomes the note's URL
// key attribute and leaves the text alone, other text goes into the text; a
// press on the selection that moves drags it.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/panes/LDragTask.h"
#include "support/ScriptedMouse.h"
#include "views/drag/DragRecipient.h"
#include "views/text/NoteTextPaneTest.h"
#include "views/text/TextDropEvents.h"

namespace {

class NoteTextPaneDropsTest : public NoteTextPaneTest {
 protected:
  NoteTextPaneDropsTest() {
    alpha->SetText("some text");
    pane->Layout(alpha);
    heard().clear();
  }
  ~NoteTextPaneDropsTest() override { LDragTask::InstallRunner(nullptr); }

  std::vector<std::string>& heard() { return viewer->heard; }
  bool Heard(const std::string& what) {
    return std::find(heard().begin(), heard().end(), what) != heard().end();
  }
  // A point inside the character at the offset.
  SPoint Inside(std::int32_t offset) {
    const SPoint at = pane->GetPosition(offset);
    return SPoint(at.h + 2, at.v + 4);
  }
};

std::unique_ptr<QMimeData> Data(const char* url, const char* text) {
  auto data = std::make_unique<QMimeData>();
  if (url != nullptr) data->setUrls({QUrl(QString::fromUtf8(url))});
  if (text != nullptr) data->setText(QString::fromUtf8(text));
  return data;
}

// A URL, or text that reads as a web address, sets the note's "URL" and makes
// it a key attribute without touching the text; other text is inserted.
TEST_F(NoteTextPaneDropsTest, AURLBecomesTheNotesKeyAttributeAndTextGoesIntoTheText) {
  struct Case {
    const char* what;
    const char* url;
    const char* text;
    const char* noteURL;  // null: the URL is not set
    const char* afterwards;
  };
  const std::vector<Case> cases = {
      {"a browser's link", "https://example.org/page", "Example page", "https://example.org/page", "some text"},
      {"a URL list alone", "https://example.org/list", nullptr, "https://example.org/list", "some text"},
      {"text that reads as a web address", nullptr, "  http://example.org/x\n", "http://example.org/x", "some text"},
      {"plain text", nullptr, "new ", nullptr, "some new text"},
      {"text with a secure-web address", nullptr, "https://example.org ", nullptr, "some https://example.org text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    alpha->Remove("URL");
    alpha->Remove("KeyAttributes");
    alpha->SetText("some text");
    pane->Layout(alpha);
    heard().clear();
    const auto data = Data(c.url, c.text);
    EXPECT_TRUE(text_drop_events::Send(*pane, QEvent::DragEnter, *data, Inside(5)));
    EXPECT_TRUE(text_drop_events::Send(*pane, QEvent::DragMove, *data, Inside(5)));
    EXPECT_TRUE(text_drop_events::Send(*pane, QEvent::Drop, *data, Inside(5)));
    EXPECT_EQ(pane->Text(), c.afterwards);
    const bool keyURL = alpha->GetString("KeyAttributes").find("URL") != std::string::npos;
    EXPECT_EQ(keyURL, c.noteURL != nullptr);
    EXPECT_EQ(Heard("layout table " + alpha->DisplayName()), c.noteURL != nullptr);
    EXPECT_EQ(Heard("key attributes"), c.noteURL != nullptr);
    EXPECT_EQ(alpha->GetString("URL"), c.noteURL != nullptr ? c.noteURL : "");
    EXPECT_FALSE(pane->IsDropAreaHilited());
    EXPECT_EQ(pane->GetWEHandle()->GetDropCaret(), -1);
  }
}

// Attributes dropped on the text go to the window's attribute table when it
// has one; without one nothing takes them and the text stays as it was.
TEST_F(NoteTextPaneDropsTest, AttributeDragsGoToTheWindowsAttributeTable) {
  auto privateData = [](std::initializer_list<std::pair<const char*, const char*>> flavors) {
    auto data = std::make_unique<QMimeData>();
    for (const auto& [flavor, bytes] : flavors) {
      data->setData(QString("application/x-lorrimond-") + flavor, QByteArray(bytes));
    }
    return data;
  };
  struct Case {
    const char* what;
    std::unique_ptr<QMimeData> data;
    bool withTable;
    const char* tableTook;
  };
  Case cases[] = {
      {"an attribute, with a table", privateData({{"Satr", "-"}, {"Satt", "Badge"}}), true, "attribute"},
      {"a table's column, with a table", privateData({{"Satt", "Badge"}, {"clnm", "\x05" "Badge"}}), true,
       "attribute table"},
      {"an attribute, no table", privateData({{"Satr", "-"}, {"Satt", "Badge"}}), false, ""},
      {"a table's column, no table", privateData({{"Satt", "Badge"}, {"clnm", "\x05" "Badge"}}), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DragRecipient table;
    viewer->table = c.withTable ? &table : nullptr;
    EXPECT_TRUE(text_drop_events::Send(*pane, QEvent::DragEnter, *c.data, Inside(2)));
    text_drop_events::Send(*pane, QEvent::Drop, *c.data, Inside(2));
    EXPECT_EQ(table.accepted, c.tableTook);
    EXPECT_EQ(pane->Text(), "some text");
    EXPECT_FALSE(pane->IsDropAreaHilited());
  }
  viewer->table = nullptr;
}

// A URL replaces the one the note had and is listed among the key attributes
// once; the other key attributes stay.
TEST_F(NoteTextPaneDropsTest, AnotherURLReplacesTheNotesURL) {
  alpha->Set("KeyAttributes", "Color");
  for (const char* url : {"https://example.org/one", "https://example.org/two"}) {
    const auto data = Data(url, nullptr);
    EXPECT_TRUE(text_drop_events::DragAndDrop(*pane, *data, Inside(2)));
  }
  EXPECT_EQ(alpha->GetString("URL"), "https://example.org/two");
  EXPECT_EQ(alpha->GetString("KeyAttributes"), "Color;URL");
  EXPECT_EQ(pane->Text(), "some text");
}

// A pane that may not be edited takes no drop at all.
TEST_F(NoteTextPaneDropsTest, AReadOnlyPaneRefusesURLsAndText) {
  pane->BeEditable(false);
  for (const auto& data : {Data("https://example.org/page", nullptr), Data(nullptr, "more")}) {
    EXPECT_FALSE(text_drop_events::Send(*pane, QEvent::DragEnter, *data, Inside(2)));
    EXPECT_FALSE(text_drop_events::Send(*pane, QEvent::Drop, *data, Inside(2)));
  }
  EXPECT_EQ(alpha->GetString("URL"), "");
  EXPECT_EQ(pane->Text(), "some text");
  EXPECT_TRUE(heard().empty());
}

// A press on the selection of the target pane drags the selection when the
// mouse moves and places the caret when it does not; a press on the outlined
// selection of a pane that is not the target only makes it the target.
TEST_F(NoteTextPaneDropsTest, APressOnTheSelectionDragsItWhenTheMouseMoves) {
  struct Case {
    const char* what;
    bool target;
    std::int32_t pressAt;  // apart, so that no two clicks make a double click
    int moveBy;
    bool drags;
    bool keepsSelection;
  };
  const std::vector<Case> cases = {
      {"target, moved", true, 7, 10, true, true},
      {"target, released where pressed", true, 9, 0, false, false},
      {"not the target, moved", false, 7, 10, false, true},
  };
  alpha->SetText("alpha beta gamma");
  pane->Layout(alpha);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pane->SetTextSelection(6, 11);
    LCommander::SwitchTarget(c.target ? static_cast<LCommander*>(pane) : viewer);
    int drags = 0;
    std::string dragged;
    LDragTask::InstallRunner([&](LDragTask&, const QMimeData& data) {
      ++drags;
      dragged = data.text().toStdString();
      return Qt::IgnoreAction;
    });
    const SPoint press = Inside(c.pressAt);
    ScriptedMouseScope mouse;
    const SPoint moved(press.h + c.moveBy, press.v);
    mouse.Mouse().Script({{moved}, {moved, false}});
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.wherePort = press;
    pane->LocalToPortPoint(event.wherePort);
    pane->Click(event);
    EXPECT_EQ(drags, c.drags ? 1 : 0);
    if (c.drags) {
      EXPECT_EQ(dragged, "beta ");
    }
    EXPECT_TRUE(pane->IsTarget());
    std::int32_t start = 0, end = 0;
    pane->GetTextSelection(start, end);
    if (c.keepsSelection) {
      EXPECT_EQ(start, 6);
      EXPECT_EQ(end, 11);
    } else {
      EXPECT_EQ(start, end);
    }
    EXPECT_EQ(pane->Text(), "alpha beta gamma");
  }
}

}  // namespace
