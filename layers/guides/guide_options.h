#pragma once
// The option sets of the five coordinate-guide families (horizon, equatorial, ecliptic,
// galactic, supergalactic): which guide parts of one frame are shown, their colours, the grid
// density, the label styles of the grid lines and the settings of the three-dimensional
// guides. Each family answers its block of menu commands with undoable toggles and the two
// shared switch-off commands, which it leaves unhandled so that they reach every family.
#include <array>
#include <cstdint>
#include <span>

#include "foundation/values/rgb_color.h"
#include "layers/layer_commands.h"
#include "scene/options/option_fields.h"
#include "scene/options/options.h"

class LStream;
class TSituation;

constexpr int32_t kGuideOptionsGroup = 1000;
// The undo text of every guide toggle, in lists 11000 and 11001.
constexpr int16_t kGuideUndoItem = 120;

// What tells the five families apart.
struct TGuideFamily {
    uint32_t classId;
    int32_t kind;             // layer kind, option set id
    int32_t order;            // layer order
    int32_t frame;            // the localizer's frame
    int16_t optionNameItem;   // list 10092
    int16_t handlerNameItem;  // list 10167
    int32_t panelId;
    int32_t gridChoice;
    int32_t firstCommand;     // equator, meridian, grid, poles, 3-D guides, dialog
    int16_t dialogId;
    uint8_t layerDensity;     // the density a new layer gives its own set
    int16_t southPoleItem, northPoleItem;   // list 10014
    TRGBColor grid, circle;
    bool ownAlternatives;     // the alternative colours below instead of the inverted ones
    TRGBColor gridAlt, circleAlt;
    bool ownPlaneColour;
    TRGBColor plane;
    bool indicatorOnly;
    uint8_t centreMode;
    std::array<int32_t, 4> labelStyles;   // longitude lines, latitude lines, meridian, equator
    bool onPlanetOnly;        // commands and drawing only while the observer stands on a planet
};

extern const TGuideFamily kHorizonGuides;
extern const TGuideFamily kEquatorialGuides;
extern const TGuideFamily kEclipticGuides;
extern const TGuideFamily kGalacticGuides;
extern const TGuideFamily kSupergalacticGuides;

class TGuideOptionsBase : public TLabelOptions {
public:
    static constexpr TRGBColor kAxisColours[3] = {{0xFFFF, 0x2222, 0x2222}, {0, 0xFFFF, 0}, {0x2222, 0x2222, 0xFFFF}};

    explicit TGuideOptionsBase(const TGuideFamily& family);
    ~TGuideOptionsBase() override;

    uint32_t GetClassId() const override { return mFamily.classId; }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    int32_t GetDialogCommand() const override { return mFamily.firstCommand + 5; }
    int32_t GetSecondMenuCommand() const override { return 0; }
    int16_t GetDialogId() const override { return mFamily.dialogId; }
    // Grid, equator, meridian or three-dimensional guides shown.
    bool IsEnabled() const override;
    // Only the grid switch, without a message.
    void SetEnabled(bool on) override { mShowGrid = on; }
    void GetTitle(LString& text) const override;
    // The guides dialog: the shared grid-choice control and this frame's panel.
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    // A pane's value taken into the set; false for a message that is not the guides'.
    bool TakePaneValue(const TMessage& message);
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
    virtual bool HasMarkers() const { return mShowPoles; }
    // The axes of the three-dimensional guides mark the objects near their centre.
    bool WantsNearObjects() const override { return mShow3dGuides && !mIndicatorOnly && mShowAxes; }

    const TGuideFamily& GetFamily() const { return mFamily; }
    bool IsGridShown() const { return mShowGrid; }
    bool IsEquatorShown() const { return mShowEquator; }
    bool IsMeridianShown() const { return mShowMeridian; }
    bool ArePolesShown() const { return mShowPoles; }
    bool Is3dShown() const { return mShow3dGuides; }
    uint8_t GetGridDensity() const { return mGridDensity; }
    void SetGridDensity(uint8_t density) { mGridDensity = density; }
    const TRGBColor& GetGridColour() const { return mGridColour; }
    const TRGBColor& GetCircleColour() const { return mCircleColour; }
    const TRGBColor& GetGridColourAlt() const { return mGridColourAlt; }
    const TRGBColor& GetCircleColourAlt() const { return mCircleColourAlt; }
    std::array<int32_t, 4> GetGridLabelStyles() const {
        return {mLongitudeLabelStyle, mLatitudeLabelStyle, mMeridianLabelStyle, mEquatorLabelStyle};
    }
    uint8_t GetCentreMode() const { return mCentreMode; }
    bool IsIndicatorOnly() const { return mIndicatorOnly; }
    bool AreAxesShown() const { return mShowAxes; }
    bool IsPlaneGridShown() const { return mShowPlaneGrid; }
    bool AreObjectMarkersShown() const { return mMarkObjects; }
    bool UseLabelRegistry() const { return mUseLabelRegistry; }
    const TRGBColor& GetPlaneGridColour() const { return mPlaneGridColour; }
    const TRGBColor& GetPlaneGridColourAlt() const { return mPlaneGridColourAlt; }
    std::array<TRGBColor, 3> GetAxisColours() const { return {mAxisColourX, mAxisColourY, mAxisColourZ}; }

