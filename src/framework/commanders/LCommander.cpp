/*
 * Routes commands, status questions, keys and actions up a tree of commanders, starting at one
 * shared static target. ProcessCommand, ProcessCommandStatus and ProcessKeyPress ask the
 * attachments first, then a virtual handler whose default calls the same function on super_, so
 * the walk up ends where super_ is null. SwitchTarget asks the Allow hooks before it calls
 * ChangeTarget; the destructor calls ChangeTarget without asking. AddSub and RemoveSub keep subs_,
 * super_ and the latent links in step.
 */
#include "framework/commanders/LCommander.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/core/Failure.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/LAction.h"

LCommander* LCommander::sTarget = nullptr;
bool LCommander::sUpdateCommandStatus = false;

namespace {

std::function<void()>& CommandStatusObserver() {
  static std::function<void()> observer;
  return observer;
}

}  // namespace

void LCommander::SetUpdateCommandStatus(bool update) {
  sUpdateCommandStatus = update;
  if (update && CommandStatusObserver()) CommandStatusObserver()();
}

void LCommander::SetCommandStatusObserver(std::function<void()> observer) {
  CommandStatusObserver() = std::move(observer);
}

LCommander::LCommander(LCommander* superCommander) {
  if (superCommander != nullptr) superCommander->AddSub(this);
}

LCommander::~LCommander() {
  // The target may not stay in a branch that is going away. The target is
  // moved before the hooks run, so a failing hook leaves no dangling target.
  if (IsOnDuty()) Guarded([this] { ChangeTarget(super_); });
  while (!subs_.empty()) delete subs_.back();
  // A sub-commander that went may have handed the target back into this
  // branch (a closing window activates the next one): it moves up again.
  if (IsOnDuty()) Guarded([this] { ChangeTarget(super_); });
  // Unlinking comes last because both target moves above read super_, which RemoveSub sets to
  // null. The same call, made by each deleted sub-commander, shrinks subs_ and so ends the loop
  // above.
  if (super_ != nullptr) super_->RemoveSub(this);
}

void LCommander::SetSuperCommander(LCommander* superCommander) {
  if (superCommander == super_) return;
  // Checked before anything is unlinked, so a refusal leaves the tree as it was. A cycle would
  // keep the upward walks from ending: with A above B, putting A below B fails because B's chain
  // reaches A.
  ThrowIfNot(superCommander != this && !IsAbove(superCommander),
             "a commander cannot go below itself");
  if (super_ != nullptr) super_->RemoveSub(this);
  if (superCommander != nullptr) superCommander->AddSub(this);
}

bool LCommander::AllowSubRemoval(LCommander*) {
  return true;
}

bool LCommander::SwitchTarget(LCommander* newTarget) {
  if (newTarget == sTarget) return true;
  // The old target is asked first, and a refusal by either side leaves sTarget and the latent
  // links alone.
  if (sTarget != nullptr && !sTarget->AllowDontBeTarget(newTarget)) return false;
  if (newTarget != nullptr && !newTarget->AllowBeTarget(newTarget)) return false;
  ChangeTarget(newTarget);
  return true;
}

bool LCommander::IsOnDuty() const {
  for (const LCommander* commander = sTarget; commander != nullptr; commander = commander->super_) {
    if (commander == this) return true;
  }
  return false;
}

void LCommander::SetLatentSub(LCommander* sub) {
  // Any commander not below this one is ignored, so latent links lead only downwards and the loop
  // in RestoreTarget ends.
  if (sub == nullptr || IsAbove(sub)) latentSub_ = sub;
}

bool LCommander::RestoreTarget() {
  LCommander* target = this;
  while (target->latentSub_ != nullptr) target = target->latentSub_;
  return SwitchTarget(target);
}

bool LCommander::ProcessCommand(CommandT command, void* ioParam) {
  // False from the attachments means that one of them dealt with the command, so it counts as
  // handled and goes no further up.
  if (!ExecuteAttachments(command, ioParam)) return true;
  return ObeyCommand(command, ioParam);
}

bool LCommander::ObeyCommand(CommandT command, void* ioParam) {
  return super_ != nullptr && super_->ProcessCommand(command, ioParam);
}

void LCommander::ProcessCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                      std::uint16_t& mark, std::string& name) {
  // The struct points at the caller's variables, so an attachment answers by writing through it.
  SCommandStatus status{command, &enabled, &usesMark, &mark, &name};
  if (ExecuteAttachments(msg_CommandStatus, &status)) {
    FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}

void LCommander::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                   std::uint16_t& mark, std::string& name) {
  if (super_ != nullptr) {
    super_->ProcessCommandStatus(command, enabled, usesMark, mark, name);
  } else {
    // Only enabled is set here; the mark and the name keep what the caller passed in.
    enabled = false;
  }
}

CommandT LCommander::SyntheticCommandForMenuItem(ResIDT menuId, int item) {
  // The item must fit in 16 bits or it would spill into the menu ID. Menu 129, item 3 gives -(129
  // * 65536 + 3) = -8454147.
  ThrowIfNot(menuId > 0 && item >= 0 && item <= 0xFFFF, "menu item out of range");
  return -(CommandT(menuId) * 0x10000 + item);
}

