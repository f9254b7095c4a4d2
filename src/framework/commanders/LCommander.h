// A commander takes part in the chain along which menu commands, command
// status and key presses travel. Commanders form a tree (each has one super
// commander and owns its sub-commanders); one commander at a time is the
// target, where commands and keys start, and every commander between the target
// and the top of its tree is on duty. Whatever a commander does not handle it
// passes to its super commander; the application is the top.
//
// Sub-commanders are heap objects: a commander deletes the sub-commanders it
// still has when it is deleted, and a deleted commander leaves its super
// commander's list (and the target, which moves to its super commander).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/commanders/Commands.h"
#include "framework/commanders/LAttachable.h"

class LAction;
struct EventRecord;

// The question "enabled, marked, named?" about one command, as attachments
// receive it with msg_CommandStatus.
struct SCommandStatus {
  CommandT command;
  bool* enabled;
  bool* usesMark;
  std::uint16_t* mark;
  std::string* name;
};

class LCommander : public virtual LAttachable {
 public:
  explicit LCommander(LCommander* superCommander = nullptr);
  ~LCommander() override;

  // The tree of commanders.
  LCommander* GetSuperCommander() const { return super_; }
  // Moves this commander (with its sub-commanders) under another one.
  virtual void SetSuperCommander(LCommander* superCommander);
  const std::vector<LCommander*>& GetSubCommanders() const { return subs_; }
  // Asked before a sub-commander (a window) is closed; false keeps it.
  virtual bool AllowSubRemoval(LCommander* sub);

  // The target and the commanders on duty.
  static LCommander* GetTarget() { return sTarget; }
  // Makes the commander (null: none) the target unless the old target or the
  // new one refuses; answers whether the target is now the one asked for.
  static bool SwitchTarget(LCommander* newTarget);
  bool IsTarget() const { return sTarget == this; }
  // True when the target is this commander or lies below it.
  bool IsOnDuty() const;
  // The sub-commander (or deeper descendant) that becomes the target when
  // this commander's branch is given the target again (a window's focused
  // pane); every switch records the chain that led to the new target.
  void SetLatentSub(LCommander* sub);
  LCommander* GetLatentSub() const { return latentSub_; }
  // Makes the deepest latent sub-commander below this one the target (this one
  // itself when it has none).
  bool RestoreTarget();

  // Commands. ProcessCommand offers the command to the attachments, then to
  // ObeyCommand; both answer whether the command was handled. The default
  // ObeyCommand passes the command to the super commander.
  virtual bool ProcessCommand(CommandT command, void* ioParam = nullptr);
  virtual bool ObeyCommand(CommandT command, void* ioParam);
  // Command status: enabled, whether the item shows a mark and which (0: none),
  // and a new item text (empty: keep the text). The default asks the super
  // commander; at the top of the chain a command nobody claims is disabled.
  void ProcessCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                            std::string& name);
  virtual void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                 std::uint16_t& mark, std::string& name);

  // A choice in a menu whose item carries no command number travels as
  // -(menu ID x 65536 + item).
  static CommandT SyntheticCommandForMenuItem(ResIDT menuId, int item);
  static bool IsSyntheticCommand(CommandT command, ResIDT& menuId, int& item);

  // Keys. ProcessKeyPress offers the key to the attachments, then to
  // HandleKeyPress, whose default passes it to the super commander; both
  // answer whether the key was handled.
  virtual bool ProcessKeyPress(const EventRecord& event);
  virtual bool HandleKeyPress(const EventRecord& event);

  // Undoable actions. The action is offered to the attachments (the undo
  // stack takes it there) and otherwise passed up; at the top of the chain it
  // is done, finalized and discarded at once. A failure of the action goes to
  // the poster; the action is discarded.
  virtual void PostAction(std::unique_ptr<LAction> action);
  // Posts through the current target, or does the action when there is none.
  static void PostAnAction(std::unique_ptr<LAction> action);

  // Quitting: every sub-commander, newest first, then this one, must agree.
  virtual bool AttemptQuit(long saveOption);
  virtual bool AttemptQuitSelf(long saveOption);

  // Set when something changed that menus show; the application then asks for
  // the command status of every menu item again. Marking calls the observer
  // (the application's idle timer, which then makes a pass soon).
  static void SetUpdateCommandStatus(bool update);
  static bool GetUpdateCommandStatus() { return sUpdateCommandStatus; }
  static void SetCommandStatusObserver(std::function<void()> observer);

 protected:
  // Hooks around a change of target; the Allow hooks may refuse it.
  virtual bool AllowBeTarget(LCommander* newTarget);
  virtual bool AllowDontBeTarget(LCommander* newTarget);
  virtual void BeTarget();
  virtual void DontBeTarget();

 private:
  static void ChangeTarget(LCommander* newTarget);
  static void DoAndDiscard(std::unique_ptr<LAction> action);
  void AddSub(LCommander* sub);
  void RemoveSub(LCommander* sub);
  bool IsAbove(const LCommander* other) const;

  static LCommander* sTarget;
  static bool sUpdateCommandStatus;

  LCommander* super_ = nullptr;
  std::vector<LCommander*> subs_;
  LCommander* latentSub_ = nullptr;
};
