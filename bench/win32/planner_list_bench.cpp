// The planner list of Greenwich's night of 21-22 December 2024 with every candidate list the
// build writes (the bright named stars, the 110 Messier objects, the bright asteroids) and
// the planets and comets: the night recomputed with its rebuild (the candidates' times from
// coarse directions, as the panel runs it), a rebuild alone (full precision, as after the
// settings dialog's OK), the report in both forms and its export into a file, in milliseconds. Run under
// wine from the test folder (the catalogues, Planets and Win32Data.qtr beside it):
//   caelix_planner_bench.exe [--rounds=N]
#include <chrono>
#include <cstdio>
#include <cstring>

#include "planner/planner/planner_lists.h"
#include "support/test_environment.h"
#include "tests/planner/win32/planner_window_support.h"

namespace {

int gRounds = 10;

class PlannerListBench : public planner_test::PlannerPanelInWindow {
protected:
    void PrepareDataFolder() override { planner_test::CopyCandidateCatalogues(DataFolder()); }
    // Milliseconds per run of the step, over the rounds.
    template <class Step>
    static double Time(Step step) {
        step();   // warm
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < gRounds; ++i) step();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / gRounds;
    }
};

TEST_F(PlannerListBench, RebuildAndReport) {
    TPlannerSettingsValues::sDeepSkyLimit = TPlannerSettingsValues::sStarLimit = kPlannerCandidateLimit;
    TPlannerSettingsValues::sShowPlanets = TPlannerSettingsValues::sShowComets = true;
    TPlannerSettingsValues::sDeepSkyDarkOnly = false;
    panel->Refresh();
    const TPlannerLists& lists = GetPlannerLists();
    TPlannerBrowser* browser = panel->GetBrowser();
    ASSERT_GT(lists.stars.size(), 0u);
    ASSERT_EQ(lists.deepSky.size(), 110u);
    const double refresh = Time([&] { panel->Refresh(); });
    const double rebuild = Time([&] { browser->Rebuild(); });
    size_t plainBytes = 0, tabBytes = 0;
    const double plain = Time([&] { plainBytes = panel->MakeReport(false).size(); });
    const double tabs = Time([&] { tabBytes = panel->MakeReport(true).size(); });
    const std::string path = mRoot + "Planner.txt";
    const double exported = Time([&] { ASSERT_TRUE(panel->WriteReportFile(Spec(path), kPlannerExportText)); });
    std::printf("candidates: %zu stars, %zu deep-sky, %zu planets and asteroids, %zu comets; %u rows\n",
                lists.stars.size(), lists.deepSky.size(), lists.planets.size(), lists.comets.size(),
                unsigned(browser->GetRows().GetCount()));
    std::printf("%-40s %10s\n", "step", "ms");
    std::printf("%-40s %10.2f\n", "night recomputed, list rebuilt", refresh);
    std::printf("%-40s %10.2f\n", "rebuild alone (full precision)", rebuild);
    std::printf("%-40s %10.2f  (%zu bytes)\n", "report, plain form", plain, plainBytes);
    std::printf("%-40s %10.2f  (%zu bytes)\n", "report, tab-delimited form", tabs, tabBytes);
    std::printf("%-40s %10.2f\n", "export into a file (plain form)", exported);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) gRounds = std::max(1, std::atoi(argv[i] + 9));
    testing::AddGlobalTestEnvironment(new caelix_test::ProgramEnvironment(argv[0]));
    return RUN_ALL_TESTS();
}
