// A button that shows a web address as a link and opens it: its title drawn
// in text traits, highlighted while the mouse is pressed inside it, and a
// release inside broadcasts its value message (a dialog reads that as the
// item chosen). With Shift held, a press drags the address as text instead.
// Its value is always 0. Known to the class registrar as 'URpb'.
#pragma once

#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "framework/controls/LControl.h"
#include "framework/panes/URLPane.h"

class QMimeData;

class CURLPushButton : public LControl, public URLPane {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("URpb");

  // What a button is made with, besides its pane and value message.
  struct Fields {
    // Each at most 255 bytes, cut at a character.
    std::string title;
    std::string url;
    ResIDT textTraitsID = 0;
    // Negative: none.
    ResIDT hiliteTextTraitsID = -1;
    bool useHiliteColor = false;
    RGBColor hiliteColor{};
    // The cursor over the button (0: the arrow).
    ResIDT cursorID = 0;
  };

  // A button built from a resource: no message, no title or address yet.
  explicit CURLPushButton(const SPaneInfo& info);
  CURLPushButton(const SPaneInfo& info, MessageT valueMessage, Fields fields);

  // Makes the class known to the class registrar.
  static void RegisterClass();

  // The title; setting it redraws the button.
  std::string GetDescriptor() const override;
  void SetDescriptor(const std::string& title) override;
  // The address, or the title when the address is empty.
  std::string GetURL() const;
  void SetURL(const std::string& url) override;
  ResIDT GetTextTraitsID() const { return fields_.textTraitsID; }
  void SetTextTraitsID(ResIDT traitsID) { fields_.textTraitsID = traitsID; }
  ResIDT GetHiliteTextTraitsID() const { return fields_.hiliteTextTraitsID; }
  void SetHiliteTextTraitsID(ResIDT traitsID) { fields_.hiliteTextTraitsID = traitsID; }
  bool GetUseHiliteColor() const { return fields_.useHiliteColor; }
  void SetUseHiliteColor(bool use) { fields_.useHiliteColor = use; }
  const RGBColor& GetHiliteColor() const { return fields_.hiliteColor; }
  void SetHiliteColor(const RGBColor& color) { fields_.hiliteColor = color; }
  bool GetDoDragAndDrop() const { return doDragAndDrop_; }
  void SetDoDragAndDrop(bool drag) { doDragAndDrop_ = drag; }
  ResIDT GetCursorID() const { return fields_.cursorID; }
  void SetCursorID(ResIDT cursorID) { fields_.cursorID = cursorID; }

  // The text a drag carries: the address without the angle brackets it may
  // be written in.
  std::string DragText() const;
  // Broadcasts the value message, as a release inside does.
  void SimulateHotSpotClick(std::int16_t hotSpot = 1) override;

 protected:
  void DrawSelf() override;
  void ClickSelf(const SMouseDownEvent& event) override;
  void AdjustMouseSelf(SPoint portPoint, const EventRecord& event) override;
  void ActivateSelf() override { Refresh(); }
  void DeactivateSelf() override { Refresh(); }
  // Drags the data from the button (through the desktop's drag service).
  virtual void DragData(std::unique_ptr<QMimeData> data);

 private:
  // Follows the mouse until the button goes up; answers whether it went up
  // inside.
  bool TrackInside();
  void ShowHilited(bool hilited);

  Fields fields_;
  bool doDragAndDrop_ = true;
  bool hilited_ = false;
};
