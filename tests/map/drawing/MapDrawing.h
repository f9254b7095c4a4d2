// What the drawing tests of notes share: a document whose notes are laid out by
// hand (a record per note at a chosen frame and scale), a drawing policy that
// paints each note's body as the map does, a Quartz-like context that writes
// down the calls it gets, and rendering into an image without antialiasing. Set
// LORRIMOND_KEEP_PICTURES to a folder to keep the rendered images as PNG files.
#pragma once

#include <QImage>
#include <cstdlib>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "foundation/RecordingDC.h"
#include "foundation/drawing/QuickdrawDC.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/MapWorld.h"
#include "platform/Canvas.h"
#include "platform/GuiApplication.h"
#include "platform/QuartzDC.h"

namespace map_test {

// Records, besides the calls of RecordingDC, what a note body asks for: shadows,
// opacity, dashes, colours and images. It stands for a Quartz context.
class BodyRecorder : public RecordingDC {
 public:
  bool IsQuartz() const override { return !quickdraw; }
  void Shadow(double dx, double dy, double blur, const PColor& color) override {
    calls.push_back("Shadow " + Short(dx) + " " + Short(dy) + " " + Short(blur) + " " +
                    color.AsString());
  }
  void NoShadow() override { calls.push_back("NoShadow"); }
  void Opacity(double alpha) override { calls.push_back("Opacity " + Short(alpha)); }
  void Dash(double length) override { calls.push_back("Dash " + Short(length)); }
  void SetRGBFillColor(double r, double g, double b, double a) override {
    calls.push_back("FillColor " + Hex(r, g, b) + " " + Short(a));
  }
  void SetRGBStrokeColor(double r, double g, double b, double a) override {
    calls.push_back("StrokeColor " + Hex(r, g, b));
  }
  void DrawImage(const QImage& image, const FRect& rect) override {
    calls.push_back("DrawImage " + std::to_string(image.width()) + "x" +
                    std::to_string(image.height()) + " into " + Short(rect.x) + "," +
                    Short(rect.y) + "," + Short(rect.width) + "," + Short(rect.height));
  }

  // The calls that begin with the word, in order.
  std::vector<std::string> Only(const std::string& word) const {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
      if (call.rfind(word, 0) == 0) found.push_back(call);
    }
    return found;
  }
  // The index of the first call that begins with the word; -1 when none does.
  int First(const std::string& word) const {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].rfind(word, 0) == 0) return int(i);
    }
    return -1;
  }

 private:
  static std::string Short(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
  }
  static std::string Hex(double r, double g, double b) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", int(r * 255 + 0.5), int(g * 255 + 0.5),
                  int(b * 255 + 0.5));
    return text;
  }
};

// The map's way of painting a body: border, bevel, pattern, image fill, shadow.
class BodyPainter : public DrawingPolicy {
 public:
  void DrawNode(const LayoutInfo* info, const SRect& frame, bool expanded) override {
    ++painted;
    BevelRect(info, frame, 65535, false, true, false);
  }
  int painted = 0;
};

class MapDrawingTest : public ::testing::Test {
 protected:
  // Fonts are measured through the platform.
  MapDrawingTest() { EnsureGuiApplication(); }

  // A note with a record at the frame, laid out at the scale.
  CNode& Note(const std::string& name, const SRect& frame, double scale = 36,
              Node* parent = nullptr) {
    CNode& note = world.Make(name, parent);
    auto record = std::make_unique<LayoutInfo>();
    record->note = &note;
    record->frame = frame;
    record->layoutScale = scale;
    record->visible = true;
    records.push_back(std::move(record));
    return note;
  }
  LayoutInfo& Record(const Node& note) {
    for (auto& record : records) {
      if (record->note == &note) return *record;
    }
    throw std::logic_error("no record");
  }
  // The note's body painted on a recording context.
  BodyRecorder Recorded(const Node& note) {
    BodyRecorder dc;
    painter.UseDC(&dc);
    painter.DrawNode(&Record(note), Record(note).frame, true);
    painter.SetDC(new QuickdrawDC);
    return dc;
  }
  // The note's body painted into a white image, without antialiasing.
  Canvas Rendered(const Node& note, int width = 120, int height = 90) {
    Canvas canvas(width, height);
    {
      QuartzDC dc(&canvas.image);
      dc.Antialias(false);
      painter.UseDC(&dc);
      painter.DrawNode(&Record(note), Record(note).frame, true);
      painter.SetDC(new QuickdrawDC);
    }
    Keep(canvas, note.Name());
    return canvas;
  }
  static void Keep(const Canvas& canvas, const std::string& name) {
    if (const char* folder = std::getenv("LORRIMOND_KEEP_PICTURES")) {
      canvas.image.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"), "PNG");
    }
  }

  MapWorld world;
  BodyPainter painter;
  std::vector<std::unique_ptr<LayoutInfo>> records;
};

}  // namespace map_test
