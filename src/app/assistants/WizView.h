// The assistant's window: Next and Back, a progress bar showing where the
// current panel lies among the panels, and the panel area (pane 99) into
// which each panel kind installs its layout of titles, texts, fields, buttons
// and picture. Its controls' messages go to the assistant.
#pragma once

#include <string>

#include "framework/commanders/LListener.h"
#include "framework/panes/EPane.h"
#include "framework/windows/LWindow.h"

class JPEGImage;
class Wizard;

class WizView : public LWindow, public EPane, public LListener {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Lwiz");
  static constexpr ResIDT kWindowID = 1500;
  // The panel layouts.
  static constexpr long textPanelID = 1501;
  static constexpr long stringPanelID = 1502;
  static constexpr long filePanelID = 1503;
  static constexpr long choicePanelID = 1504;
  // The panes.
  static constexpr PaneIDT nextButton = 1;
  static constexpr PaneIDT backButton = 2;
  static constexpr PaneIDT progressBar = 3;
  static constexpr PaneIDT panelContainer = 99;
  static constexpr PaneIDT titleID = 100;
  static constexpr PaneIDT textID = 101;
  static constexpr PaneIDT detailID = 102;
  static constexpr PaneIDT pictureID = 110;
  static constexpr PaneIDT string1ID = 120;
  static constexpr PaneIDT filePathID = 130;
  static constexpr PaneIDT chooseButton = 131;
  static constexpr PaneIDT choice1ID = 140;
  static constexpr PaneIDT choice6ID = 145;
  static constexpr PaneIDT urlID = 146;

  static void Register();
  // A shown window under the super commander, reporting to the assistant.
  static WizView* Create(Wizard* wizard, LCommander* super);

  WizView(const SWindowInfo& info, LCommander* super);

  void For(Wizard* wizard) { wizard_ = wizard; }
  // Replaces the panel area with a fresh copy of the layout.
  void Install(long panelLayout);
  void SetPicture(const std::string& path);
  void ClearPicture();
  JPEGImage* GetPicture() const { return picture_; }
  void SetProgress(int value);
  void SetProgressLimits(int min, int max);
  int GetProgress();
  void BumpProgress(int by);
  void EnableButton(PaneIDT pane, bool enable);
  bool IsButtonEnabled(PaneIDT pane);

  void ListenToMessage(MessageT message, void* ioParam) override;

 private:
  Wizard* wizard_ = nullptr;
  JPEGImage* picture_ = nullptr;
};
