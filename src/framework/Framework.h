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
//   LHintAttachment, a pane's hint once the pointer rests on it, and the
//   LHintMouseTracker application's watcher of the mouse that drives hints
//   LTableView,    tables of cells, outlines whose rows open and close, lists
//   LTextHierTable, of texts, and values edited in place by a click
//   LTextColumn,
//   LInPlaceHostView
//   TextEngine,    the styled-text engine over QTextDocument (UTF-16 offsets,
//   WText,         style runs, rulers, objects, undo), the object panes use it
//   StFeatureFlag  through, and a block with one of its features set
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

#include "framework/windows/CPlacard.h"
#include "framework/commanders/Commands.h"
#include "framework/windows/DialogsQt.h"
#include "framework/panes/DocumentView.h"
#include "framework/panes/EPane.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/LAction.h"
#include "framework/commanders/LApplication.h"
#include "framework/commanders/LAttachable.h"
#include "framework/commanders/LAttachment.h"
#include "framework/controls/LBevelButton.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/controls/LCheckBox.h"
#include "framework/commanders/LCommander.h"
#include "framework/controls/LControl.h"
#include "framework/controls/LControlPane.h"
#include "framework/windows/LDialogBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LGAColorSwatchControl.h"
#include "framework/panes/LHintAttachment.h"
#include "framework/panes/LHintMouseTracker.h"
#include "framework/commanders/LListener.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/LMenuController.h"
#include "framework/panes/LMultiPanelView.h"
#include "framework/panes/LPane.h"
#include "framework/commanders/LPeriodical.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LProgressBar.h"
#include "framework/controls/LPushButton.h"
#include "framework/panes/LScrollerView.h"
#include "framework/controls/LSlider.h"
#include "framework/controls/LStaticText.h"
#include "framework/controls/LTabsControl.h"
#include "framework/commanders/LUndoer.h"
#include "framework/panes/LView.h"
#include "framework/windows/LWindow.h"
#include "framework/menus/MenuResource.h"
#include "framework/panes/Offscreen.h"
#include "framework/windows/PDialog.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/PaneResources.h"
#include "framework/panes/PaneTypes.h"
#include "framework/panes/SMouseDownEvent.h"
#include "framework/windows/StDesktopDeactivator.h"
#include "framework/windows/StDialogHandler.h"
#include "framework/tables/LInPlaceHostView.h"
#include "framework/tables/LTableView.h"
#include "framework/tables/LTextColumn.h"
#include "framework/tables/LTextHierTable.h"
#include "framework/text/TextEngine.h"
#include "framework/text/WText.h"
#include "framework/commanders/StDontBroadcast.h"
#include "framework/commanders/StDontListen.h"
#include "framework/windows/StPlacard.h"
#include "framework/windows/StandardWindows.h"
#include "framework/commanders/StringLists.h"
#include "framework/windows/UDesktop.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowMenu.h"
