/*
 * Sits as an event filter on a pane's widget and answers input method events from the pane.
 * Composed text goes to TakeInputMethodEvent, queries to AnswerInputMethodQuery; both kinds stop
 * here, and other events pass on to the widget.
 */
#include "views/text/InputMethodFilter.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QWidget>

#include "framework/commanders/EntryPoint.h"
#include "views/text/WTextView.h"

namespace {

constexpr int kQueryBits = 32;

}  // namespace

InputMethodFilter::InputMethodFilter(WTextView* pane) : pane_(pane) {
  QWidget* widget = pane_->GetWidget();
  widget->setAttribute(Qt::WA_InputMethodEnabled);
  widget->installEventFilter(this);
}

InputMethodFilter::~InputMethodFilter() {
  // Reaches the widget through the pane, so the pane and its widget must outlive the filter.
  pane_->GetWidget()->removeEventFilter(this);
}

bool InputMethodFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != pane_->GetWidget()) return false;
  if (event->type() == QEvent::InputMethod) {
    auto* composed = static_cast<QInputMethodEvent*>(event);
    // Ignored beforehand, so the event stays unaccepted unless the pane accepts it.
    composed->ignore();
    Guarded([&] { pane_->TakeInputMethodEvent(*composed); });
    return true;
  }
  if (event->type() != QEvent::InputMethodQuery) return false;
  // Each asked query is one bit of the set; the widget's own answers would
  // overwrite the pane's, so the event stops here.
  auto* query = static_cast<QInputMethodQueryEvent*>(event);
  for (int bit = 0; bit < kQueryBits; ++bit) {
    const auto asked = Qt::InputMethodQuery(1u << bit);
    // Queries that were not asked are skipped, so the pane works out just the values wanted.
    if (!query->queries().testFlag(asked)) continue;
    Guarded([&] { query->setValue(asked, pane_->AnswerInputMethodQuery(asked)); });
  }
  query->accept();
  return true;
}
