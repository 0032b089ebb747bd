// The toolbox layer's start, attributes and movie start, and the answers a test gives.
#include "toolbox/toolbox_start.h"
#include <gtest/gtest.h>

namespace {

TEST(ToolboxStart, StartsAndReportsAVersionTheProgramAccepts) {
    // The answers are shared by the whole program, so ones set by another test must not reach this
    // one.
    ResetToolboxAnswers();
    ASSERT_EQ(InitializeToolbox(2), noErr);
    EXPECT_EQ(ToolboxStartFlags(), 2);
    int32_t version = 0;
    ASSERT_EQ(GetSystemAttribute(FourCC("qtim"), &version), noErr);
    // The top byte holds the main version: 0x05008000, as the next test sets it, would give 5 and
    // fail here.
    EXPECT_GE(uint32_t(version) >> 24, 6u);
    int32_t drawing = 0;
    EXPECT_EQ(GetSystemAttribute(FourCC("qd  "), &drawing), noErr);
    EXPECT_NE(drawing, 0);
    EXPECT_EQ(StartMovieToolbox(), noErr);
    EXPECT_EQ(GetSystemAttribute(FourCC("abcd"), &drawing), gestaltUndefSelectorErr);
    TerminateToolbox();
    EXPECT_FALSE(IsToolboxStarted());
}

TEST(ToolboxStart, ATestCanMakeItAnswerAsAnOlderLayer) {
    ToolboxAnswers answers;
    answers.version = 0x05008000;
    answers.movieStartResult = -2093;
    SetToolboxAnswers(answers);
    int32_t version = 0;
    EXPECT_EQ(GetSystemAttribute(FourCC("qtim"), &version), noErr);
    EXPECT_EQ(version, 0x05008000);
    EXPECT_EQ(StartMovieToolbox(), -2093);
    // Without this, later tests would go on getting version 5 and the failed movie start.
    ResetToolboxAnswers();
}

}  // namespace
