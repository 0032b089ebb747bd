/*
 * Moves the target through the commanders below a group when Tab or Shift+Tab climbs up to it
 * unhandled. Rotation starts at the present target if that lies below the group, else at the
 * group, and steps through the subtree until a candidate accepts the select command or the walk is
 * back at its start. The step methods carry a node and its 1-based position together, and both
 * must stay in agreement between steps. On construction the group also joins its supercommander's
 * latent path, so that restoring a target leads into it.
 */
#include "framework/commander/tab_group.h"
#include "framework/controls/key_filters.h"

namespace {

constexpr uint16_t kTabBlockingModifiers = 0x0100 | 0x0800 | 0x1000;   // Alt, Ctrl
constexpr uint16_t kShiftModifier = 0x0200;

// Null stands for no such position; the walk uses that as its end test.
LCommander* SubAt(const LCommander* node, uint32_t index) {
    LCommander* sub = nullptr;
    node->GetSubCommanders().FetchItemAt(index, sub);
    return sub;
}

uint32_t PositionOf(const LCommander* node) {
    const LCommander* super = node->GetSuperCommander();
    // A root has no siblings and counts as the first.
    if (super == nullptr) return 1;
    return super->GetSubCommanders().FetchIndexOf(const_cast<LCommander*>(node));
}

// Down the first subcommanders to the deepest one.
void DescendFirst(LCommander*& node, uint32_t& index) {
    while (LCommander* first = SubAt(node, 1)) {
        node = first;
        index = 1;
    }
}

// Marks every commander outside the framework's layout graph that owns a tab group.
const LayoutObject& CommanderOwnerMark() {
    static const LayoutObject mark;
    return mark;
}

}  // namespace

LTabGroup::LTabGroup(LStream*) { JoinLatentChain(); }

LTabGroup::LTabGroup(LCommander* super) : LCommander(super) { JoinLatentChain(); }

void LTabGroup::JoinLatentChain() {
    // Restoring the supercommander's latent target then leads into the group.
    if (LCommander* super = GetSuperCommander()) super->MarkLatentChain(this);
}

const LayoutObject* LTabGroup::LayoutOwner() const {
    LCommander* super = GetSuperCommander();
    if (super == nullptr) return nullptr;
    if (auto* object = dynamic_cast<const LayoutObject*>(super)) return object;
    return &CommanderOwnerMark();
}

bool LTabGroup::HandleKey(const ToolboxEventRecord& event) {
    if ((event.message & 0xFFu) == char_Tab && (event.modifiers & kTabBlockingModifiers) == 0) {
        // Tab is consumed even when no candidate accepts, so it does not climb further.
        RotateTarget((event.modifiers & kShiftModifier) != 0);
        return true;
    }
    return LCommander::HandleKey(event);
}

// With the group itself as target, the rotation begins at the group and offers the target to the
// deepest first subcommander.
void LTabGroup::FocusNativeWindow() { RotateTarget(false); }

// For a group holding A (with a1 and a2) and then B, the steps are a1, a2, A, B and back to the
// group.
void LTabGroup::NextCommander(LCommander*& node, uint32_t& index) {
    if (node == this) {
        index = 1;
        DescendFirst(node, index);
        return;
    }
    LCommander* super = node->GetSuperCommander();
    if (LCommander* sibling = SubAt(super, index + 1)) {
        node = sibling;
        index = index + 1;
        DescendFirst(node, index);
        return;
    }
    node = super;
    index = node == this ? 1 : PositionOf(node);
}

// The exact reverse: from the group to B, A, a2, a1 and back to the group. A node's last
// subcommander comes first, then its previous sibling, then the previous sibling of the nearest
// ancestor that has one.
void LTabGroup::PrevCommander(LCommander*& node, uint32_t& index) {
    if (const uint32_t count = node->GetSubCommanders().GetCount(); count > 0) {
        node = SubAt(node, count);
        index = count;
        return;
    }
    if (node == this) {
        index = 1;
        return;
    }
    if (index > 1) {
        node = SubAt(node->GetSuperCommander(), index - 1);
        index = index - 1;
        return;
    }
    node = node->GetSuperCommander();
    index = 1;
    while (node != this) {
        const uint32_t position = PositionOf(node);
        if (position > 1) {
            node = SubAt(node->GetSuperCommander(), position - 1);
            index = position - 1;
            return;
        }
        node = node->GetSuperCommander();
    }
}

void LTabGroup::RotateTarget(bool backward) {
    LCommander* start = this;
    uint32_t index = 1;
    if (LCommander* target = GetTarget(); target != nullptr && target != this) {
        // A target elsewhere in the tree is no valid start: the walk would never pass it again and
        // so could not end there.
        for (LCommander* c = target->GetSuperCommander(); c != nullptr; c = c->GetSuperCommander()) {
            if (c != this) continue;
            start = target;
            index = PositionOf(target);
            break;
        }
    }
    LCommander* node = start;
    bool found = false;
    do {
        if (backward)
            PrevCommander(node, index);
        else
            NextCommander(node, index);
        // The group is never a candidate itself. The parameter points at the direction. A present
        // target is asked last, when the walk has come round to it.
        if (node != this) found = node->DispatchCommand(cmd_TabSelect, &backward);
    } while (!found && node != start);
    if (found) ChangeTarget(node);
}
