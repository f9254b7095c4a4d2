// How engine attributes live in QTextDocument formats: each attribute keeps
// its exact value in a property of ours and sets the Qt property that lays it
// out (font family and pixel size, weight, colours, margins, tab stops).
// Points are pixels: 12-point text is 12 pixels high, as on the screen the
// program's notes were written for.
#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <cstdint>

#include "framework/text/StyleScrap.h"
#include "framework/text/TextTags.h"

namespace TextProperty {
constexpr int kFontNumber = QTextFormat::UserProperty + 1;
constexpr int kSize = QTextFormat::UserProperty + 2;
constexpr int kShift = QTextFormat::UserProperty + 3;
constexpr int kLineHeight = QTextFormat::UserProperty + 5;
constexpr int kAscent = QTextFormat::UserProperty + 6;
constexpr int kObjectType = QTextFormat::UserProperty + 10;
constexpr int kObjectData = QTextFormat::UserProperty + 11;
constexpr int kObjectWidth = QTextFormat::UserProperty + 12;
constexpr int kObjectHeight = QTextFormat::UserProperty + 13;
constexpr int kSeparator = QTextFormat::UserProperty + 20;
constexpr int kLeftIndent = QTextFormat::UserProperty + 21;
constexpr int kRightIndent = QTextFormat::UserProperty + 22;
constexpr int kFirstIndent = QTextFormat::UserProperty + 23;
constexpr int kLineSpacing = QTextFormat::UserProperty + 24;
constexpr int kSpaceBefore = QTextFormat::UserProperty + 25;
constexpr int kSpaceAfter = QTextFormat::UserProperty + 26;
constexpr int kTabs = QTextFormat::UserProperty + 27;
}  // namespace TextProperty

class TextFormats {
 public:
  // Font 1, 12 points, plain, black.
  static QTextCharFormat DefaultChar();
  // Whether the tag is a paragraph attribute.
  static bool IsParagraphTag(FourCharCode tag);
  // Sets one attribute; false for an unknown tag or a value of the wrong size.
  static bool ApplyChar(QTextCharFormat& format, FourCharCode tag, const void* value, std::int32_t size);
  static bool ApplyBlock(QTextBlockFormat& format, FourCharCode tag, const void* value, std::int32_t size);
  static bool Read(const QTextCharFormat& chars, const QTextBlockFormat& block, FourCharCode tag,
                   void* value, std::int32_t size);
  static StyleScrapRun ToRun(const QTextCharFormat& format, std::int32_t start);
  static void ApplyRun(QTextCharFormat& format, const StyleScrapRun& run);
  // The format's look without object properties (what text typed after an
  // object gets).
  static QTextCharFormat WithoutObject(QTextCharFormat format);
  static bool IsObject(const QTextCharFormat& format);
};
