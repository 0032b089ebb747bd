// Keys that a field of the time bar does not take stay with the field: passed up the chain they
// were the sky's single-key commands ("b" typed into the time step hid the horizon).
#include "tests/app/win32/time_controls_run.h"

#include "foundation/messaging/attachment.h"
#include "toolbox/win32/system_events.h"

namespace {

int gBeeps = 0;
void CountBeep() { ++gBeeps; }

// Stands above a field: counts the keys the field passes up and keeps them from going on.
class KeyProbe : public LAttachment {
public:
    KeyProbe() : LAttachment(msg_KeyPress, false) {}
    void Perform(int32_t, void* parameter) override {
        keys.push_back(char(static_cast<ToolboxEventRecord*>(parameter)->message & 0xFF));
    }
    std::string keys;
};

class RefusedFieldKeysRun : public TimeControlsRun {
protected:
    void SetUp() override {
        TimeControlsRun::SetUp();
        if (HasFatalFailure()) return;
        gBeeps = 0;
        SetBeepSink(&CountBeep);
    }
    void TearDown() override {
        SetBeepSink(nullptr);
        TimeControlsRun::TearDown();
    }
    // Every field of the time bar that takes typing: the date and time parts, the step's count.
    std::vector<TField*> TimeBarFields() {
        std::vector<TField*> fields(editor->GetFields().begin(), editor->GetFields().end());
        fields.push_back(dynamic_cast<TField*>(stepControl->FindPaneWithId(kMultiplierFieldID)));
        return fields;
    }
    // What the field passed up of `text` typed into it as the window hands keys to its target.
    std::string PassedUp(TField& field, const char* text) {
        KeyProbe probe;
        LCommander* super = field.GetSuperCommander();
        EXPECT_NE(super, nullptr);
        if (super == nullptr) return {};
        super->Attach(&probe, nullptr, false);
        LCommander::ChangeTarget(&field);
        AdvanceTicks(3 * 60);
        Type(text);
        super->Detach(&probe);
        return probe.keys;
    }
};

TEST_F(RefusedFieldKeysRun, ALetterNoFieldTakesStaysWithTheFieldAndIsAnswered) {
    for (TField* field : TimeBarFields()) {
        ASSERT_NE(field, nullptr);
        SCOPED_TRACE(int(field->GetPaneID()));
        gBeeps = 0;
        gSeams.alerts.clear();
        EXPECT_EQ(PassedUp(*field, "qx!%"), "");
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        EXPECT_TRUE(gBeeps > 0 || !gSeams.alerts.empty()) << "refused without a beep or a word";
        Leave();
    }
}

// The keys of the window and the menus still go up from every field: Tab moves on, and the
// Ctrl letters are the menus'.
TEST_F(RefusedFieldKeysRun, TabAndCtrlKeysStillGoUp) {
    for (TField* field : TimeBarFields()) {
        ASSERT_NE(field, nullptr);
        SCOPED_TRACE(int(field->GetPaneID()));
        EXPECT_EQ(PassedUp(*field, "\t\x1a"), "\t\x1a");
        Leave();
    }
}

}  // namespace
