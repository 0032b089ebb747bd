#pragma once
// LTabGroup: a commander without a pane that moves the target among its subcommanders with
// Tab (forward) and Shift+Tab (backward), wrapping around. Each candidate decides for itself
// whether it takes the target when the group asks it with command 201.
#include "framework/commander/commander.h"
#include "framework/framework_commands.h"
#include "framework/layout/layout_object.h"

class LStream;

class LTabGroup : public LCommander, public LayoutObject {
public:
    // Under the default commander; the stream is not read.
    explicit LTabGroup(LStream* stream);
    explicit LTabGroup(LCommander* super);

    // Its supercommander deletes it.
    const LayoutObject* LayoutOwner() const override;

    bool HandleKey(const ToolboxEventRecord& event) override;
    // Made the target itself, the group passes the target on at once.
    void FocusNativeWindow() override;

    // ---- own virtual operations ----
    virtual void RotateTarget(bool backward);
    // One step of the walk: the subtree in post-order, the group at both ends of the cycle.
    // index is node's 1-based position among its supercommander's subcommanders.
    virtual void NextCommander(LCommander*& node, uint32_t& index);
    virtual void PrevCommander(LCommander*& node, uint32_t& index);

private:
    void JoinLatentChain();
};
