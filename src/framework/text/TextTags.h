// The numbers the text engine is driven by: attribute tags and their value
// forms, feature selectors and actions, undo action kinds, info tags, flavours
// and result codes. Offsets everywhere are UTF-16 code units from 0; ranges
// are start inclusive, end exclusive.
#pragma once

#include <cstdint>

#include "foundation/core/Failure.h"

using TextFixed = std::int32_t;  // 16.16 fixed point
constexpr TextFixed TextFixedFromInt(int value) { return TextFixed(value) * 65536; }

namespace TextTag {
// Character attributes, with the size of their values in bytes.
constexpr FourCharCode kFont = MakeFourCharCode("font");          // 2: font number
constexpr FourCharCode kSize = MakeFourCharCode("ptsz");          // 4: points, 16.16
constexpr FourCharCode kColor = MakeFourCharCode("colr");         // 6: RGBColor
constexpr FourCharCode kBackColor = MakeFourCharCode("bclr");     // 6: RGBColor
constexpr FourCharCode kBold = MakeFourCharCode("bold");          // 1: 0 or 1
constexpr FourCharCode kItalic = MakeFourCharCode("ital");        // 1
constexpr FourCharCode kUnderline = MakeFourCharCode("undl");     // 1
constexpr FourCharCode kStrike = MakeFourCharCode("strk");        // 1
constexpr FourCharCode kShift = MakeFourCharCode("xshf");         // 4: baseline shift, 16.16 points up
constexpr FourCharCode kTransferMode = MakeFourCharCode("pptm");  // 2: 1 plain; others draw the background
// Paragraph attributes.
constexpr FourCharCode kAlignment = MakeFourCharCode("pjst");     // 4: one of the alignments below
constexpr FourCharCode kLeftIndent = MakeFourCharCode("lein");    // 4: 16.16 points
constexpr FourCharCode kRightIndent = MakeFourCharCode("riin");   // 4
constexpr FourCharCode kFirstIndent = MakeFourCharCode("fidt");   // 4: relative to the left indent
constexpr FourCharCode kLineSpacing = MakeFourCharCode("ledg");   // 4: extra lines, 16.16 (0 single, 1 double)
constexpr FourCharCode kSpaceBefore = MakeFourCharCode("spbe");   // 4
constexpr FourCharCode kSpaceAfter = MakeFourCharCode("spaf");    // 4
constexpr FourCharCode kTabs = MakeFourCharCode("tabs");          // 4 per stop: left stops, 16.16 points

constexpr FourCharCode kAlignLeft = MakeFourCharCode("left");
constexpr FourCharCode kAlignCenter = MakeFourCharCode("cent");
constexpr FourCharCode kAlignRight = MakeFourCharCode("rght");
constexpr FourCharCode kAlignFull = MakeFourCharCode("full");
}  // namespace TextTag

// Offsets with a meaning of their own for GetOneAttribute.
constexpr std::int32_t kTextTypingStyleOffset = -2;

namespace TextFeature {
constexpr std::int16_t kAutoScroll = 0;
constexpr std::int16_t kOutlineHilite = 2;
constexpr std::int16_t kUndo = 3;
constexpr std::int16_t kReadOnly = 5;
constexpr std::int16_t kDragAndDrop = 8;
constexpr std::int16_t kInhibitRecal = 9;
constexpr std::int16_t kInhibitRedraw = 12;
constexpr std::int16_t kSpellChecking = 17;
// Actions of FeatureFlag.
constexpr std::int16_t kClear = 0;
constexpr std::int16_t kSet = 1;
constexpr std::int16_t kTest = -1;
}  // namespace TextFeature

// The stages of a drag passing over the text (TrackDrag).
namespace TextDragMessage {
constexpr std::int16_t kEnter = 2;
constexpr std::int16_t kInside = 3;
constexpr std::int16_t kLeave = 4;
}  // namespace TextDragMessage

// What an undo step did; GetIndUndoInfo answers these.
namespace TextUndoKind {
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kUnspecified = 1;
constexpr std::int16_t kTyping = 2;
constexpr std::int16_t kCut = 3;
constexpr std::int16_t kPaste = 4;
constexpr std::int16_t kClear = 5;
constexpr std::int16_t kDrag = 6;
constexpr std::int16_t kSetStyle = 7;
constexpr std::int16_t kSetRuler = 8;
constexpr std::int16_t kBackspace = 9;
constexpr std::int16_t kForwardDelete = 10;
constexpr std::int16_t kCaseChange = 11;
constexpr std::int16_t kObjectChange = 12;
}  // namespace TextUndoKind

// Info tags of GetInfo / SetInfo.
namespace TextInfo {
constexpr FourCharCode kRefCon = MakeFourCharCode("refc");     // void*: the owning pane
constexpr FourCharCode kFlux = MakeFourCharCode("flux");       // TextFluxProc
constexpr FourCharCode kPrepare = MakeFourCharCode("prep");    // TextViewProc
constexpr FourCharCode kRestore = MakeFourCharCode("paft");    // TextViewProc
constexpr FourCharCode kPort = MakeFourCharCode("port");       // QPainter*: where Update draws
constexpr FourCharCode kRedraw = MakeFourCharCode("rdrw");     // TextRedrawProc
constexpr FourCharCode kKeyFilter = MakeFourCharCode("kflt");  // TextKeyFilterProc
}  // namespace TextInfo

// Flavours of StreamRange and Put.
namespace TextFlavor {
constexpr FourCharCode kText = MakeFourCharCode("TEXT");   // UTF-8 here: no 8-bit guessing
constexpr FourCharCode kUTF8 = MakeFourCharCode("UTF8");
constexpr FourCharCode kUTF16 = MakeFourCharCode("utxt");  // native order
constexpr FourCharCode kStyles = MakeFourCharCode("styl");  // style scrap (StyleScrap)
constexpr FourCharCode kSoup = MakeFourCharCode("SOUP");    // embedded objects
constexpr FourCharCode kParagraphs = MakeFourCharCode("WEpf");  // paragraph formats
constexpr FourCharCode kRulers = MakeFourCharCode("WEru");      // the same, by ruler
}  // namespace TextFlavor

// Kinds of embedded objects the program knows.
namespace TextObjectType {
constexpr FourCharCode kPicture = MakeFourCharCode("PICT");
constexpr FourCharCode kMovie = MakeFourCharCode("MOov");
}  // namespace TextObjectType

// Result codes (0 is success).
namespace TextError {
constexpr std::int16_t kNoError = 0;
constexpr std::int16_t kParam = -50;
constexpr std::int16_t kNoFlavor = -102;
constexpr std::int16_t kDragNotAccepted = -1857;
constexpr std::int16_t kCannotUndo = -10015;
constexpr std::int16_t kReadOnly = -10016;
constexpr std::int16_t kNoSession = -10017;
}  // namespace TextError
