#pragma once
// The option set of the situation itself: the observer's feet, the heads-up display, the
// white sky, nearby objects, the automatic snapshot outputs, a switch the scene scroller
// reads and three stored time values.
#include <cstdint>
#include <span>

#include "scene/options/option_fields.h"
#include "scene/options/options.h"
#include "scene/scene_commands.h"
#include "toolbox/file_spec.h"

constexpr int32_t kSituationOptionsId = -9000;
constexpr int16_t kSituationKeysListID = 10087;
constexpr int16_t kSituationOptionsDialogID = 1099;
constexpr double kLongestSnapshotPeriod = 1e7;   // seconds

class TSituationOptions : public TOptions {
public:
    TSituationOptions();

    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    uint32_t GetClassId() const override { return 'SiOp'; }
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    // The situation's page of the options dialog: its panes show the set and tell it back.
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    // 6005 the feet (marked while shown), 8031 the options dialog.
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;

    void ShowFeet() { mFeetShown = true; }
    void HideFeet() { mFeetShown = false; }
    void ToggleFeet() { mFeetShown = !mFeetShown; }

    // The set's numbers and switches, in stream order; the files and addresses are beside it.
    static std::span<const TOptionField<TSituationOptions>> Fields();

    // Set by the constructor and every reset (see SetFieldDefaults).
    int32_t timeSetting;
    double timeInterval;   // days
    double timeSpan;       // days
    bool sceneSizeFlag;
    double snapshotPeriod;   // seconds
    bool locationFlag;
    bool imageToFile;
    FSSpec imageFile;
    FSSpec imageTempFile;
    bool imageUpload;
    LStr255 imageUploadAddress;
    bool secondToFile;
    FSSpec secondFile;
    FSSpec secondTempFile;
    bool secondUpload;
    LStr255 secondUploadAddress;
    bool hudShown;
    bool whiteSky;
    bool nearObjectsShown;
    int32_t nearObjectsLimit;

    bool IsFeetShown() const { return mFeetShown; }
    // Any of the four snapshot outputs is on.
    bool HasSnapshotOutputs() const { return imageToFile || imageUpload || secondToFile || secondUpload; }

    static constexpr int32_t kMaxNearObjects = 1000;

private:
    void SetIdentityAgain();
    void SetFieldDefaults();

    bool mFeetShown;
};

// An upload address as a document keeps it: without a password, which belongs in the
// credential store.
LStr255 WithoutStoredPassword(const LString& address);

// The time-step text of a span in days: a number in fixed notation with 7 decimals and
// its unit letter (y, d, h, m, s); the sign is not written.
void FormatTimeSpanText(double days, LString& text);
// A number and one unit letter (d, h, m, s, y, or * for sidereal days); false (nothing
// changed) for a text shorter than two characters or a number that does not read.
bool ParseTimeSpanText(const LString& text, double& days);
