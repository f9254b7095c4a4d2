// A drawing context that writes down the calls the value classes make, for tests
// that check what is asked of a context rather than the pixels it makes. Text
// boxes come out `textHeight` high and shown text advances `advance` per byte;
// with `quickdraw` set the context stands for the current port.
#pragma once

#include <string>
#include <vector>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/TextBoxStyle.h"

// Turns drawing calls into lines of text, kept in the order they arrive, so a test can compare a
// whole sequence at once. A line holds the call's name and its arguments, with numbers, points and
// rectangles written out by the private helpers. The text position is kept as state instead:
// SetTextPosition logs nothing, ShowText moves it on, and GetTextPosition reads it back. A test
// sets quickdraw, textHeight and advance before it draws.
class RecordingDC : public DC {
 public:
  bool IsQuickdraw() const override { return quickdraw; }
  void Save() override { calls.push_back("Save"); }
  void Restore() override { calls.push_back("Restore"); }
  void PenSize(double width) override { calls.push_back("PenSize " + Number(width)); }
  void ClipToRect(const FRect& r) override { calls.push_back("ClipToRect " + Text(r)); }
  void StrokeRect(const FRect& r) override { calls.push_back("StrokeRect " + Text(r)); }
  void FillRect(const FRect& r) override { calls.push_back("FillRect " + Text(r)); }
  void DrawLinearGradient(const PColor& from, const PColor& to, FPoint start, FPoint end) override {
    calls.push_back("Linear " + from.AsString() + " " + to.AsString() + " " + Text(start) + " " +
                    Text(end));
  }
  void DrawRadialGradient(const PColor& from, const PColor& to, FPoint centre,
                          double radius) override {
    calls.push_back("Radial " + from.AsString() + " " + to.AsString() + " " + Text(centre) + " " +
                    Number(radius));
  }

  void BeginPath() override { calls.push_back("BeginPath"); }
  void MoveToPoint(double x, double y) override { calls.push_back("MoveTo " + Text(FPoint{x, y})); }
  void AddLineToPoint(double x, double y) override {
    calls.push_back("LineTo " + Text(FPoint{x, y}));
  }
  // The control points are left out, so two curves with the same end give the same line.
  void AddCurveToPoint(double, double, double, double, double x, double y) override {
    calls.push_back("CurveTo " + Text(FPoint{x, y}));
  }
  void ClosePath() override { calls.push_back("Close"); }
  void FillPath() override { calls.push_back("FillPath"); }
  void StrokePath() override { calls.push_back("StrokePath"); }
  void ClipToPath() override { calls.push_back("ClipToPath"); }

  void ForTextBox() override { calls.push_back("ForTextBox"); }
  void TextDrawingMode(TextMode mode) override {
    // Any mode but kInvisible is logged as Visible.
    calls.push_back(mode == TextMode::kInvisible ? "Invisible" : "Visible");
  }
  void SetTextPosition(double x, double y) override { position_ = FPoint{x, y}; }
  FPoint GetTextPosition() const override { return position_; }
  void ShowText(const std::string& utf8) override {
    calls.push_back("ShowText " + utf8);
    // Counts bytes, not characters: at 6.5 a byte, "abc" adds 19.5 to x and a two-byte letter adds
    // 13.
    position_.x += advance * double(utf8.size());
  }
  void DrawTextBox(const std::string& utf8, FRect& box, int justification, bool wrap,
                   const TextBoxStyle* style) override {
    // Logged before the height is overwritten, so the line shows the box as it was passed in,
    // while the caller gets textHeight back through the reference.
    calls.push_back("TextBox " + utf8 + " " + Text(box) + " " + std::to_string(justification) +
                    (wrap ? " wrapped" : " one line") + (style != nullptr ? " styled" : ""));
    box.height = textHeight;
  }

  std::vector<std::string> calls;
  bool quickdraw = false;
  double textHeight = 30;
  double advance = 6.5;

 private:
  static std::string Number(double value) {
    // to_string gives six decimals: 6.500000 is cut to 6.5, and 30.000000 to "30." which then
    // loses its point. The point stops the cut, so the zero of 30 survives.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }
  static std::string Text(FPoint p) { return "(" + Number(p.x) + "," + Number(p.y) + ")"; }
  static std::string Text(const FRect& r) {
    return "[" + Number(r.x) + "," + Number(r.y) + "," + Number(r.width) + "," + Number(r.height) +
           "]";
  }

  FPoint position_;
};
