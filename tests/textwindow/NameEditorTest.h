// The fixture of the in-place name editor's tests: a view window of the views'
// document showing alpha, with a label (pane 2001) at the top and the window's
// editor (pane 2200, hidden until an edit), a listener that writes down what
// the label broadcasts, and keys typed through the window as the user would.
#pragma once

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "framework/commanders/LListener.h"
#include "textwindow/Editor.h"
#include "textwindow/EditorPane.h"
#include "views/ViewsTest.h"

// Writes down each message it hears, with the label's text when the argument
// is a text.
class HeardMessages : public LListener {
 public:
  void ListenToMessage(MessageT message, void* parameter) override {
    std::string what = std::to_string(message);
    const bool textArgument = message == msg_EditEnded || message == msg_ReturnAfterEdit;
    if (textArguments && textArgument && parameter != nullptr) what += " " + *static_cast<std::string*>(parameter);
    heard.push_back(what);
  }
  std::vector<std::string> heard;
  // The broadcaster sends the edited text with the end of an edit.
  bool textArguments = false;
};

template <typename Label>
class LabelTest : public ViewsTest {
 protected:
  static SRect LabelFrame() { return SRect(10, 10, 310, 34); }

  LabelTest() {
    view = View("text", alpha);
    label = new Label(Info(2001, LabelFrame(), view), SViewInfo{});
    editor = new Editor(Info(EditorPane::kDefaultEditorID, SRect(0, 100, 300, 120), view), SViewInfo{},
                        STextViewInfo{}, view);
    editor->Hide();
    editor->FinishCreate();
    label->FinishCreate();
    label->SetView(view);
    label->AddListener(&heard);
    view->Show();
  }

  void ClickLabel() { Click(view, SPoint(20, 20)); }
  void Press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Type(view, key, text, modifiers);
  }
  void TypeText(const std::string& text) {
    for (const char c : text) Press(Qt::Key_A, QString(QChar(c)));
  }

  QImage Render() {
    QImage image(label->GetFrame().Width(), label->GetFrame().Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    label->Draw(painter);
    return image;
  }

  RecordingView* view = nullptr;
  Label* label = nullptr;
  Editor* editor = nullptr;
  HeardMessages heard;
};
