#pragma once
// A small commander chain and scriptable actions for the undo tests.
#include "foundation/core/exceptions.h"
#include "foundation/core/lstring.h"
#include "foundation/messaging/action.h"
#include "foundation/messaging/attachment.h"
#include "foundation/messaging/command_status.h"
#include "foundation/os/event_record.h"
#include <string>
#include <vector>

namespace undo_test {

using Log = std::vector<std::string>;

// Two string lists that exist side by side in the program's resources: redo texts from
// the first, undo texts from the second.
constexpr int16_t kRedoList = 10128;
constexpr int16_t kUndoList = 10129;

class TestAction : public LAction {
public:
    TestAction(std::string name, Log& log, int16_t index = 1, bool done = false)
        : LAction(kRedoList, index, done), mName(std::move(name)), mLog(log) {}
    ~TestAction() override { mLog.push_back("~" + mName); }
    void Settle() override {
        mLog.push_back("settle:" + mName);
        if (failSettle) ThrowLException(-2);
    }
    bool AcceptsPosting() const override { return acceptsPosting; }

    bool acceptsPosting = true;
    bool failRedo = false;
    bool failUndo = false;
    bool failSettle = false;

protected:
    void PerformRedo() override {
        mLog.push_back("redo:" + mName);
        if (failRedo) ThrowLException(-39);
    }
    void PerformUndo() override {
        mLog.push_back("undo:" + mName);
        if (failUndo) ThrowLException(-40);
    }

private:
    std::string mName;
    Log& mLog;
};

// A commander as the framework builds it: attachments first, its own handling after.
class TestCommander : public LAttachable {
public:
    explicit TestCommander(TestCommander* super = nullptr) : mSuper(super) {}

    bool DispatchCommand(int32_t command, void* parameter = nullptr) {
        if (!RunAttachments(command, parameter)) return true;
        ++ownCommands;
        return false;
    }

    struct Status {
        bool enabled = false;
        bool usesMark = false;
        uint16_t mark = 0;
        unsigned char name[256] = {0};
        std::string Text() const { return std::string(reinterpret_cast<const char*>(name + 1), name[0]); }
    };

    Status QueryCommandStatus(int32_t command) {
        Status status;
        SCommandStatus record{&status.enabled, &status.usesMark, &status.mark, status.name, command};
        if (RunAttachments(msg_CommandStatus, &record)) {
            status.enabled = true;
            LStr255 own("own");
            CopyPStringMax(own.PStringPtr(), status.name, 256);
        }
        return status;
    }

    void SubmitUndoableAction(LAction* action) {
        FlagCommandStatusRefresh(true);
        if (!RunAttachments(msg_PostAction, action)) return;
        if (mSuper != nullptr) return mSuper->SubmitUndoableAction(action);
        // The topmost commander performs an uncaught action once and discards it.
        action->DoRedo();
        action->Settle();
        delete action;
    }

    int ownCommands = 0;

private:
    TestCommander* mSuper;
};

inline std::string ListItem(int16_t list, int16_t index) {
    LStr255 text(list, index);
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

}  // namespace undo_test
