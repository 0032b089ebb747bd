/*
 * Keeps a tree of commanders together with one process-wide target, and routes commands, status
 * queries, keys and actions from a commander up through its supercommanders. At each level the
 * attachments are asked first and can stop the message before the commander's own handler runs;
 * the default handlers pass it on to the supercommander's dispatching method. Changing the target
 * first asks the old and new target for consent, then moves the duty states along the two paths
 * and finally publishes the new target. A commander owns its subcommanders and deletes them in its
 * destructor.
 */
#include "framework/commander/commander.h"
#include "foundation/messaging/action.h"
#include "foundation/messaging/command_status.h"
#include <memory>

LApplication* gApplication = nullptr;

namespace {
// May be null. Duty states are kept apart from it, so code that assigns it must bring them into
// line itself.
LCommander* gTarget = nullptr;
LCommander* gDefaultCommander = nullptr;
LCommander* gApplicationCommander = nullptr;
}  // namespace

LCommander::LCommander() : LCommander(gDefaultCommander) {}

// The new commander becomes the default, so commanders built one after another without an explicit
// supercommander nest in each other until SetDefaultCommander chooses another parent.
LCommander::LCommander(LCommander* super) {
    AttachToSuperCommander(super);
    gDefaultCommander = this;
}

LCommander::~LCommander() {
    if (mDuty == kDutyOn && gTarget != nullptr) {
        // The target moves up to this commander's supercommander before anything is deleted.
        gTarget->OnResignTarget();
        // Tested again because the resign hook may have cleared the target.
        if (gTarget != nullptr) gTarget->GoOffDutyUpTo(mSuperCommander);
        LCommander* super = mSuperCommander;
        // While the target moves up, this commander is out of its supercommander's list, so a
        // focus hook that looks through the subcommanders, as a tab group's does, cannot choose
        // the one being destroyed.
        AttachToSuperCommander(nullptr);
        SetTargetCommander(super);
        AttachToSuperCommander(super);
    }
    LCommander* sub = nullptr;
    while (mSubCommanders.RemoveLast(sub)) {
        // Cut the link first: the sub is already out of the list, and its destructor must not call
        // back into this half-destroyed commander.
        sub->mSuperCommander = nullptr;
        delete sub;
    }
    AttachToSuperCommander(nullptr);
    if (gTarget == this) {
        SetTargetCommander(mSuperCommander);
        if (gTarget == this) gTarget = mSuperCommander;
    }
    if (gDefaultCommander == this) gDefaultCommander = nullptr;
    if (gApplicationCommander == this) {
        gApplicationCommander = nullptr;
        gApplication = nullptr;
    }
}

// Leaves the old list before joining the new one, so a commander is in at most one list. A null
// super makes it a root that nobody here deletes.
void LCommander::AttachToSuperCommander(LCommander* super) {
    if (mSuperCommander != nullptr) mSuperCommander->ReleaseSubCommander(this);
    mSuperCommander = super;
    if (super != nullptr) super->AdoptSubCommander(this);
}

// Asks the subcommanders depth first and this commander last. The first refusal ends the walk, so
// later ones are not asked.
bool LCommander::MayQuitAll(OSType saveOption) {
    TArrayIterator<LCommander*> walk(mSubCommanders);
    LCommander* sub = nullptr;
    while (walk.Advance(sub))
        if (!sub->MayQuitAll(saveOption)) return false;
    return MayQuitSelf(saveOption);
}

// Follows the latent marks down to the deepest commander. Without a latent subcommander, this
// commander itself is proposed as target.
void LCommander::RestoreLatentTarget() {
    LCommander* last = this;
    while (LCommander* next = last->GetLatentSubCommander()) last = next;
    ChangeTarget(last);
}

LCommander* LCommander::GetLatentSubCommander() const {
    TArrayIterator<LCommander*> walk(const_cast<TArray<LCommander*>&>(mSubCommanders));
    LCommander* sub = nullptr;
    while (walk.Advance(sub))
        if (sub->mDuty == kDutyLatent) return sub;
    return nullptr;
}

bool LCommander::IsDescendantOf(const LCommander* ancestor) const {
    for (const LCommander* c = mSuperCommander; c != nullptr; c = c->mSuperCommander)
        if (c == ancestor) return true;
    return false;
}