bool LCommander::IsSyntheticCommand(CommandT command, ResIDT& menuId, int& item) {
  if (command >= 0) return false;
  // Negating in 64 bits keeps the lowest 32-bit value from overflowing. -8454147 unpacks to menu
  // 129, item 3; -1 to -65535 give menu 0, so they are not synthetic and leave the outputs
  // untouched.
  const std::int64_t packed = -std::int64_t(command);
  const std::int64_t menu = packed >> 16;
  if (menu == 0 || menu > 0x7FFF) return false;
  menuId = ResIDT(menu);
  item = int(packed & 0xFFFF);
  return true;
}

bool LCommander::ProcessKeyPress(const EventRecord& event) {
  // Attachments take a non-const pointer, so they get a copy; HandleKeyPress sees the event
  // unchanged.
  EventRecord copy = event;
  if (!ExecuteAttachments(msg_KeyPress, &copy)) return true;
  return HandleKeyPress(event);
}

bool LCommander::HandleKeyPress(const EventRecord& event) {
  return super_ != nullptr && super_->ProcessKeyPress(event);
}

void LCommander::PostAction(std::unique_ptr<LAction> action) {
  SetUpdateCommandStatus(true);
  // The attachments get the address of the pointer, so one of them can move the action out before
  // it stops the walk.
  if (!ExecuteAttachments(msg_PostAction, &action)) return;
  if (super_ != nullptr) {
    super_->PostAction(std::move(action));
  } else {
    DoAndDiscard(std::move(action));
  }
}

void LCommander::PostAnAction(std::unique_ptr<LAction> action) {
  if (sTarget != nullptr) {
    sTarget->PostAction(std::move(action));
  } else {
    DoAndDiscard(std::move(action));
  }
}

bool LCommander::AttemptQuit(long saveOption) {
  // A sub-commander that agrees may close and delete itself meanwhile.
  const std::vector<LCommander*> subs = subs_;
  for (auto sub = subs.rbegin(); sub != subs.rend(); ++sub) {
    // The copied pointer is only compared with the live list, and followed once it is found there.
    const bool stillHere = std::find(subs_.begin(), subs_.end(), *sub) != subs_.end();
    if (stillHere && !(*sub)->AttemptQuit(saveOption)) return false;
  }
  return AttemptQuitSelf(saveOption);
}

bool LCommander::AttemptQuitSelf(long) {
  return true;
}

bool LCommander::AllowBeTarget(LCommander*) {
  return true;
}

bool LCommander::AllowDontBeTarget(LCommander*) {
  return true;
}

void LCommander::BeTarget() {}

void LCommander::DontBeTarget() {}

void LCommander::ChangeTarget(LCommander* newTarget) {
  LCommander* oldTarget = sTarget;
  // Set before the hooks and the observer run, so that they already see the new target. The loop
  // then records the path: for a field in a pane in a window, the pane remembers the field and the
  // window the pane. A null target leaves the old path in place for RestoreTarget.
  sTarget = newTarget;
  for (LCommander* commander = newTarget; commander != nullptr && commander->super_ != nullptr;
       commander = commander->super_) {
    commander->super_->latentSub_ = commander;
  }
  SetUpdateCommandStatus(true);
  // The new target hears of it even when the old one failed to let go.
  std::exception_ptr failure;
  if (oldTarget != nullptr) {
    try {
      oldTarget->DontBeTarget();
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (newTarget != nullptr) newTarget->BeTarget();
  if (failure) std::rethrow_exception(failure);
}

void LCommander::DoAndDiscard(std::unique_ptr<LAction> action) {
  if (action != nullptr) action->DoAndFinalize();
}

void LCommander::AddSub(LCommander* sub) {
  // Expects a commander without a super commander. Appending keeps subs_ in order of age, on which
  // AttemptQuit relies to ask the newest first.
  subs_.push_back(sub);
  sub->super_ = this;
}

void LCommander::RemoveSub(LCommander* sub) {
  subs_.erase(std::remove(subs_.begin(), subs_.end(), sub), subs_.end());
  // Clearing this link first does not disturb the search below, since IsAbove climbs from the
  // latent commander up to sub. The search goes on to the top because SetLatentSub can store a
  // commander several levels down.
  sub->super_ = nullptr;
  // A latent sub-commander in the branch that left points nowhere now.
  for (LCommander* commander = this; commander != nullptr; commander = commander->super_) {
    if (commander->latentSub_ != nullptr &&
        (commander->latentSub_ == sub || sub->IsAbove(commander->latentSub_))) {
      commander->latentSub_ = nullptr;
    }
  }
}

bool LCommander::IsAbove(const LCommander* other) const {
  if (other == nullptr) return false;
  // Starts at the parent, so a commander is not above itself; SetSuperCommander tests that case
  // separately.
  for (const LCommander* commander = other->super_; commander != nullptr;
       commander = commander->super_) {
    if (commander == this) return true;
  }
  return false;
}
