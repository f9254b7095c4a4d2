// The Inspector's stamp panel: Quick Stamp inside the Inspector, keeping its
// own category and attribute. Return applies the stamp.
#pragma once

#include <string>

#include "palettes/inspector/InspectorViewPanel.h"
#include "palettes/inspector/QuickStampControls.h"

class InspectorQuickstamp : public InspectorViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tqst");

  InspectorQuickstamp(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander);

  void ListenToMessage(MessageT message, void* ioParam) override;
  bool HandleKeyPress(const EventRecord& event) override;
  QuickStampControls& Controls() { return controls_; }

 protected:
  void FinishCreateSelf() override;
  void BuildSelf(const NodeVector& selection) override;
  // The stamp's controls follow the chosen attribute instead.
  void EnableAllControls(bool enable) override {}

 private:
  std::string category_;
  std::string attribute_;
  QuickStampControls controls_;
};
