// The floating toolbar that all open documents share. Its buttons never act on
// a document themselves: each press becomes a message broadcast to the
// toolbar's listeners, of which the one that matters is the front document
// view (it listens while it is active). The toolbar also keeps the tool modes
// the map asks about while it handles a click (making notes, marquee
// selection), keeps itself on the screen, and parks dragged links in its
// tunnel. Only one toolbar exists at a time; this is the general one of the
// earlier product's documents, in three kinds (windows 206, 1211 and 1205), and
// TovraToolbar is the program's own.
#pragma once

#include <cstdint>

#include "foundation/geometry/SPoint.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/LListener.h"
#include "framework/commanders/LPeriodical.h"
#include "framework/panes/PaneTypes.h"
#include "model/links/LinkRecord.h"
#include "palettes/PaletteMessages.h"
#include "views/Linkable.h"

class LBevelButton;
class LControl;
class LWindow;
class Node;

class Toolbar : public ToolbarUpdater,
                public Linkable,
                public LListener,
                public LBroadcaster,
                public LCommander,
                public LPeriodical {
 public:
  // Panes of the toolbar windows.
  enum Pane : PaneIDT {
    kTextField = 10,
    kCreateButton = 20,
    kArrowButton = 21,
    kNoteButton = 23,
    kZoomButton = 24,
    kTunnelButton = 26,
  };
  // What the buttons send and what the toolbar broadcasts.
  enum Message : MessageT {
    kTextChanged = msg_ToolbarTextChanged,
    kBackButton = msg_ToolbarBack,
    kFollowNamedLink = msg_FollowWord,
    kGoBack = msg_GoBack,
    kCreateOn = msg_CreateOn,
    kCreateOff = msg_CreateOff,
    kNoteTool = msg_NoteTool,
    kZoomTool = msg_ZoomTool,
    kLinkTool = msg_LinkTool,
    kTunnelClicked = msg_TunnelClicked,
    kNoteToolAlternative = msg_NoteToolAlternative,
    kMagnify = msg_Magnify,
    kShrink = msg_Shrink,
    kNavigate = msg_Navigate,
    kToolbarHidden = msg_ToolbarHidden,
    kToolbarShown = msg_ToolbarShown,
    kYesButton = msg_YesButton,
    kNoButton = msg_NoButton,
    kShiftClick = msg_ShiftClick,
  };
  // The pictures of the two shift-sensitive buttons, without and with Shift.
  enum Picture : ResIDT {
    kNoteWithShift = 128,
    kNotePlain = 136,
    kZoomWithShift = 161,
    kZoomPlain = 162,
  };

  ~Toolbar() override;

  // The toolbar of that kind (1, 2, 3: windows 206, 1211, 1205): the one there
  // is when it is of that kind, else a new one replacing it; another kind
  // leaves no toolbar and answers null.
  static Toolbar* Create(int kind, LCommander* commander);
  static Toolbar* Create(int kind);
  // The same through Create, for the earlier product's documents.
  static Toolbar* Get(int kind);
  // The toolbar there is; made of the last kind asked for when there is none
  // and a commander has been seen.
  static Toolbar* Get();
  static void Show();
  static void Hide();
  static bool ToolbarIsVisible();
  static void Update(const Node* note);
  // Where the toolbar is on the screen (stored with documents); (0, 0) for none.
  static SPoint Location();
  // A stored place; a top of 0 or less means that none was stored.
  static void MoveTo(std::int16_t h, std::int16_t v);
  static bool IsToolbar(const LWindow* window);

  // ToolbarUpdater.
  void UpdateSelf(const Node* note) override;
  bool IsVisibleSelf() const override { return IsVisible(); }
  // What the map asks while it handles a click.
  bool IsCreating() const override { return isCreating(); }
  bool IsMarquee() const override { return MarqueeMode(); }
  // Empties the tunnel when its link has an end in the closing document.
  void ForgetDocument(const Hypertext* document) override;
  void ShowSelf() override;
  void HideSelf() override;
  SPoint LocationSelf() const override { return GetLocation(); }
  void MoveToSelf(std::int16_t h, std::int16_t v) override { SetLocation(h, v); }

  // Linkable: the tunnel takes every link dropped on the toolbar.
  bool TrackingLink(SPoint where, const LinkRecord& record) override;
  void MakeLink(SPoint where, LinkRecord& record) override;
  void EndLinkTracking() override;
  bool OwnsWindow(const LWindow* window) const override { return window != nullptr && window == window_; }

  virtual void ClearTunnel();
  virtual bool IsVisible() const;
  void SpendTime(const EventRecord& event) override;
  virtual void CreateMode(bool on);
  virtual bool isCreating() const { return creating_; }
  virtual bool MarqueeMode() const { return false; }
  void ListenToMessage(MessageT message, void* ioParam) override;
  // Closing the toolbar's window hides the toolbar.
  bool AllowSubRemoval(LCommander* sub) override;
  virtual SPoint GetLocation() const;
  virtual void SetLocation(std::int16_t h, std::int16_t v);
  LWindow* GetWindow() const { return window_; }
  virtual void HandleShiftKey(bool shift);
  // Keeps the window inside the usable area of its screen, 20 pixels clear of
  // its left edge; the top is left alone. Answers whether h or v changed.
  virtual bool AllowForDock(std::int16_t& h, std::int16_t& v);
  // The same rule for a window of that size within that area.
  static bool FitToArea(const SRect& bounds, const SRect& available, std::int16_t& h,
                        std::int16_t& v);

  // The parked link (empty when none).
  const LinkRecord& ParkedLink() const { return parked_; }
  void AddToTunnel(const LinkRecord& record);
  // Tracks a new link from the tunnel's centre with the parked link.
  void DoTunnel();
  void HighlightTunnel(bool on);

 protected:
  Toolbar(ResIDT windowID, LCommander* commander);
  virtual void FinishCreateSelf();
  // Broadcasts a message to the listeners with a parameter that lives through it.
  void Broadcast(MessageT message, void* ioParam = nullptr) { BroadcastMessage(message, ioParam); }
  bool ShiftFlag() const { return shiftFlag_; }
  void SetShiftFlag(bool shift) { shiftFlag_ = shift; }
  // The toolbar's idle time, started by FinishCreateSelf: the Shift key can
  // only change with input, so it takes none in between.
  void StartIdlingForShift() { StartIdlingOnInput(); }

  static Toolbar* theToolbar;
  static int theToolbarKind;
  static LCommander* defaultCommander;

 private:
  void FollowTypedName();
  void ShowPicture(LBevelButton* button, ResIDT picture);
  // The global centre of a pane of the window.
  SPoint PaneCentre(PaneIDT pane) const;
  bool InPane(PaneIDT pane, SPoint where) const;

  LWindow* window_ = nullptr;
  bool shiftFlag_ = false;
  bool liveShift_ = false;
  bool creating_ = false;
  LinkRecord parked_;
  LControl* createButton_ = nullptr;
  LControl* arrowButton_ = nullptr;
  LBevelButton* noteButton_ = nullptr;
  LBevelButton* zoomButton_ = nullptr;
  LBevelButton* tunnelButton_ = nullptr;
  bool tunnelHighlighted_ = false;

};