// Prepares the path that RestoreLatentTarget will follow. With A over B over C,
// A.MarkLatentChain(C) makes C and B latent and leaves A's own state alone. A null sub, or one not
// below this commander, just clears the present latent mark. An on-duty commander ignores the
// call, since its path is already live.
void LCommander::MarkLatentChain(LCommander* sub) {
    if (mDuty == kDutyOn) return;
    LCommander* start = (sub != nullptr && sub->IsDescendantOf(this)) ? sub : this;
    for (LCommander* c = start; c != nullptr; c = c->mSuperCommander) {
        // The old mark has to go first: GetLatentSubCommander returns the first latent sub it
        // meets, so a leftover sibling could win over the new path.
        if (LCommander* latent = c->GetLatentSubCommander()) latent->mDuty = kDutyOff;
        if (c == this) break;
    }
    for (LCommander* c = start; c != nullptr && c != this; c = c->mSuperCommander) c->mDuty = kDutyLatent;
}

bool LCommander::DispatchCommand(CommandT command, void* parameter) {
    // An attachment that stops the command counts as having handled it, hence true.
    if (!RunAttachments(command, parameter)) return true;
    return HandleCommand(command, parameter);
}

bool LCommander::HandleCommand(CommandT command, void* parameter) {
    return mSuperCommander != nullptr ? mSuperCommander->DispatchCommand(command, parameter) : false;
}

void LCommander::QueryCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                    unsigned char* itemText) {
    // The record points at the caller's own variables, so what an attachment writes is the answer
    // when it stops the query.
    SCommandStatus status{&enabled, &usesMark, &mark, itemText, command};
    if (RunAttachments(msg_CommandStatus, &status)) GetCommandStatus(command, enabled, usesMark, mark, itemText);
}

void LCommander::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                  unsigned char* itemText) {
    if (mSuperCommander != nullptr) {
        mSuperCommander->QueryCommandStatus(command, enabled, usesMark, mark, itemText);
        return;
    }
    // Nobody up to the root knew the command, so it is disabled. The mark and the item text stay
    // as the caller set them.
    enabled = false;
    usesMark = false;
}

bool LCommander::DispatchKey(const ToolboxEventRecord& event) {
    ToolboxEventRecord copy = event;   // attachments get a record they may read, not ours
    if (!RunAttachments(msg_KeyPress, &copy)) return true;
    return HandleKey(event);
}

bool LCommander::HandleKey(const ToolboxEventRecord& event) {
    return mSuperCommander != nullptr ? mSuperCommander->DispatchKey(event) : false;
}

void LCommander::SubmitUndoableAction(LAction* action) {
    FlagCommandStatusRefresh(true);
    if (!RunAttachments(msg_PostAction, action)) return;
    if (mSuperCommander != nullptr) {
        mSuperCommander->SubmitUndoableAction(action);
        return;
    }
    if (action != nullptr) {
        // At the root the action is owned here: it is carried out, settled and deleted on leaving
        // the block. Callers must not use the pointer after submitting it.
        std::unique_ptr<LAction> owned(action);
        owned->DoRedo();
        owned->Settle();
    }
}

void LCommander::AdoptSubCommander(LCommander* sub) { mSubCommanders.AddItem(sub); }
void LCommander::ReleaseSubCommander(LCommander* sub) { mSubCommanders.Remove(sub); }

bool LCommander::MayBecomeTarget(LCommander* newTarget) {
    return mSuperCommander != nullptr ? mSuperCommander->MayBecomeTarget(newTarget) : true;
}

bool LCommander::MayResignTarget(LCommander* newTarget) {
    return mSuperCommander != nullptr ? mSuperCommander->MayResignTarget(newTarget) : true;
}

void LCommander::GoOnDuty(LCommander* newTarget) {
    if (mDuty == kDutyOn) return;
    // The supercommanders go first, up to the nearest one already on duty, so the hooks run from
    // the top down. Each clears its subcommanders before the next lower one sets itself on duty;
    // the other order would wipe the new state.
    if (mSuperCommander != nullptr) mSuperCommander->GoOnDuty(newTarget);
    TArrayIterator<LCommander*> walk(mSubCommanders);
    LCommander* sub = nullptr;
    while (walk.Advance(sub)) sub->mDuty = kDutyOff;
    mDuty = kDutyOn;
    OnGoOnDuty(newTarget);
}

