#pragma once
// The planet set's rows in the options browser: its group row (a container only in editions
// with the extended data) and, below it, the rows of the shadow targets and of the dark
// hemispheres, which switch one setting each.
#include <memory>
#include <vector>

#include "panels/rows/option_rows.h"

class TPlanetOptions;
class TLayerHandler;

constexpr int32_t kPlanetRowsGroup = 8000;
constexpr int32_t kTopLevelRowsGroup = 2000;

class TPlanetGroup : public TOptionObjectItem {
public:
    TPlanetGroup(TSituation* situation, TPlanetOptions* options, const TLayerHandler* handler);
    void GetName(LString& out) const override;
    bool IsContainer() const override;
    bool HasLabelsBox() const override { return true; }
    bool HasGoEntry() const override { return true; }

private:
    const TLayerHandler* mHandler;
};

// A child row: switching it marks the situation modified and asks its scenes to redraw.
class TPlanetSwitchItem : public TCustomNameItem {
public:
    TPlanetSwitchItem(TSituation* situation, TPlanetOptions* options, int16_t nameItem);

protected:
    TPlanetOptions& Planets() const;
    void Changed() const;
};

class TTargetsItem : public TPlanetSwitchItem {
public:
    TTargetsItem(TSituation* situation, TPlanetOptions* options);
    bool IsShown() const override;
    void SetShown(bool shown) override;
};

class TDarksideItem : public TPlanetSwitchItem {
public:
    TDarksideItem(TSituation* situation, TPlanetOptions* options);
    bool IsShown() const override;
    void SetShown(bool shown) override;
};

// The rows the set answers for a group: its group row for the top level, its two child
// rows (targets first) for its own group.
void AddPlanetOptionItems(TPlanetOptions& options, TSituation* situation, const TLayerHandler* handler, int32_t group,
                          std::vector<std::unique_ptr<TOptionItem>>& out);
