// A drawing context that writes down the calls the value classes make, for tests
// that check what is asked of a context rather than the pixels it makes.
#pragma once

#include <string>
#include <vector>

#include "foundation/DC.h"

class RecordingDC : public DC {
 public:
  void Save() override { calls.push_back("Save"); }
  void Restore() override { calls.push_back("Restore"); }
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

  std::vector<std::string> calls;

 private:
  static std::string Number(double value) {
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
};