    // The element a toggle command of the family switches (0 equator .. 4 3-D guides), or -1.
    int32_t ToggleIndexOf(int32_t command) const;
    int32_t GetPanelId() const { return mPanelId; }
    int32_t GetGridChoice() const { return mGridChoice; }
    // Indices 5 and 6: the ecliptic's equinox and solstice points.
    virtual bool GetToggle(int32_t index) const;
    // Stores the switch and tells the listeners (13000).
    virtual void SetToggle(int32_t index, bool on);
    // The undoable change of a row or a command: snapshot, change, undo step, modified.
    void SetToggleUndoably(TSituation& situation, int32_t index, bool on);
    // Whether the family's commands apply in the situation (the horizon needs a planet).
    bool CommandsApply(TSituation* situation) const;

    // The set's fields, after the base's, in stream order.
    static std::span<const TOptionField<TGuideOptionsBase>> Fields();

protected:
    void Changed();
    bool GetBaseToggle(int32_t index) const;
    void SetFamilyIdentity();

private:
    void TakeSwitchedOffAsGuidesOff();
    void KeepPlaneGridOrAxes();
    void CheckLabelStyles();
    void SetFamilyDefaults();

    const TGuideFamily& mFamily;
    int32_t mPanelId;
    int32_t mGridChoice;
    uint8_t mGridDensity = 4;
    TRGBColor mGridColour{}, mCircleColour{}, mGridColourAlt{}, mCircleColourAlt{};
    bool mIndicatorOnly = false;
    TRGBColor mPlaneGridColour{}, mPlaneGridColourAlt{};
    TRGBColor mAxisColourX{}, mAxisColourY{}, mAxisColourZ{};
    TRGBColor mAxisColourAltX{}, mAxisColourAltY{}, mAxisColourAltZ{};
    bool mUseLabelRegistry = true;
    bool mMarkObjects = true;
    uint8_t mCentreMode = 0;
    bool mShowAxes = true;
    bool mShowPlaneGrid = true;
    int32_t mLongitudeLabelStyle = 0, mLatitudeLabelStyle = 0, mMeridianLabelStyle = 0, mEquatorLabelStyle = 0;
    bool mShowGrid = false;
    bool mShowEquator = false;
    bool mShowPoles = false;
    bool mShow3dGuides = false;
    bool mShowMeridian = false;
};

class TLocalOptions : public TGuideOptionsBase {
public:
    TLocalOptions() : TGuideOptionsBase(kHorizonGuides) {}
};
class TEquatorialOptions : public TGuideOptionsBase {
public:
    TEquatorialOptions() : TGuideOptionsBase(kEquatorialGuides) {}
};

// The ecliptic family adds its two equinox and two solstice points.
class TEclipticOptions : public TGuideOptionsBase {
public:
    TEclipticOptions() : TGuideOptionsBase(kEclipticGuides) {}
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
    bool HasMarkers() const override { return ArePolesShown() || mShowEquinoxes || mShowSolstices; }
    bool GetToggle(int32_t index) const override;
    void SetToggle(int32_t index, bool on) override;

    bool AreEquinoxesShown() const { return mShowEquinoxes; }
    bool AreSolsticesShown() const { return mShowSolstices; }

    // The points' fields, after the base's.
    static std::span<const TOptionField<TEclipticOptions>> Fields();

private:
    bool mShowEquinoxes = false;
    bool mShowSolstices = false;
};
class TGalacticOptions : public TGuideOptionsBase {
public:
    TGalacticOptions() : TGuideOptionsBase(kGalacticGuides) {}
};
class TExtragalacticOptions : public TGuideOptionsBase {
public:
    TExtragalacticOptions() : TGuideOptionsBase(kSupergalacticGuides) {}
};

// Registers the five classes for option sets read from streams (once).
void RegisterGuideOptionClasses();
