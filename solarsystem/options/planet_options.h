#pragma once
// The option set of the planet layer: how the Sun, planets and moons are labelled, how
// bright bodies drawn as points look, the grid and axis of globes, the dark hemispheres,
// and how every body's trails are drawn. Saved in documents as value-list keys and as a
// 56-byte stream part after the label part; copied between the handler and the layers.
#include <cstdint>
#include <span>

#include "foundation/values/rgb_color.h"
#include "solarsystem/options/solar_system_options.h"
#include "solarsystem/solar_system_commands.h"

constexpr int32_t kPlanetLayerKind = 10000;
constexpr int16_t kPlanetOptionsLayout = 1103;
constexpr int16_t kPlanetPathOptionsLayout = 1122;
constexpr int16_t kPlanetSecondOptionsLayout = 1123;

class TPlanetOptions : public TSolarSystemOptions {
public:
    static const TSolarOptionsIdentity kIdentity;

    // Identity and every setting at its default.
    TPlanetOptions();

    // Label part first, then each key present; tells the listeners (13000).
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void WriteToStream(LStream& stream, int32_t fileVersion) const override;
    // The dialog panes of the set's own settings and of the handler's preferences: found by
    // id (missing ones skipped), filled without hearing them back, and heard.
    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
    // 5104 runs the planet options dialog; 5107 and 5108 open the options windows of layouts
    // 1122 and 1123. The rest as every solar-system set.
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;

    // The own settings to their defaults, the label part untouched; nothing is told.
    void SetPlanetDefaults();
    // The set's own fields, after the label part.
    static std::span<const TOptionField<TPlanetOptions>> Fields();
    // The label style the dialog shows: 0 names only, 1 the second style only, 2 both; a
    // set with neither gets names first.
    int32_t ChooseLabelStyle();
    // Whether a body of this set's body type gets a name label (types 1 and 7 by the names
    // switch, 6 by its own switch, others always).
    bool LabelsBodyType(int32_t bodyType) const;

    // Set by the constructor and every reset (see SetPlanetDefaults).
    bool showNameLabels;
    bool alternateLabels;
    bool surfaceDetail;
    bool gridLines;
    bool gridLabels;
    bool primeMeridian;
    bool equator;
    bool rotationAxis;
    bool alternateTextures;
    bool showTargets;
    bool savedFlag18;
    bool trailDots;
    bool trailDates;
    int16_t trailLabelStep;
    TRGBColor localTrailColour;
    TRGBColor skyTrailColour;
    bool streamOnlyFlag;
    bool labelType6Bodies;
    bool labelFaintPlanets;
    bool trailLines;
    int16_t pointBrightnessOffset;
    TRGBColor savedColour24;
    TRGBColor savedColour26;
    bool trailTimesInUT;
    double darkSideBrightness;
    bool hideDarkSide;

private:
    void BroadcastChanged();
    // The planet set's label font (Verdana, 14 points, bold italic) and colours.
    void SetPlanetLabelDefaults();
};
