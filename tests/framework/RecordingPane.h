// A view for tests that fills its frame with a colour when drawn and logs its
// clicks (local point, port point, click count), mouse moves and finishing.
#pragma once

#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "framework/panes/LView.h"
#include "platform/Port.h"

class RecordingPane : public LView {
 public:
  RecordingPane(const SPaneInfo& info, std::string name, std::vector<std::string>& log,
                const PColor& fill = PColor::White(), const SViewInfo& view = {})
      : LView(info, view), name_(std::move(name)), log_(log), fill_(fill) {}

  // The global point of local (0, 0) that the focused port had in the click.
  SPoint focusedOrigin;
  int draws = 0;

  void ClickSelf(const SMouseDownEvent& event) override {
    log_.push_back(name_ + " click " + Point(event.whereLocal) + " port " + Point(event.wherePort) +
                   " count " + std::to_string(event.clickCount) +
                   (event.record.Has(EventRecord::kControlKey) ? " control" : ""));
    focusedOrigin = Port::Current().GlobalOrigin();
  }
  void AdjustMouseSelf(SPoint portPoint, const EventRecord&) override {
    log_.push_back(name_ + " mouse at " + Point(portPoint));
  }

 protected:
  void FinishCreateSelf() override { log_.push_back(name_ + " finished"); }
  void DrawSelf() override {
    ++draws;
    SRect frame;
    CalcLocalFrameRect(frame);
    frame.Fill(Port::Current().Context(), fill_, 1.0);
  }

 private:
  static std::string Point(SPoint point) {
    return "(" + std::to_string(point.h) + "," + std::to_string(point.v) + ")";
  }

  std::string name_;
  std::vector<std::string>& log_;
  PColor fill_;
};
