#pragma once
// The star set's rows in the options browser: its group row (the layer and its labels, with
// the star options dialog as its Go entry) and, when the group row is opened, the rows that
// switch one star option each, as an undoable change. The editions with the advanced features
// list all six switch rows; the others only the planet-host marks.
#include <memory>
#include <vector>

#include "panels/rows/option_rows.h"

class TStarOptions;

constexpr int32_t kStarRowsGroup = 7000;
constexpr int32_t kStarRowsOrder = 8000;
constexpr int16_t kNoGoLayout = 0x7FFF;

class TStarGroup : public TOptionObjectItem {
public:
    TStarGroup(TSituation* situation, TStarOptions* options);
    void GetName(LString& out) const override;
    bool IsContainer() const override { return true; }
    bool HasLabelsBox() const override { return true; }
    bool HasGoEntry() const override { return true; }
    // The layout the Go entry opens: the star options dialog.
    int16_t GetGoLayout() const;
    void SetLabelsShown(bool shown) override;
    bool AreLabelsShown() const override;
};

// One star option of the rows below the group: which field, its title and what its Go opens.
enum class EStarSwitch { kExtrasolar, kVariables, kBinaries, kVectors, kDistanceCut, kMagnitudeCut };

class TStarSwitchItem : public TOptionObjectItem {
public:
    TStarSwitchItem(TSituation* situation, TStarOptions* options, EStarSwitch which);
    void GetName(LString& out) const override;
    bool IsShown() const override;
    // Through an undoable options change of the situation.
    void SetShown(bool shown) override;
    bool HasGoEntry() const override { return GetGoLayout() != kNoGoLayout; }
    // Only while the star layer is shown.
    bool IsEnabled() const override;
    int16_t GetGoLayout() const;
    EStarSwitch Which() const { return mWhich; }

private:
    TStarOptions& Stars() const;
    bool& Field() const;
    EStarSwitch mWhich;
};

// The group row for the set's own options-panel group; the switch rows for the opened group
// row (kStarRowsGroup), in their order; nothing for any other group.
void AddStarOptionItems(TStarOptions& options, TSituation* situation, int32_t group,
                        std::vector<std::unique_ptr<TOptionItem>>& out);
