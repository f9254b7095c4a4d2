// The program's own toolbar (window 243): an arrow and a marquee tool in
// place of note creation, buttons that make agents and adornments, three
// tunnels that park dragged links and a web tunnel that turns a link from
// selected text into a web link. It replaces no toolbar: whatever toolbar
// exists serves the program's documents too.
#pragma once

#include <cstdint>
#include <vector>

#include "palettes/toolbar/Toolbar.h"

class Tunnel;

class TovraToolbar : public Toolbar {
 public:
  enum Pane : PaneIDT { kMarqueeButton = 120, kWebTunnel = 30 };
  enum Message : MessageT {
    kMarqueeOn = msg_MarqueeOn,
    kAgentButton = msg_AgentButton,
    kAdornmentButton = msg_AdornmentButton,
    kMakeAgent = msg_MakeAgent,
    kMakeAdornment = msg_MakeAdornment,
  };

  // The toolbar there is, of any kind; else a new one of this kind.
  static Toolbar* Create(LCommander* commander);
  // Makes documents show this toolbar as they open (DocumentToolbar).
  static void InstallMaker();
  // Registers the tunnel pane classes and the toolbar windows.
  static void Register();

  bool TrackingLink(SPoint where, const LinkRecord& record) override;
  void MakeLink(SPoint where, LinkRecord& record) override;
  void EndLinkTracking() override;
  void ClearTunnel() override;
  void UpdateSelf(const Node* note) override;
  void ForgetDocument(const Hypertext* document) override;
  bool MarqueeMode() const override { return marquee_; }
  void ListenToMessage(MessageT message, void* ioParam) override;
  void HandleShiftKey(bool shift) override { SetShiftFlag(shift); }

  virtual void MarqueeMode(bool on);
  // Asks for the settings of a new web link from the web tunnel's parked link
  // (to the root note, "http://") and posts its undoable making when the user
  // confirms.
  virtual void MakeWebLink();
  virtual LinkRecord GetWebTunnel() const;
  // Highlights each tunnel that takes the record as the point is inside it or
  // not; answers whether the point is inside one that takes it.
  virtual bool HighlightTunnel(SPoint where, const LinkRecord& record);
  virtual Tunnel* GetTunnel(PaneIDT pane) const;

 protected:
  explicit TovraToolbar(LCommander* commander);
  void FinishCreateSelf() override;

 private:
  std::vector<Tunnel*> Tunnels() const;
  static bool Inside(const Tunnel& tunnel, SPoint where);

  LControl* marqueeButton_ = nullptr;
  LControl* arrow_ = nullptr;
  std::vector<std::int32_t> tunnelPanes_;
  bool marquee_ = false;
};
