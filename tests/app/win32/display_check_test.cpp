// The start refuses a screen of 8 bits per pixel or fewer with its alert and a clean end of
// code 1 (the eight-bit suite runs in a display of that depth of its own), and goes on on a
// deeper one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program/startup_reporting.h"
#include "framework/windows/alert.h"

namespace {

std::vector<std::string> gAlerts;
std::vector<int32_t> gExitCodes;

uint32_t RecordAlert(const AlertRequest& request) {
    gAlerts.push_back(std::string(reinterpret_cast<const char*>(request.message.TextPtr()), request.message.Length()));
    return FourCC("ok  ");
}
void RecordEnd(int32_t code) { gExitCodes.push_back(code); }

class DisplayCheckSeams {
public:
    DisplayCheckSeams() {
        gAlerts.clear();
        gExitCodes.clear();
        SetAlertAnswerer(RecordAlert);
        SetProcessEnd(RecordEnd);
    }
    ~DisplayCheckSeams() {
        SetAlertAnswerer(nullptr);
        SetProcessEnd(nullptr);
    }
};

TEST(DisplayCheckAtEightBits, TheStartSaysItNeedsMoreColoursAndEndsCleanly) {
    DisplayCheckSeams seams;
    EXPECT_TRUE(RefuseShallowDisplay());
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_NE(gAlerts[0].find("needs a display of more than 256 colours"), std::string::npos) << gAlerts[0];
    ASSERT_EQ(gExitCodes.size(), 1u);
    EXPECT_EQ(gExitCodes[0], 1);
    EXPECT_EQ(GetRecordedCleanShutdown(), 1);
}

TEST(DisplayCheck, ADeeperDisplayIsTakenWithoutAWord) {
    DisplayCheckSeams seams;
    EXPECT_FALSE(RefuseShallowDisplay());
    EXPECT_TRUE(gAlerts.empty());
    EXPECT_TRUE(gExitCodes.empty());
}

}  // namespace
