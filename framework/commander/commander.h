#pragma once
// LCommander: a node of the command chain. Commands, keys and status queries start at the
// target and climb towards the root until a commander handles them; the duty states mark
// the path from the target to the root (on duty) and the path to restore later (latent).
#include "foundation/containers/tarray.h"
#include "foundation/messaging/attachment.h"
#include "foundation/os/event_record.h"
#include <cstdint>

class LAction;

using CommandT = int32_t;

// The mark GetCommandStatus gives a command whose menu item shows a check.
inline constexpr uint16_t kCheckMark = 0x12;

enum : uint8_t { kDutyOff = 0, kDutyLatent = 1, kDutyOn = 2 };

class LCommander : public virtual LAttachable {
public:
    // Under the default commander.
    LCommander();
    // Under super (null allowed).
    explicit LCommander(LCommander* super);
    ~LCommander() override;

    virtual void AttachToSuperCommander(LCommander* super);
    virtual bool AllowSubCommanderRemoval(LCommander* sub) { return true; }
    virtual bool MayQuitAll(OSType saveOption);
    virtual void RestoreLatentTarget();
    virtual LCommander* GetLatentSubCommander() const;
    virtual void MarkLatentChain(LCommander* sub);
    virtual bool DispatchCommand(CommandT command, void* parameter);
    virtual bool HandleCommand(CommandT command, void* parameter);
    virtual void QueryCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                    unsigned char* itemText);
    virtual void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                  unsigned char* itemText);
    virtual bool DispatchKey(const ToolboxEventRecord& event);
    virtual bool HandleKey(const ToolboxEventRecord& event);
    virtual void SubmitUndoableAction(LAction* action);
    virtual void AdoptSubCommander(LCommander* sub);
    virtual void ReleaseSubCommander(LCommander* sub);
    virtual bool MayQuitSelf(OSType saveOption) { return true; }
    virtual bool MayBecomeTarget(LCommander* newTarget);
    virtual bool MayResignTarget(LCommander* newTarget);
    // A commander that is also a pane puts the keyboard focus on its native window.
    virtual void FocusNativeWindow() {}
    virtual void OnResignTarget() {}
    virtual void OnGoOnDuty(LCommander* newTarget) {}
    virtual void OnGoOffDuty() {}
    virtual void OnJoinTargetChain() {}

    void GoOnDuty(LCommander* newTarget);
    void GoOffDutyUpTo(LCommander* stop);

    LCommander* GetSuperCommander() const { return mSuperCommander; }
    const TArray<LCommander*>& GetSubCommanders() const { return mSubCommanders; }
    uint8_t GetDutyState() const { return mDuty; }
    bool IsOnDuty() const { return mDuty == kDutyOn; }
    bool IsTarget() const;

    static LCommander* GetTarget();
    static LCommander* GetDefaultCommander();
    static void SetDefaultCommander(LCommander* commander);
    // True when the target is new afterwards.
    static bool ChangeTarget(LCommander* newTarget);
    // A negative command standing for a menu item: -(menu x 65536 + item).
    static bool IsMenuItemCommand(CommandT command, int16_t& menu, int16_t& item);

private:
    static void MoveDutyToTarget(LCommander* newTarget);
    bool IsDescendantOf(const LCommander* ancestor) const;

    LCommander* mSuperCommander = nullptr;
    TArray<LCommander*> mSubCommanders;
    uint8_t mDuty = kDutyOff;
};

// Makes the commander the target without any duty change.
void SetTargetCommander(LCommander* newTarget);

// The process-wide application object (set by LApplication), cleared when it is destroyed.
class LApplication;
extern LApplication* gApplication;
// Called by the application's constructor: the commander part that, when destroyed,
// clears gApplication.
void SetApplicationCommander(LApplication* application, LCommander* asCommander);
// The application as a commander (null before it exists and after it is gone).
LCommander* GetApplicationCommander();
