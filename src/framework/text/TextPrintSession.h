// The pages of an engine's text printed at a page rectangle: a copy of the
// document laid out at the page's width and cut at its height.
#pragma once

#include <QTextDocument>
#include <cstdint>
#include <memory>

#include "foundation/geometry/SRect.h"

class QPainter;

class TextPrintSession {
 public:
  TextPrintSession(const QTextDocument& document, const SRect& pageRect);
  std::int32_t CountPages() const;
  // Draws page `page` (from 0) into the rectangle of the painter; false when
  // there is no such page.
  bool PrintPage(std::int32_t page, QPainter& painter, const SRect& rect) const;

 private:
  std::unique_ptr<QTextDocument> document_;
  SRect pageRect_;
};
