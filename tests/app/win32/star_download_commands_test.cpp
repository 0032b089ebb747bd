// The star-download commands: "Automatic Star Downloads" toggles the switch and shows it as a
// check mark; "Download Stars Now" leaves the switch as it was; both wait for the queue. "Stop
// Downloads" turns the switch off and drops what waits.
#include <gtest/gtest.h>

#include "app/program/star_downloads.h"
#include "plugins/online/background_downloads.h"
#include "stars/chunks/file_chunked_di.h"

namespace {

TEST(StarDownloadCommands, TheAutomaticSwitchTogglesWithItsMarkAndDownloadNowRestoresIt) {
    bool enabled = true, usesMark = false;
    uint16_t mark = 0;
    StopBackgroundDownloads();
    ASSERT_TRUE(GetStarDownloadCommandStatus(8041, enabled, usesMark, mark));
    EXPECT_FALSE(enabled);   // no queue: nothing could be fetched
    StartBackgroundDownloads();
    SetAutomaticStarDownloads(false);
    ASSERT_TRUE(HandleStarDownloadCommand(8041));
    EXPECT_TRUE(AutomaticStarDownloads());
    ASSERT_TRUE(GetStarDownloadCommandStatus(8041, enabled, usesMark, mark));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(usesMark);
    EXPECT_NE(mark, 0);
    ASSERT_TRUE(HandleStarDownloadCommand(8041));
    EXPECT_FALSE(AutomaticStarDownloads());
    ASSERT_TRUE(HandleStarDownloadCommand(8040));
    EXPECT_FALSE(AutomaticStarDownloads());
    ASSERT_TRUE(GetStarDownloadCommandStatus(8040, enabled, usesMark, mark));
    EXPECT_FALSE(usesMark);
    // "Stop Downloads": enabled while anything is queued; it turns the automatic switch off.
    ASSERT_TRUE(GetStarDownloadCommandStatus(8042, enabled, usesMark, mark));
    EXPECT_FALSE(enabled);
    SetAutomaticStarDownloads(true);
    ASSERT_TRUE(HandleStarDownloadCommand(8042));
    EXPECT_FALSE(AutomaticStarDownloads());
    EXPECT_FALSE(GetStarDownloadCommandStatus(4508, enabled, usesMark, mark));
    StopBackgroundDownloads();
    EXPECT_EQ(GetBackgroundDownloads(), nullptr);
}

}  // namespace
