#pragma once
// TPlannerPanel ('pLPa'): the observing planner's side panel. Its title names the night (from
// one date to the next) and its list shows the night's times; it keeps the night in step
// with its scene's time and place.
#include <string>

#include "toolbox/file_spec.h"

#include "foundation/messaging/broadcaster.h"
#include "panels/tabs/side_panel.h"
#include "planner/planner/planner_calculations.h"
#include "planner/planner/planner_report.h"

class TPlannerBrowser;
class TPlannerSelectionItem;
class TSituation;

inline constexpr uint32_t kPlannerPanelClassID = 0x704C5061;   // 'pLPa'
inline constexpr PaneIDT kPlannerListPaneID = 0x44617442;      // 'DatB'
inline constexpr PaneIDT kNightTitlePaneID = 0x4F625064;       // 'ObPd'
inline constexpr PaneIDT kCentredPaneID = 0x43656E74;          // 'Cent'
inline constexpr PaneIDT kRefreshAutomaticallyPaneID = 0x72656641;   // 'refA'

class TPlannerPanel : public TPanel, public LListener, public TPlannerCalculations {
public:
    explicit TPlannerPanel(LStream* stream);
    ~TPlannerPanel() override;

    void OnCreationComplete() override;
    void OnShow() override;
    void OnHide() override;
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;

    void Refresh();
    void UpdateNightTitle();
    // The time of day of a Julian day in the place's civil time.
    void FormatLocalTime(double time, LString& text) const;
    // The text shown in place of a time whose event status is not 0; other statuses leave
    // the text alone.
    static void GetEventStatusText(LString& text, int32_t status);
    // Asks for a file and writes the night's report into it: aligned text (format 1, and
    // any format but 2) or tab-delimited (2). False when nothing was written.
    bool ExportReport(int32_t format);
    // Whether there is a report to write (the observer stands on a surface); the user is told
    // when there is none.
    bool CanReport() const;
    // The report swapped in whole; on any failure the old file stays and an alert says so.
    bool WriteReportFile(const FSSpec& file, int32_t format);
    // The report of the list as it stands; empty unless the observer stands on a surface.
    std::string MakeReport(bool tabs);

    // Whether planners follow their scenes' time and place by themselves (on by default).
    static bool sAutomaticRefresh;

    const LStr255& GetNightTitle() const { return mNightTitle; }
    TPlannerBrowser* GetBrowser() const { return mBrowser; }

protected:
    void OnPlannerDaySet() override { UpdateNightTitle(); }
    void RebuildPlannerList() override;
    void ClearPlannerList() override;

private:
    bool SceneTimeOutsideDay() const;
    void FillObjectRow(const TPlannerSelectionItem& object, TSituation& working,
                       std::array<std::string, kReportColumnCount>& fields);
    void AddColumns();
    void SetNightTitle(const LString& title);

    LStr255 mNightTitle;
    TPlannerBrowser* mBrowser = nullptr;   // a pane of the panel
    TSituation* mSituation = nullptr;       // the scene's
};
