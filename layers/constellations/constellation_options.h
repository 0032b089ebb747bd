#pragma once
// The constellation layer's option set ('CoOp'): which parts are drawn (figures, boundaries,
// labels, illustrations, the naming of the constellation at the centre), the current figure
// set, the colours and the illustration intensity. Documents keep the figure set by name,
// since set ids are given afresh at every start. The menu commands change it as undoable steps.
#include <cstdint>
#include <span>

#include "scene/options/option_fields.h"
#include "scene/options/options.h"
#include "layers/constellations/constellation_commands.h"

constexpr int32_t kConstellationLayerKind = 6000;

// The parts of the layer an option row switches.
enum class TConstellationPart { kLabels, kBoundaries, kIllustrations, kFigures, kAutoIdentify };

// Ten light-years in astronomical units: beyond it the illustrations are not drawn.
constexpr double kIllustrationDistanceLimit = 632397.34896953;

class TConstellationOptions : public TLabelOptions {
public:
    static constexpr int32_t kOptionsGroup = 5000;
    static constexpr int32_t kFullIntensity = 65536;
    static constexpr int16_t kOptionsDialog = 1140;
    static constexpr int16_t kAutoIdentifyDialog = 1141;
    static constexpr TRGBColor kFigureColour{32116, 32256, 8131};
    static constexpr TRGBColor kBoundaryColour{20188, 20275, 5111};
    static constexpr TRGBColor kSecondFigureColour{30583, 30583, 30583};
    static constexpr TRGBColor kSecondBoundaryColour{48059, 48059, 48059};
    static constexpr TRGBColor kLabelColour{13108, 13108, 3277};
    static constexpr TRGBColor kSecondLabelColour{43690, 43690, 43690};

    TConstellationOptions();
    ~TConstellationOptions() override;

    uint32_t GetClassId() const override { return 'CoOp'; }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t version) override;
    void WriteToStream(LStream& stream, int32_t version) const override;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    int16_t GetDialogId() const override { return kOptionsDialog; }
    // The panes of the options dialog (1140) and the auto-identify dialog (1141).
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    int32_t GetDialogCommand() const override { return cmd_ConstellationOptions; }
    int32_t GetSecondMenuCommand() const override { return cmd_ConstellationLabels; }
    // Any part drawn; the naming of the centre alone does not count.
    bool IsEnabled() const override;
    void GetTitle(LString& text) const override { GetFigureSetName(text); }
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;

    // A name of two or more characters chooses the set of that name (0 when none has it);
    // a shorter one chooses the default set. Nothing changes without the data interface.
    void SelectFigureSetByName(const LString& name);
    void GetFigureSetName(LString& out) const;
    bool IsZodiacFigureSetCurrent() const;
    bool IsAlternateFigureSetCurrent() const;

    bool AreFiguresShown() const { return mFiguresShown; }
    bool AreBoundariesShown() const { return mBoundariesShown; }
    bool AreIllustrationsShown() const { return mIllustrationsShown; }
    bool IsAutoIdentifyOn() const { return mAutoIdentify; }
    uint32_t GetFigureSet() const { return mFigureSet; }
    int32_t GetIntensity() const { return mIntensity; }
    int32_t GetDetail() const { return mDetail; }
    const TRGBColor& GetFigureColour() const { return mFigureColour; }
    const TRGBColor& GetBoundaryColour() const { return mBoundaryColour; }
    const TRGBColor& GetSecondFigureColour() const { return mSecondFigureColour; }
    const TRGBColor& GetSecondBoundaryColour() const { return mSecondBoundaryColour; }

    // Changes without a message (the commands and the highlight drawing use them).
    void SetFiguresShown(bool on) { mFiguresShown = on; }
    void SetBoundariesShown(bool on);
    void SetIllustrationsShown(bool on);
    void SetAutoIdentify(bool on) { mAutoIdentify = on; }
    void SetFigureSet(uint32_t id) { mFigureSet = id; }
    // Kept within 0..65536.
    void SetIntensity(int32_t intensity);
    void SetFigureColour(const TRGBColor& c) { mFigureColour = c; }
    void SetBoundaryColour(const TRGBColor& c) { mBoundaryColour = c; }

    bool IsPartShown(TConstellationPart part) const;
    // One part switched as an undoable step of the situation (the set alone without one);
    // boundaries and illustrations announce the change (13000), labels their switch (21).
    void SetPartUndoably(TSituation* situation, TConstellationPart part, bool on);

    // The colours as drawn: inverted while the scene is busy (printing, inverted overlay).
    TRGBColor FigureDrawColour(bool busy) const;
    TRGBColor BoundaryDrawColour(bool busy) const;
    TRGBColor LabelDrawColour(bool busy) const;

    // The set's fields, after the base's, in stream order (the figure set is kept by hand).
    static std::span<const TOptionField<TConstellationOptions>> Fields();

private:
    void TakeSwitchedOffAsPartsOff();
    // A dialog pane's message taken into the set; false for another pane.
    bool TakePaneValue(const TMessage& message);
    // The five steps of an undoable change: capture, snapshot, change, post, refresh.
    bool ChangeUndoably(TSituation* situation, void (*change)(TConstellationOptions&, int32_t), int32_t command);
    void Changed();

    int32_t mIntensity = 32768;
    int32_t mDetail = 3;
    TRGBColor mFigureColour = kFigureColour;
    TRGBColor mBoundaryColour = kBoundaryColour;
    TRGBColor mSecondFigureColour = kSecondFigureColour;
    TRGBColor mSecondBoundaryColour = kSecondBoundaryColour;
    bool mAutoIdentify = false;
    uint32_t mFigureSet = 0;
    bool mFiguresShown = false;
    bool mBoundariesShown = false;
    bool mIllustrationsShown = false;
};

void RegisterConstellationOptionsClass();

// What is drawn of a highlighted constellation (the selected one, and the one named at the
// centre), and its colour: the application's preferences, which it keeps and saves.
struct TConstellationHighlight {
    bool label = true;
    bool boundary = false;
    bool figure = false;
    bool illustration = true;
    TRGBColor colour{0xDDDD, 0, 0};
};
TConstellationHighlight& ConstellationHighlight();

// The colour with its lightness inverted (hue and saturation kept): the second colours of
// documents that stored none.
TRGBColor InvertedLightness(const TRGBColor& colour);
