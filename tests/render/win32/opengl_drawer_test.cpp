// The OpenGL drawer on llvmpipe: contexts, the fallback to GDI, frames, presets and the
// state caches, read back with glGet and glReadPixels.
#include "opengl_fixture.h"
#include "render/port/tavrin_gdi.h"

namespace gl_test {
namespace {

using OpenGLDrawerTest = OpenGLTest;

TEST_F(OpenGLDrawerTest, EveryDrawerAddsOneSharedContextAndTheMasterStays) {
    // SetUp has already made one drawer, so the count is taken as a baseline and the rest of the
    // test works with differences from it.
    const size_t withOne = TOpenGLDrawer::SharedContexts().size();
    ASSERT_GE(withOne, 2u);   // the master and this drawer's own
    {
        auto second = MakeDrawer(nullptr, 230, 10);
        ASSERT_TRUE(second->IsActive());
        EXPECT_EQ(TOpenGLDrawer::SharedContexts().size(), withOne + 1);
    }
    // The second drawer's context went with its block. Dropping the fixture's drawer as well
    // leaves one fewer than the baseline but not none, since the master belongs to no single
    // drawer.
    drawer.reset();
    EXPECT_EQ(TOpenGLDrawer::SharedContexts().size(), withOne - 1);
    EXPECT_FALSE(TOpenGLDrawer::SharedContexts().empty());
}

TEST_F(OpenGLDrawerTest, ASecondAttachDoesNothing) {
    HGLRC context = drawer->GetContext();
    const size_t contexts = TOpenGLDrawer::SharedContexts().size();
    // Same view, same drawer: a repeated attach that made a new context would change the handle or
    // lengthen the shared list.
    drawer->AttachToView(view);
    EXPECT_EQ(drawer->GetContext(), context);
    EXPECT_EQ(TOpenGLDrawer::SharedContexts().size(), contexts);
}

TEST_F(OpenGLDrawerTest, CrashGuardIsWrittenBeforeTheDriverAndClearedAfter) {
    // The marks are read from the back because only the latest attach matters: true is written
    // before the driver is entered and false once it has returned. A crash in between would leave
    // the true one standing.
    ASSERT_GE(services.attemptMarks.size(), 2u);
    EXPECT_TRUE(services.attemptMarks[services.attemptMarks.size() - 2]);
    EXPECT_FALSE(services.attemptMarks.back());
    EXPECT_TRUE(services.prefs.OpenGLHere);
    EXPECT_TRUE(gLastGLAttachSucceeded);
    EXPECT_TRUE(OpenGLActive());
}

TEST_F(OpenGLDrawerTest, PreferenceOffLeavesTheDrawerInactiveWithoutAlert) {
    // Switched off only now, after SetUp has made its own drawer with OpenGL on.
    services.openGL = false;
    // With the preference off nothing is attempted, so the result of the last real attach has to
    // survive; it is compared with its earlier value.
    const bool before = gLastGLAttachSucceeded;
    auto off = MakeDrawer(nullptr, 230, 10);
    EXPECT_FALSE(off->IsActive());
    EXPECT_EQ(services.failureAlerts, 0);
    EXPECT_EQ(gLastGLAttachSucceeded, before);
    // Handing the port an inactive drawer must leave it drawing through GDI.
    TTavrinGDI::Get().UseGLContext(off.get());
    EXPECT_FALSE(TTavrinGDI::Get().IsUsingGL());
}

// No context: the view draws through GDI, OpenGL stays off for the rest of this run only.
TEST_F(OpenGLDrawerTest, AFailedContextFallsBackToGDIForThisRunOnly) {
    services.prefs.UseHardware = false;
    // The view is kept so that the test can see that the failed attach left it without a native
    // window of its own.
    LView* failedView = nullptr;
    auto failed = MakeDrawer(&failedView, 230, 10);
    EXPECT_FALSE(failed->IsActive());
    EXPECT_FALSE(failed->PrepareFrame());
    EXPECT_EQ(services.failureAlerts, 1);
    EXPECT_FALSE(gLastGLAttachSucceeded);
    EXPECT_FALSE(OpenGLActive());
    EXPECT_TRUE(OpenGLFailedThisRun());
    EXPECT_TRUE(services.openGL);   // the saved preference is untouched
    EXPECT_EQ(failedView->GetOwnNativeWindow(), nullptr);
    TTavrinGDI::Get().UseGLContext(failed.get());
    EXPECT_FALSE(TTavrinGDI::Get().IsUsingGL());
    // A later drawer of this run does not try again.
    services.prefs.UseHardware = true;
    // Hardware is allowed again here, so only the record of the earlier failure can be what
    // refuses this drawer.
    EXPECT_FALSE(MakeDrawer(nullptr, 10, 150)->IsActive());
    // The next run (here: after the record is forgotten) tries again.
    ForgetOpenGLFailure();
    EXPECT_TRUE(MakeDrawer(nullptr, 10, 150)->IsActive());
}

TEST_F(OpenGLDrawerTest, ACrashInThePreviousRunWarnsOnceAndRefuses) {
    // Stands for a run that ended between the two crash guard marks.
    services.prefs.GLAttemptFailed = true;
    EXPECT_FALSE(MakeDrawer(nullptr, 230, 10)->IsActive());
    EXPECT_EQ(services.crashAlerts, 1);
    EXPECT_TRUE(services.prefs.UserSawCrashDialog);
    // Clears the record of this run, so the second refusal comes from the saved mark alone. The
    // alert count stays at 1 because the preferences now say that the user has seen the dialog.
    ForgetOpenGLFailure();
    EXPECT_FALSE(MakeDrawer(nullptr, 230, 10)->IsActive());
    EXPECT_EQ(services.crashAlerts, 1);
}

TEST(OpenGLBudgetRules, TextureBudgetFollowsThePreferences) {
    struct Case {
        bool override;
        int32_t meg;
        bool nt;
        double expected;
    };
    // Without an override the budget is 32 on NT and 16 elsewhere. With one, 100 is taken as it
    // is, 0 gives 16, 2000 is held to 1024, and 6000 falls back to 32 instead of the limit.
    for (const Case& c : {Case{false, 0, true, 32}, Case{false, 0, false, 16}, Case{true, 0, true, 16},
                          Case{true, 6000, true, 32}, Case{true, 2000, true, 1024}, Case{true, 100, false, 100}}) {
        TGLPrefsRecord prefs;
        prefs.UseTextureOverride = c.override;
        prefs.TextureOverrideMeg = c.meg;
        EXPECT_EQ(TextureBudgetForPrefs(prefs, c.nt), c.expected) << c.meg;
    }
    int colour = 0, alpha = 0;
    ColourBitsForScreen(24, colour, alpha);
    // Packs both results into one number so that a single check covers them: 32 colour bits and 8
    // alpha bits give 3208.
    EXPECT_EQ(colour * 100 + alpha, 2400);
    ColourBitsForScreen(32, colour, alpha);
    EXPECT_EQ(colour * 100 + alpha, 3208);
    ColourBitsForScreen(16, colour, alpha);
    EXPECT_EQ(colour * 100 + alpha, 1600);
}

TEST_F(OpenGLDrawerTest, AFrameInstallsTheDrawerAndEndGivesThePortBack) {
    drawer->BeginFrame();
    EXPECT_TRUE(drawer->InFrame());
    EXPECT_EQ(TTavrinGDI::Get().GetDrawer(), drawer.get());
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The width and height that MakeDrawer gives its views.
    EXPECT_EQ(viewport[2], 200);
    EXPECT_EQ(viewport[3], 100);
    {
        // Takes the port away from the drawer for the length of this block only; its destructor
        // puts the same drawer back, inside the same frame.
        TOpenGLTurnOffForThisCall gdi;
        EXPECT_FALSE(TTavrinGDI::Get().IsUsingGL());
    }
    EXPECT_EQ(TTavrinGDI::Get().GetDrawer(), drawer.get());
    // y grows downwards from the top-left corner.
    drawer->Clear(TFloatColour(0, 0, 0, 1));
    // Preset 5 has blending off, so the red arrives unmixed.
    drawer->SetMode(5);
    // With y growing upwards the rectangle would lie along the bottom edge of the view, and (5, 5)
    // would still be black.
    drawer->FillRect(FRect(0, 0, 10, 20), TFloatColour(1, 0, 0, 1));
    EXPECT_TRUE(ColourNear(Pixel(5, 5), 0xFF0000));
    EXPECT_TRUE(ColourNear(Pixel(5, 50), 0x000000));
    drawer->EndFrame();
    EXPECT_FALSE(drawer->InFrame());
    EXPECT_FALSE(TTavrinGDI::Get().IsUsingGL());
    // Pixel returns this value when the read gives no pixels, so it can't be mistaken for the red
    // drawn there before.
    EXPECT_EQ(Pixel(5, 5), 0xFFFFFFFFu);   // nothing is read outside a frame
    drawer->SwapBuffers();
}

TEST_F(OpenGLDrawerTest, AZeroSizedViewGetsAnEmptyViewportAndAUnitProjection) {
    view->SetFrameSize(0, 0, false);
    ASSERT_TRUE(drawer->PrepareFrame());
    // Filled with -1 so that the zeros checked below must have come from OpenGL.
    GLint viewport[4] = {-1, -1, -1, -1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 0);
    EXPECT_EQ(viewport[3], 0);
    GLfloat projection[16] = {};
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // A width of zero would divide by zero; an edge of 1 stands in for it, giving 2 / (1 - 0) = 2.
    // The height works likewise, with the sign turned because y grows downwards.
    EXPECT_FLOAT_EQ(projection[0], 2.0f);    // 2 / (right - left) with right 1
    EXPECT_FLOAT_EQ(projection[5], -2.0f);   // 2 / (top - bottom) with bottom 1
    drawer->EndFrame();
}

// The OpenGL state expected after a preset. The blend factors are compared even where blending is
// off, so a preset must set them in either case.
struct PresetState {
    int32_t preset;
    bool blend;
    GLint source, destination;
    bool alphaTest;
    GLint shade;
    bool lighting;
    bool polygonSmooth;
};

TEST_F(OpenGLDrawerTest, PresetsSetTheirStates) {
    drawer->BeginFrame();
    // Presets 13 and 14 use saturated alpha only if the buffer stores alpha, and 12 depends on
    // blend colour support, so those rows are built from what this context offers.
    const bool alpha = drawer->HasAlphaBuffer();
    const PresetState table[] = {
        {1, true, GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, false, false},
        {2, true, GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, false, false},   // no sprite loaded
        {3, true, GL_SRC_ALPHA, GL_ONE, true, GL_SMOOTH, false, true},
        {4, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, GL_SMOOTH, false, false},
        {5, false, GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, false, false},
        {6, false, GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, false, false},
        {7, false, GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, true, false},
        {8, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, GL_SMOOTH, false, false},
        {9, false, GL_SRC_ALPHA, GL_ONE, true, GL_SMOOTH, false, false},
        {10, true, GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, true, false},
        {11, true, GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, false, false},
        {12, true, drawer->HasBlendColour() ? GL_ONE : GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, false, false},
        {13, true, alpha ? GL_SRC_ALPHA_SATURATE : GL_SRC_ALPHA, alpha ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, false,
         GL_SMOOTH, false, true},
        {14, alpha, alpha ? GL_SRC_ALPHA_SATURATE : GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, true, alpha},
        {15, true, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, false, GL_SMOOTH, false, false},
        {16, true, GL_SRC_ALPHA, GL_ONE, false, GL_SMOOTH, false, false},
    };
    // The presets run one after another in the same frame, so each must also undo what the one
    // before it left. Preset 4 has to switch off the alpha test and polygon smoothing of 3, and 5
    // has to put the destination factor back to GL_ONE.
    for (const PresetState& s : table) {
        drawer->SetMode(s.preset);
        EXPECT_EQ(drawer->CurrentMode(), s.preset);
        GLint source = 0, destination = 0, shade = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        glGetIntegerv(GL_SHADE_MODEL, &shade);
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, s.blend) << s.preset;
        EXPECT_EQ(source, s.source) << s.preset;
        EXPECT_EQ(destination, s.destination) << s.preset;
        EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST) == GL_TRUE, s.alphaTest) << s.preset;
        EXPECT_EQ(shade, s.shade) << s.preset;
        EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, s.lighting) << s.preset;
        EXPECT_EQ(glIsEnabled(GL_POLYGON_SMOOTH) == GL_TRUE, s.polygonSmooth) << s.preset;
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    }
    // The loop ended on preset 16, so the lit preset is set again before its material is read.
    drawer->SetMode(7);
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_FLOAT_EQ(shininess, 17.0f);
    drawer->EndFrame();
}

