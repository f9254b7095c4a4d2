// Lorrimond's application framework: the classes every window, document and
// control of the program is built on, in place of a Mac application framework.
//
//   LCommander     the chain along which menu commands, command status and key
//                  presses travel from the target up to the application
//   LAttachable,   hosts and their attachments, which hear a host's messages
//   LAttachment    first (the undo stack is one)
//   LAction,       undoable actions and the undoer that keeps them
//   LUndoer
//   LBroadcaster,  messages from controls and panes to whoever listens, and the
//   LListener,     guards that silence either side for a block
//   StDontListen,
//   StDontBroadcast
//   LPeriodical    idlers and repeaters, timed in ticks of 1/60 s (STime::Ticks)
//   LMenu,         menus over QMenu/QAction, items carrying command numbers,
//   LMenuBar,      built from MenuResource descriptions registered by number
//   MenuResource
//   LApplication   the top of the chain: menu bar, idle timer, quitting
//   EntryPoint     Guarded(): how every call from Qt keeps failures out of Qt
//   DialogsQt      the desktop's dialogs behind the Dialogs seam
//   LPane, LView,  panes, scrolling views and windows; the windows' order
//   LWindow,       on the desktop, and a block in which selecting windows
//   UDesktop,      activates none until its end
//   StDesktopDeactivator
//   URegistrar,    classes by class ID, windows and views by number (the
//   WindowResource builders), listeners linked to a resource's controls
//   ViewResource,
//   UReanimator
//   LControl ...   the controls, and pop-up menus (LMenuController)
//   EPane          typed access to a window's panes by pane ID
//   PDialog        modal dialogs (StDialogHandler, LDialogBox) and warn()'s
//                  dialog (StandardWindows)
//   StPlacard      the progress placard (CPlacard)
//   Window,        the handle of a view window and of a palette; placement
//   PaletteWindow, on the screen; what a view window says of its document
//   DocumentView
//   WindowMenu     the Window menu: the open view windows, in order, and the
//                  commands that order, collapse and bring them to the front
//   Offscreen      pixel buffers drawn apart and copied into windows
//   PaneDrawing    drawing contexts for panes and offscreens (QuartzDCFor)
//
// A window or pane handles commands by overriding three operations of
// LCommander and passing on what it does not know; its edits go to the
// document's undo stack as actions posted up the chain:
//
//   class OutlineWindow : public LCommander, public LListener {
//    public:
//     explicit OutlineWindow(LCommander* document) : LCommander(document) {}
//
//     bool ObeyCommand(CommandT command, void* param) override {
//       if (command != kIndent) return LCommander::ObeyCommand(command, param);
//       PostAction(std::make_unique<IndentAction>(Selection()));  // done and kept for Undo
//       return true;
//     }
//     void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
//                            std::uint16_t& mark, std::string& name) override {
//       if (command == kIndent) {
//         enabled = !Selection().empty();
//       } else if (command == kShowOutlines) {
//         enabled = true;
//         usesMark = true;
//         mark = showsOutlines_ ? kCheckMark : 0;
//       } else {
//         LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
//       }
//     }
//     bool HandleKeyPress(const EventRecord& key) override {
//       if (key.character == EventRecord::kTabChar && !key.Has(EventRecord::kCommandKey)) {
//         return ProcessCommand(kIndent);
//       }
//       return LCommander::HandleKeyPress(key);  // up the chain
//     }
//     void ListenToMessage(MessageT message, void* param) override {
//       if (message == kScaleChanged) SetScale(*static_cast<int*>(param));
//     }
//   };
//
// The menu item is registered once at start-up, e.g.
//   MenuResource::Register(214, {"Outline", {{"Indent", kIndent}, {"-"}, ...}});
// and the item shows enabled and checked as the target's chain answers just
// before the menu opens.
//
// Windows are made of panes (LPane, each shown by a QWidget whose geometry is
// its frame): views that scroll an image (LView, LScrollerView, LMultiPanelView),
// controls that broadcast their value messages (LPushButton, LBevelButton,
// LCheckBox, LPopupButton, LEditText, LStaticText, LProgressBar, LTabsControl,
// LSlider, LGAColorSwatchControl).
// A window's builder is registered under the window's number and makes the same
// pane IDs every time; the window's class, named by its class ID, finds them:
//
//   class MapWindow : public LWindow, public EPane, public LListener {
//    public:
//     static constexpr ClassIDT class_ID = MakeFourCharCode("Cmap");
//     MapWindow(const SWindowInfo& info, LCommander* super)
//         : LWindow(info, super), EPane(this) {}
//     void ListenToMessage(MessageT message, void* param) override {
//       if (message == kScaleChosen) map_->SetScale(*static_cast<std::int32_t*>(param));
//     }
//
//    protected:
//     void FinishCreateSelf() override {  // the panes are all made and finished
//       map_ = ThrowIfNil(Get<MapPane>(kMapPane));
//       ListenToControl(kScalePopup);
//     }
//
//    private:
//     MapPane* map_ = nullptr;
//   };
//
//   URegistrar::RegisterClass<MapWindow>(MapWindow::class_ID);
//   WindowResource::Register(201, {MapWindow::class_ID,
//       {.title = "Map", .bounds = SRect(40, 60, 640, 460)},
//       [](LView& window, LCommander* commander) {
//         auto* scroller = new LScrollerView({.paneID = 3, .frame = SRect(0, 24, 600, 400),
//                                             .bindings = {true, true, true, true},
//                                             .superView = &window});
//         scroller->InstallView(new MapPane({.paneID = kMapPane, .superView = &window},
//                                           {.imageWidth = 4000, .imageHeight = 3000},
//                                           commander));
//         new LPopupButton({.paneID = kScalePopup, .frame = SRect(4, 2, 120, 22),
//                           .superView = &window},
//                          kScaleChosen, {"50%", "100%", "200%"}, 2);
//       }});
//
//   LWindow::CreateWindow(201, document)->Select();
//
// MapPane (an LView and an LCommander) draws in DrawSelf through the port that
// Draw focuses (Port::Current().Context(), or QuartzDCFor(this)), in its local
// coordinates: those of its image, scrolled. Clicks reach ClickSelf with the
// point in the same coordinates; key presses go to the target commander.
// Dialogs are PDialog over a window resource (DoDialog until a button's
// message), progress shows through StPlacard, and the Window handle keeps a
// view window on the screen (AllowForDock).
#pragma once

