/*
 * Converts between a plain title and the form a window holds, where a title's own "[*]" is doubled
 * and an odd one left over at the end is the placeholder.
 */
#include "framework/windows/TitleMark.h"

#include <QWidget>

namespace {
const QString kPlaceholder = QStringLiteral("[*]");
const QString kOwnPlaceholder = QStringLiteral("[*][*]");
}  // namespace

// The placeholder ends the title: an odd run of "[*]" at its end.
bool TitleMark::HasPlaceholder(const QString& held) {
  // "A[*][*]" has a run of 2, the title's own mark; "A[*][*][*]" has 3, so the last one is the
  // placeholder.
  int run = 0;
  for (qsizetype end = held.size(); end >= kPlaceholder.size() && held.mid(end - kPlaceholder.size(), kPlaceholder.size()) == kPlaceholder;
       end -= kPlaceholder.size()) {
    ++run;
  }
  return run % 2 == 1;
}

QString TitleMark::Plain(const QString& held) {
  QString title = held;
  if (HasPlaceholder(title)) title.chop(kPlaceholder.size());
  return title.replace(kOwnPlaceholder, kPlaceholder);
}

QString TitleMark::Held(const QString& title, const QString& heldBefore) {
  QString held = title;
  held.replace(kPlaceholder, kOwnPlaceholder);
  if (HasPlaceholder(heldBefore)) held += kPlaceholder;
  return held;
}

void TitleMark::Show(QWidget& window, bool unsaved) {
  if (!HasPlaceholder(window.windowTitle())) {
    // Passing the bare placeholder as the earlier title makes Held append one.
    window.setWindowTitle(Held(Plain(window.windowTitle()), kPlaceholder));
  }
  window.setWindowModified(unsaved);
}