TEST_F(OpenGLDrawerTest, PresetCacheSkipsTheCallsAndAnUnknownPresetResets) {
    drawer->BeginFrame();
    drawer->SetMode(4);
    glDisable(GL_BLEND);   // behind the cache's back
    drawer->SetMode(4);
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "the preset in force makes no call";
    // An unknown number resets the state and is recorded as preset 1, which blends, so the
    // blending switched off above comes back.
    drawer->SetMode(99);
    EXPECT_EQ(drawer->CurrentMode(), 1);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    // CurrentMode is 1, not 99, so a second request for 99 doesn't match the preset in force and
    // can't be skipped.
    glDisable(GL_BLEND);
    drawer->SetMode(99);   // asked again: the reset runs again
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    drawer->EndFrame();
}

TEST_F(OpenGLDrawerTest, LineWidthAndTextureCachesSkipRedundantCalls) {
    drawer->BeginFrame();
    drawer->SetLineWidth(3.0f);
    // Changes the width without telling the drawer. If the next SetLineWidth made its call, the
    // width read back would be 3 and not 1.
    glLineWidth(1.0f);
    drawer->SetLineWidth(3.0f);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(width, 1.0f);

    GLuint names[2] = {};
    glGenTextures(2, names);
    drawer->BindTexture(names[0]);
    // Switches texturing off but keeps the remembered name, so binding the same texture again
    // needs only the enable.
    drawer->DisableTexturing();
    glBindTexture(GL_TEXTURE_2D, names[1]);   // behind the cache's back
    drawer->BindTexture(names[0]);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), names[1]) << "enabled again without rebinding";
    glDeleteTextures(2, names);
    drawer->EndFrame();
}

// A deleted name may come back at once from glGenTextures: every drawer sharing the lists
// must bind it again.
TEST_F(OpenGLDrawerTest, DeletingATextureResetsTheCacheOfEveryDrawer) {
    // The texture name is valid in both contexts because they share their lists, but each drawer
    // remembers its own last binding.
    auto second = MakeDrawer(nullptr, 230, 10);
    ASSERT_TRUE(second->IsActive());
    drawer->BeginFrame();
    uint32_t name = 0;
    glGenTextures(1, reinterpret_cast<GLuint*>(&name));
    drawer->BindTexture(name);
    drawer->EndFrame();
    second->BeginFrame();
    second->BindTexture(name);
    // DeleteGLTexture sets the variable it is given to 0, so the old name is copied first for the
    // comparisons.
    const uint32_t deleted = name;
    DeleteGLTexture(name);
    EXPECT_EQ(name, 0u);
    // This drawer is outside its frame when the texture is deleted, so the reset can't depend on
    // which drawer is current.
    EXPECT_NE(drawer->BoundTexture(), deleted);
    EXPECT_NE(second->BoundTexture(), deleted);
    second->EndFrame();
}

}  // namespace
}  // namespace gl_test
