/*
 * Lays out a private clone of the document at the page size, then prints a page by sliding the
 * whole layout behind a clip, so later edits to the source do not reach the printout.
 */
#include "framework/text/TextPrintSession.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <algorithm>

TextPrintSession::TextPrintSession(const QTextDocument& document, const SRect& pageRect)
    : document_(document.clone()), pageRect_(pageRect) {
  document_->setDocumentMargin(0);
  document_->setPageSize(QSizeF(std::max(1, pageRect.Width()), std::max(1, pageRect.Height())));
}

std::int32_t TextPrintSession::CountPages() const { return std::max(1, document_->pageCount()); }

bool TextPrintSession::PrintPage(std::int32_t page, QPainter& painter, const SRect& rect) const {
  if (page < 0 || page >= CountPages()) return false;
  const double height = document_->pageSize().height();
  painter.save();
  painter.setClipRect(QRectF(rect.Left(), rect.Top(), rect.Width(), rect.Height()));
  // Page 2 of height 700 moves the layout up by 1400, bringing its top to the rectangle's top.
  painter.translate(rect.Left(), rect.Top() - page * height);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(0, page * height, document_->pageSize().width(), height);
  document_->documentLayout()->draw(&painter, context);
  painter.restore();
  return true;
}
