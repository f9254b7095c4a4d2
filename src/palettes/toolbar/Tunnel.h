// The toolbar's tunnels: buttons that hold a parked link. A link dragged from
// a note and dropped on a tunnel waits there under its source's name; a click
// on a full tunnel drags the link on from the tunnel to wherever the next
// click lands, as often as wanted. An empty tunnel shows "-empty-" pressed and
// takes no clicks. The web tunnel takes only links from selected text and
// turns each into a new web link at once.
#pragma once

#include "framework/controls/LBevelButton.h"
#include "model/links/LinkRecord.h"
#include "palettes/PaletteMessages.h"

class Node;
struct PColor;

class Tunnel : public LBevelButton {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Ctun");

  explicit Tunnel(const SPaneInfo& info, MessageT valueMessage = msg_Nothing);

  virtual bool IsEmpty() const { return parked_.source == nullptr; }
  virtual void Highlight(bool on);
  virtual void Set(const LinkRecord& record);
  virtual void Clear() { Set(LinkRecord()); }
  virtual LinkRecord Get() const { return parked_; }
  // A change of the note: the tunnel empties when its source is hidden and
  // takes a new name when its source is renamed.
  virtual void UpdateSelf(const Node* note);
  virtual bool IsLinkAcceptable(const LinkRecord& record) const { return true; }
  bool IsHighlighted() const { return highlighted_; }

  // Draws or takes away the highlight frame of a button that holds links.
  static void ShowHighlight(LBevelButton& button, bool on);

 protected:
  // An empty tunnel takes no clicks.
  bool FindHotSpot() const override { return GetValue() == 0; }
  // Drags the parked link on from the tunnel's centre.
  void HotSpotResult() override;
  void Store(const LinkRecord& record) { parked_ = record; }

 private:
  LinkRecord parked_;
  bool highlighted_ = false;
};

class WebTunnel : public Tunnel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Ctuw");
  // Clicked, the web tunnel sends msg_WebTunnelClicked; filled with a link it
  // can take, it sends msg_TunnelFilled.

  explicit WebTunnel(const SPaneInfo& info);

  void Set(const LinkRecord& record) override;
  void UpdateSelf(const Node* note) override {}
  // Links that start from selected text of a note other than the root.
  bool IsLinkAcceptable(const LinkRecord& record) const override;

 protected:
  void HotSpotResult() override { BroadcastValueMessage(); }
};
