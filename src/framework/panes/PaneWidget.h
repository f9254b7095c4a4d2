// The widget of a plain pane or view: it hands Qt's paint and mouse events to
// its pane, and goes quiet once the pane is gone (the widget itself goes a
// little later, when control is back in Qt's event loop).
#pragma once

#include <QWidget>

class LPane;

class PaneWidget : public QWidget {
 public:
  explicit PaneWidget(LPane* pane);

  LPane* GetPane() const { return pane_; }
  void ForgetPane() { pane_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  LPane* pane_;
};