// Leaves a latent trail for a later restore. With root over window over pane and stop at root,
// pane ends latent and window off, so restoring from window finds pane again. A null stop takes
// the whole chain off duty, the root included.
void LCommander::GoOffDutyUpTo(LCommander* stop) {
    for (LCommander* c = this; c != nullptr; c = c->mSuperCommander) {
        c->mDuty = kDutyLatent;
        c->OnGoOffDuty();
        if (c->mSuperCommander == stop) {
            // The supercommander stays on duty or there is none, so the topmost one left is marked
            // off rather than latent.
            c->mDuty = kDutyOff;
            return;
        }
    }
}

bool LCommander::IsTarget() const { return gTarget == this; }
LCommander* LCommander::GetTarget() { return gTarget; }
LCommander* LCommander::GetDefaultCommander() { return gDefaultCommander; }
void LCommander::SetDefaultCommander(LCommander* commander) { gDefaultCommander = commander; }

// The old target is asked before the new one, and a refusal from either leaves everything as it
// was. Null as the new target needs just the old one's consent.
bool LCommander::ChangeTarget(LCommander* newTarget) {
    if (newTarget == gTarget) return true;
    bool ok = true;
    if (gTarget != nullptr) ok = gTarget->MayResignTarget(newTarget);
    if (ok && newTarget != nullptr) ok = newTarget->MayBecomeTarget(newTarget);
    if (ok) MoveDutyToTarget(newTarget);
    return ok;
}

void LCommander::MoveDutyToTarget(LCommander* newTarget) {
    if (newTarget == gTarget) return;
    if (newTarget == nullptr) {
        LCommander* old = gTarget;
        old->OnResignTarget();
        old->GoOffDutyUpTo(nullptr);
        SetTargetCommander(nullptr);
        return;
    }
    if (gTarget == nullptr) {
        newTarget->GoOnDuty(newTarget);
        SetTargetCommander(newTarget);
        return;
    }
    // The nearest commander at or above the new target that is already on duty: the point where
    // the old and new paths meet. It stays null when the two are in separate trees.
    LCommander* common = newTarget;
    while (common != nullptr && common->mDuty != kDutyOn) common = common->mSuperCommander;
    // The resign hook may move the target itself.
    LCommander* old = nullptr;
    do {
        old = gTarget;
        old->OnResignTarget();
    } while (gTarget != nullptr && gTarget != newTarget && gTarget != old);
    if (gTarget == nullptr) {
        newTarget->GoOnDuty(newTarget);
        SetTargetCommander(newTarget);
    } else if (gTarget == newTarget) {
        // The hook has already made the wanted commander the target, so its duty is in place.
        return;
    } else if (common == gTarget) {
        // The new target lies below the present one, so nothing goes off duty.
        newTarget->GoOnDuty(newTarget);
        SetTargetCommander(newTarget);
    } else if (common == newTarget) {
        // The new target lies above the present one and is on duty already; the part below it goes
        // off.
        gTarget->GoOffDutyUpTo(newTarget);
        SetTargetCommander(newTarget);
    } else {
        // The paths branch at common: the old branch goes off before the new one comes on, and
        // common itself does not change.
        gTarget->GoOffDutyUpTo(common);
        newTarget->GoOnDuty(newTarget);
        SetTargetCommander(newTarget);
    }
}

void SetApplicationCommander(LApplication* application, LCommander* asCommander) {
    gApplication = application;
    gApplicationCommander = asCommander;
}

LCommander* GetApplicationCommander() { return gApplicationCommander; }

void SetTargetCommander(LCommander* newTarget) {
    // Set before the hooks run, so that they see the new target when they ask for it.
    gTarget = newTarget;
    if (newTarget == nullptr) return;
    FlagCommandStatusRefresh(true);
    newTarget->FocusNativeWindow();
    for (LCommander* c = newTarget; c != nullptr; c = c->GetSuperCommander()) c->OnJoinTargetChain();
}

bool LCommander::IsMenuItemCommand(CommandT command, int16_t& menu, int16_t& item) {
    if (command >= 0) return false;
    // -command fits in 32 bits unsigned even for the most negative command.
    const uint32_t positive = 0u - uint32_t(command);
    // The high half is the menu and the low half the item: -131075 gives 0x20003, menu 2 and item
    // 3. A command such as -5 has menu 0 and is rejected, as is a high half of 0x8000 or more,
    // which turns negative as int16_t.
    menu = int16_t(uint16_t(positive >> 16));
    if (menu <= 0) return false;
    item = int16_t(uint16_t(positive & 0xFFFFu));
    return true;
}
