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
#pragma once

#include "framework/Commands.h"
#include "framework/DialogsQt.h"
#include "framework/EntryPoint.h"
#include "framework/EventRecord.h"
#include "framework/LAction.h"
#include "framework/LApplication.h"
#include "framework/LAttachable.h"
#include "framework/LAttachment.h"
#include "framework/LBroadcaster.h"
#include "framework/LCommander.h"
#include "framework/LListener.h"
#include "framework/LMenu.h"
#include "framework/LMenuBar.h"
#include "framework/LPeriodical.h"
#include "framework/LUndoer.h"
#include "framework/MenuResource.h"
#include "framework/StDontBroadcast.h"
#include "framework/StDontListen.h"
#include "framework/StringLists.h"
