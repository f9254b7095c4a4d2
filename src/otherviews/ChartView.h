// The chart window (view kind 2): the viewed note and its descendants as a
// horizontal tree of boxes over one map pane, with the chart's layout,
// drawing and key policies. "ChartView" shows the plain chart,
// "TovraChartView" the program's own drawing.
#pragma once

#include <string>

#include "otherviews/HMapView.h"

class ChartView : public HMapView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Scht");
  static constexpr ResIDT kChartWindow = 212;

  // The window class, its window and its makers.
  static void Register();
  // The chart of the note; 'nilP' when the window cannot be made.
  static ChartView* CreateChart(Hypertext* model, Node* note, LCommander* commander, bool show);

  ChartView(const SWindowInfo& info, LCommander* superCommander);

  // The navigation buttons go to the command policy.
  void ListenToMessage(MessageT message, void* parameter) override;
  std::string WindowTitle() const override;
};
