#pragma once
// The background set's two rows in the options browser: the daylight row (one undoable step
// per change) and the light-pollution row (on picks the strong preset, off clears both).
#include <memory>
#include <vector>

#include "panels/rows/option_rows.h"

class TBackgroundOptions;

constexpr int32_t kBackgroundRowsOrder = 8000;

class TDaylightItem : public TCustomNameItem {
public:
    TDaylightItem(TSituation* situation, TBackgroundOptions* options);
    bool IsShown() const override;
    void SetShown(bool shown) override;
    bool HasGoEntry() const override { return true; }
};

class TLightPollutionItem : public TCustomNameItem {
public:
    TLightPollutionItem(TSituation* situation, TBackgroundOptions* options);
    bool IsShown() const override;
    void SetShown(bool shown) override;
    bool HasGoEntry() const override { return true; }
};

// The two rows, daylight first, when the group asked for is the set's own; else nothing.
void AddBackgroundOptionItems(TBackgroundOptions& options, TSituation* situation, int32_t group,
                              std::vector<std::unique_ptr<TOptionItem>>& out);
