// The map window of the program's own documents: a map window whose pane is
// the spatial map's (CMapPane), titled "Map: " and the viewed note, with the
// commands that set the border styles, border widths and fill patterns of the
// selected notes, notes and agents made next to the selection, and the map's
// key policy. The document's view maker opens it for the map view kind.
#pragma once

#include "mapwindow/MapView.h"

class TovraMapView : public MapView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cmap");
  static constexpr ResIDT kMapWindow = 208;

  // Its classes, those of the plain map window, its window (208) and its
  // maker ("TovraMapView").
  static void Register();
  // The map window on the parent (the root for none), made with the
  // document's layout held; 'nilP' when the window cannot be made.
  static HypertextView* CreateMap(Hypertext* model, Node* parent, LCommander* super);

  TovraMapView(const SWindowInfo& info, LCommander* superCommander);

  std::string WindowTitle() const override;
  bool EnactNeighborhoods() const override { return true; }
  // A note next to the selection, as Return makes one.
  virtual void CreateNear(Node* selected);

  bool ObeyCommand(CommandT command, void* ioParam) override;
  void AddMenus() override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;

 protected:
  void FinishCreateSelf() override;

 private:
  // The border and pattern commands; false for another command.
  bool ObeyStyleCommand(CommandT command);
  bool FindStyleStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark);
};
