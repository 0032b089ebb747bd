#pragma once
// The option set of the star layer: which catalogue stars are drawn (classes, magnitude and
// distance cuts, the flat stars seen from away from the Sun), how (proper motion, black stars),
// their marks and vectors, and the star labels. Values read from documents are clamped to
// ranges the drawing can use.
#include <array>
#include <cstdint>
#include <span>

#include "foundation/values/rgb_color.h"
#include "scene/options/magnitude_options.h"
#include "scene/options/option_fields.h"
#include "scene/scene_commands.h"
#include "stars/star_commands.h"

class LRealRangeControl;

constexpr int32_t kStarLayerKind = 9000;
constexpr int16_t kStarOptionKeysListID = 10110;
constexpr int16_t kStarOptionsLayoutID = 1108;   // the same in every edition
constexpr int16_t kOptionsDialogLayoutID = 3095;

class TStarOptions : public TMagnitudeOptions {
public:
    TStarOptions();

    uint32_t GetClassId() const override { return 'StOp'; }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    // The binary form of documents and undo snapshots; reservedSwitch1 is not part of it.
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    // Every field but reservedSwitch1.
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
    void SetStarDefaults();
    void SetMagnitudeDefaults() override;

    // The layer switch (undoable), the variable and binary marks (undoable option changes)
    // and the labels switch under the star layer's own number.
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    int32_t GetDialogCommand() const override { return cmd_StarOptions; }
    int16_t GetDialogId() const override { return kStarOptionsLayoutID; }

    // The star panes of an options dialog (any subset of them), shown and heard; a pane's
    // change applies at once and redraws the scene.
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    int32_t GetSecondMenuCommand() const override { return cmd_StarLabels; }
    // Sets one switch of the set as an undoable options change of the situation (at once,
    // with a redraw, without one).
    void ChangeSwitch(TSituation* situation, bool& field, bool value);

    std::array<bool, 6> showClass{};
    bool reservedSwitch1 = true;
    bool showFlatStarsAway = false;
    int32_t nearStarFaintLimit = 500;
    bool distanceCutOn = false;
    int32_t farParallaxLimit = 217;
    int32_t nearParallaxLimit = 326163;
    int16_t maxStarLabels = 14;
    int16_t labelStyle = 1;
    bool applyProperMotion = true;
    bool hideShortVectors = true;
    int32_t shortestVector = 5;
    bool properMotionVectorsOn = false;
    double vectorScale = 0.03;
    TRGBColor vectorColour{0x6666, 0x5555, 0x4444};
    TRGBColor reservedColour1{0x6666, 0x5555, 0x4444};
    bool markExtrasolar = false;
    TRGBColor planetHostMarkColour{0xFFFF, 0x4444, 0x2222};
    bool blackStars = false;
    bool reservedSwitch2 = true;
    bool markVariables = false;
    bool markBinaries = false;
    TRGBColor binaryMarkColour{0xBBBB, 0x9999, 0x8000};
    TRGBColor reservedColour3{0, 0, 0};

private:
    static std::span<const TOptionField<TStarOptions>> Fields();
    bool TakePaneValue(const TMessage& message);
    bool TakeSliderValue(int32_t pane, const LRealRangeControl& slider);
    // Brings values read from a document into the ranges the drawing can use.
    void ClampStoredValues();
};