#include "framework/CPlacard.h"
#include "framework/Commands.h"
#include "framework/DialogsQt.h"
#include "framework/DocumentView.h"
#include "framework/EPane.h"
#include "framework/EntryPoint.h"
#include "framework/EventRecord.h"
#include "framework/LAction.h"
#include "framework/LApplication.h"
#include "framework/LAttachable.h"
#include "framework/LAttachment.h"
#include "framework/LBevelButton.h"
#include "framework/LBroadcaster.h"
#include "framework/LCheckBox.h"
#include "framework/LCommander.h"
#include "framework/LControl.h"
#include "framework/LControlPane.h"
#include "framework/LDialogBox.h"
#include "framework/LEditText.h"
#include "framework/LGAColorSwatchControl.h"
#include "framework/LListener.h"
#include "framework/LMenu.h"
#include "framework/LMenuBar.h"
#include "framework/LMenuController.h"
#include "framework/LMultiPanelView.h"
#include "framework/LPane.h"
#include "framework/LPeriodical.h"
#include "framework/LPopupButton.h"
#include "framework/LProgressBar.h"
#include "framework/LPushButton.h"
#include "framework/LScrollerView.h"
#include "framework/LSlider.h"
#include "framework/LStaticText.h"
#include "framework/LTabsControl.h"
#include "framework/LUndoer.h"
#include "framework/LView.h"
#include "framework/LWindow.h"
#include "framework/MenuResource.h"
#include "framework/Offscreen.h"
#include "framework/PDialog.h"
#include "framework/PaneDrawing.h"
#include "framework/PaneResources.h"
#include "framework/PaneTypes.h"
#include "framework/SMouseDownEvent.h"
#include "framework/StDesktopDeactivator.h"
#include "framework/StDialogHandler.h"
#include "framework/StDontBroadcast.h"
#include "framework/StDontListen.h"
#include "framework/StPlacard.h"
#include "framework/StandardWindows.h"
#include "framework/StringLists.h"
#include "framework/UDesktop.h"
#include "framework/UReanimator.h"
#include "framework/URegistrar.h"
#include "framework/Window.h"
#include "framework/WindowMenu.h"
