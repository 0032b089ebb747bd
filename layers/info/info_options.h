#pragma once
// The information overlay's option set ('InOp'): which lines the overlay writes, the corner
// of its text block, the compass inset, whether it shows only while the view moves, and the
// user's notes. Saved with documents as value-list keys (the notes in 80-byte pieces) and in
// the stream form of old documents and undo snapshots; answers the overlay switch (6000).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scene/options/option_fields.h"
#include "scene/options/options.h"
#include "layers/layer_commands.h"

constexpr int32_t kInfoLayerKind = 60000;
constexpr int16_t kInfoOptionsDialogId = 1112;
constexpr int32_t kInfoOnOffPane = 20900;
constexpr int32_t kInfoLabelViewPane = 20912;
constexpr int32_t kInfoFirstPagePane = 20920;
constexpr int32_t kInfoFirstCornerPane = 20935;   // radio buttons of the corners 0 to 3
constexpr int32_t kInfoNotesBoxPane = 20939;
constexpr int32_t kInfoNotesFieldPane = 20940;
constexpr size_t kInfoNotesCapacity = 10000;   // bytes with the terminator
constexpr size_t kInfoNotesMaxLength = kInfoNotesCapacity - 1;

class TInfoOptions : public TLabelOptions {
public:
    enum Corner : int16_t { kTopLeft = 0, kTopRight = 1, kBottomLeft = 2, kBottomRight = 3 };
    // The flags by name, in the order of their members.
    enum Flag : int {
        kShowOnlyWhileMoving,
        kShowLocation,
        kShowCompass,
        kStoredFlag13,
        kShowJulianDay,
        kShowLocalTime,
        kShowSiderealTime,
        kShowMagnitudeLimit,
        kShowUniversalTime,
        kShowDirection,
        kStoredFlag8,
        kShowFieldOfView,
        kShowDirectionArrows,
        kCentreDirection,
        kShowSelectionLines,
        kShowDistances,
        kShowNotes,
        kFlagCount
    };
    static constexpr TRGBColor kDefaultColour{65535, 61166, 26214};

    TInfoOptions();
    ~TInfoOptions() override;

    uint32_t GetClassId() const override { return FourCC("InOp"); }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    // The options page: its on/off box (20900), its label view (20912) and the controls
    // 20920-20940, each control's pane id its message number.
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    int16_t GetDialogId() const override { return kInfoOptionsDialogId; }
    // A check box's or radio button's value taken into the set; false for another pane.
    bool TakePaneValue(int32_t pane, intptr_t value);
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    void GetHandlerName(LString& text) const override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
    // The options list's label column shows and switches the overlay itself.
    bool AreLabelsShown() const override { return IsEnabled(); }
    void ToggleLabels() override { ToggleEnabled(); }

    bool Get(Flag flag) const { return this->*FlagMember(flag); }
    void Set(Flag flag, bool on) { this->*FlagMember(flag) = on; }
    int16_t GetCorner() const { return mCorner; }
    // A corner outside 0..3 is taken as the top right.
    void SetCorner(int16_t corner);
    bool IsRightCorner() const { return mCorner == kTopRight || mCorner == kBottomRight; }
    bool IsBottomCorner() const { return mCorner == kBottomLeft || mCorner == kBottomRight; }

    // The notes: none, or at most 9999 bytes, lines separated by CR LF.
    bool HasNotes() const { return mNotes.has_value(); }
    const std::string* GetNotes() const { return mNotes ? &*mNotes : nullptr; }
    // Cut at 9999 bytes.
    void SetNotes(std::string_view text);
    void ClearNotes() { mNotes.reset(); }

    // The overlay switch and one line by item number (700 none, 701-708 a line): 0, or -5
    // for a number outside 700..708 (the overlay switch is set all the same).
    int32_t TurnOnscreenInfo(bool overlayOn, int32_t item, bool itemOn);

    // The set's fields, after the base's, in stream order (the notes are kept by hand).
    static std::span<const TOptionField<TInfoOptions>> Fields();

private:
    static bool TInfoOptions::*FlagMember(Flag flag);

    bool mShowOnlyWhileMoving = false;
    bool mShowLocation = false;
    bool mShowCompass = false;
    bool mStoredFlag13 = false;
    bool mShowJulianDay = false;
    bool mShowLocalTime = false;
    bool mShowSiderealTime = false;
    bool mShowMagnitudeLimit = false;
    bool mShowUniversalTime = false;
    bool mShowDirection = false;
    bool mStoredFlag8 = false;
    bool mShowFieldOfView = false;
    bool mShowDirectionArrows = false;
    bool mCentreDirection = false;
    bool mShowSelectionLines = false;
    bool mShowDistances = false;
    bool mShowNotes = false;
    int16_t mCorner = kTopRight;
    std::optional<std::string> mNotes;
};

// The notes as the value list stores them: one text with every line break as "\n" and every
// backslash doubled, cut into pieces of at most 80 bytes, never inside an escape.
std::string EscapeInfoNotes(std::string_view notes);
std::string UnescapeInfoNotes(std::string_view text);
std::vector<std::string> CutInfoNotes(std::string_view escaped);

// The base name of the document file being read (before its first "."), which empty notes
// of a read value list take; null outside such a read.
void SetInfoNotesDocumentName(const std::string* name);
