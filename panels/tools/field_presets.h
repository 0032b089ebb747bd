#pragma once
// The user's field-of-view presets: one program-wide list of named angles (radians), kept
// ascending, stored in the preferences, and the switch that adds the finder indicators'
// sizes to the field menu.
#include <cstdint>
#include <vector>

#include "foundation/values/unit.h"

class TValueList;

// Stored lists longer than this are cut: a damaged count cannot make the menu endless.
inline constexpr int32_t kMostFieldPresets = 100;

class TFieldPresets {
public:
    static TFieldPresets& Get();

    // Reads the switch and the presets (stored ones from the highest index down); entries
    // without a name or with an angle that is not a positive finite number are dropped;
    // with none left the defaults apply (180 and 120 degrees first with wide presets).
    void Load(TValueList& list, bool widePresets);
    // Writes the switch, the count and the presets, the first under the highest index.
    void Save(TValueList& list) const;
    void FillDefaults(bool widePresets);
    void Sort();

    std::vector<TUnit>& GetPresets() { return mPresets; }
    const std::vector<TUnit>& GetPresets() const { return mPresets; }
    bool ShowsIndicators() const { return mShowIndicators; }
    void SetShowsIndicators(bool on) { mShowIndicators = on; }

private:
    std::vector<TUnit> mPresets;
    bool mShowIndicators = true;
};

// The angle a field of view may be set to: the edition's narrowest field at least.
double UsableFieldAngle(double angle);
// The display's text of a horizontal field: its largest whole unit with the unit's word.
void FormatFieldOfView(double field, LString& out);
// Whether a stored angle can be a preset at all.
bool IsUsablePresetAngle(double angle);
