// Deleting the user's own body from its menu asks through the program's alert first: the
// question names the body, a cancel keeps it, OK deletes it.
#include <gtest/gtest.h>

#include <string>

#include "framework/windows/alert.h"
#include "solarsystem/editors/new_bodies.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;

namespace {

uint32_t gAnswer = kAlertAnswerCancel;
std::string gQuestion;
int gAsked = 0;
uint32_t Answer(const AlertRequest& request) {
    ++gAsked;
    gQuestion = caelix_test::Bytes(request.message);
    return gAnswer;
}

class PlanetDeletion : public SolarSystemProgram {
protected:
    void SetUp() override {
        SolarSystemProgram::SetUp();
        SetAlertAnswerer(Answer);
        gAsked = 0;
    }
    void TearDown() override {
        SetAlertAnswerer(nullptr);
        SolarSystemProgram::TearDown();
    }
};

TEST_F(PlanetDeletion, TheAlertDecidesWhetherTheBodyGoes) {
    TSituation situation;
    TStaticPlanet* comet = CreateUserBody(1, 2, caelix_test::Str("C/2023 A3"));
    ASSERT_NE(comet, nullptr);
    TPlanetSelection selection(comet->GetOwnCode());
    gAnswer = kAlertAnswerCancel;
    EXPECT_TRUE(selection.DoSelectionCommand(kPlanetDeleteBody, nullptr, &situation));
    EXPECT_EQ(gAsked, 1);
    EXPECT_EQ(gQuestion, "Do you want to delete \"C/2023 A3\"?");
    EXPECT_FALSE(comet->mDeleted);
    gAnswer = kAlertAnswerOK;
    EXPECT_TRUE(selection.DoSelectionCommand(kPlanetDeleteBody, nullptr, &situation));
    EXPECT_EQ(gAsked, 2);
    EXPECT_TRUE(comet->mDeleted);
    EXPECT_TRUE(comet->HasUnsavedChanges());
    // A built-in body is never asked about.
    TPlanetSelection mars(kMars);
    EXPECT_FALSE(mars.ConfirmAndDeleteBody(&situation));
    EXPECT_EQ(gAsked, 2);
}

}  // namespace
