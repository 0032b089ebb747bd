// The image editor in real windows: a new image for a selected star is added, moved, grown
// and undone, Cancel takes it away and OK keeps it (read again from the list's file as at a
// restart); pictures come from a file, the clipboard or the loopback survey and show in
// the preview; a short or unreadable survey answer is said; deletion asks first; the
// details dialog refuses a magnitude that is no number.
#include <windows.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>

#include "app/app_services.h"
#include "app/program/program_classes.h"
#include "foundation/io/find_data_file.h"
#include "foundation/os/window_placement.h"
#include "toolbox/hook_list.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "framework/windows/alert.h"
#include "layers/background/background_layer.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "layers/images/image_layer.h"
#include "app/media/win32/image_details_dialog.h"
#include "app/media/win32/image_editor.h"
#include "render/pictures/image_codecs.h"
#include "render/pictures/picture_utilities.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"
#include "support/test_environment.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "tests/plugins/online/win32/loopback_support.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/support/win32/window_pixels.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace planet_layer_test;

using caelix_test::kDegree;
// One kind number ties the fixture together: MakeList writes it into the list, SetUp makes it the
// main list's kind, and Handler looks the list up by it. A different number in one place would
// leave Handler without its list.
constexpr int32_t kEditKind = 7655;

// Gives a vector of length 1 from right ascension and declination in degrees: x points to 0, 0 and
// z to the pole. For example 90, 0 gives 0, 1, 0 to within rounding. Because the length is 1, the
// small differences measured between centres below read as angles in radians.
TCartesian Equatorial(double raDegrees, double decDegrees) {
    const double a = raDegrees * kDegree, d = decDegrees * kDegree;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

using caelix_test::Text;

// A star as the selection of a star answers: Vega, magnitude 0.03, no size.
class VegaSelection : public TSelection {
public:
    VegaSelection() : TSelection(1, 9000, 1) {}
    uint32_t GetClassId() const override { return 'Vega'; }
    // A new object serves as the copy because the class holds no data of its own.
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<VegaSelection>(); }
    // Situation and time are ignored: the star stands at the same place whenever it is asked.
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = Equatorial(279.23, 38.78); }
    double GetVisualMagnitude(TSituation*) const override { return 0.03; }
    void GetName(LString& out, TSituation*) const override { out.Assign(LStr255("Vega")); }
    void GetDisplayName(LString& out, TSituation* situation, bool) const override { GetName(out, situation); }
    // Another VegaSelection counts as the same object, whichever instance it is; the cast gives
    // null, and so false, for other classes.
    bool IsSameObject(const TSelection& other) const override { return dynamic_cast<const VegaSelection*>(&other); }
};

// The colour is 0xRRGGBB, so 0xFF0000 is red. A COLORREF read from the screen has its bytes the
// other way round, which is why IsRed and IsBlue take it apart with the GetRValue family and don't
// compare it with these numbers.
PictPixels OneColour(int width, int height, uint32_t colour) {
    PictPixels image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height), colour);
    return image;
}

// Every alert asked for since the last clear, oldest first. Tests count them and read their
// messages, so a test with several steps clears the list between steps or goes on counting from
// the earlier ones.
std::vector<AlertRequest> gAlerts;
// What the next alerts are answered with; SetUp puts it back to OK, so a test that changes it
// doesn't affect the next one.
uint32_t gAlertAnswer = kAlertAnswerOK;
uint32_t Answer(const AlertRequest& request) {
    gAlerts.push_back(request);
    return gAlertAnswer;
}

// The limits are wide so that a colour slightly changed by drawing still counts. CLR_INVALID has
// all three parts at 255 and is therefore neither red nor blue, so a pixel that could not be read
// fails a check for either colour.
bool IsRed(COLORREF c) { return GetRValue(c) > 180 && GetGValue(c) < 80 && GetBValue(c) < 80; }
bool IsBlue(COLORREF c) { return GetBValue(c) > 180 && GetRValue(c) < 80 && GetGValue(c) < 80; }

class ImageEditorWindow : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // asked about here before anything is built on it.
        if (HasFatalFailure()) return;
        RegisterProgramClasses();
        user = caelix_test::MakeScratchFolder("image-editor-user");
        // The real preferences location is read before the scratch folder replaces it, status
        // included, so that TearDown can put both back.
        FolderKindLocation(kPreferencesFolderKind, savedUser, savedStatus);
        SetFolderKindLocation(kPreferencesFolderKind, user);
        // The background's layer is what SkyMiddleAt looks for to turn daylight off.
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        AddImageHandler(handlers.list, MakeList());
        savedMain = GetMainImageListKind();
        // From here on a new image goes into the fixture's list, which is why the tests see
        // Handler's count rise when an editor opens for a star.
        ResetMainImageListKindForTesting(kEditKind);
        previousList = GetHandlerList();
        situation = handlers.MakeSituation(2451545.0);
        PutSceneHandlerList(&handlers.list);   // the editor's preview and the selections find the lists there
        // With the clock stopped, the sky doesn't move on between two drawings that a test
        // compares.
        situation->GetTime()->SetRunning(kStopped);
        scene = ShowSquareScene(situation.get(), 200, false, services);
        ASSERT_NE(scene, nullptr);
        gAlerts.clear();
        gAlertAnswer = kAlertAnswerOK;
        SetAlertAnswerer(Answer);
    }
    // Takes things down in the order of their use: first the editor windows, then the scene they
    // were opened from, then the situation the scene shows, and last the global settings SetUp
    // saved.
    void TearDown() override {
        SetAlertAnswerer(nullptr);
        SetImageSurveyAddress("");
        // One test points this at a placement on its own stack, which is gone by now. It is
        // cleared before the windows below are deleted, since a closing editor writes its size
        // there.
        app->imageEditorPlacement = nullptr;
        app.Install();
        // Walks a copy of the window list, since deleting a window while walking the list itself
        // could upset the loop. A test that stopped early at an ASSERT may have left such windows
        // open.
        for (LWindow* window : std::vector<LWindow*>(LWindow::GetWindowList()))
            if (dynamic_cast<TImageEditor*>(window) != nullptr || dynamic_cast<TImageDetailsDialog*>(window) != nullptr)
                delete window;
        delete scene;
        SceneWindowTest::TearDown();
        situation.reset();
        PutSceneHandlerList(previousList);
        ResetMainImageListKindForTesting(savedMain);
        SetFolderKindLocation(kPreferencesFolderKind, savedUser, savedStatus);
    }
    // Builds the list in memory with a single image, the ring, whose 880 is magnitude 8.80 in
    // hundredths. The save path lies in the scratch folder, so nothing is written until a save and
    // then only there. Images are numbered from 1: the ring is 1 and an image added by a test is
    // 2.
    std::unique_ptr<TImageLH> MakeList() {
        TValueList list(nullptr);
        list.SetString(LStr255("ListType"), LStr255("Image List"), false);
        list.SetString(LStr255("Name"), LStr255("Editor Fixture"), false);
        list.SetLong(LStr255("Kind"), kEditKind, false);
        auto handler = std::make_unique<TImageLH>(list, user + "Editor Fixture.txt");
        TImageObject ring(Equatorial(283.4, 33.0), 2 * kDegree, 7, 100, 1, 880, -1, LStr255("Ring"), LStr255(), LStr255());
        handler->AddImageObject(ring, nullptr);
        return handler;
    }
    // Looks the handler up afresh at each call. The cast is not checked and relies on SetUp having
    // added a TImageLH under this kind.
    TImageLH& Handler() { return *static_cast<TImageLH*>(handlers.list.FindHandler(kEditKind)); }
    // Takes exactly four letters and the closing zero, so a pane name of another length doesn't
    // compile. The message goes straight to the editor and is handled before Send returns.
    void Send(TImageEditor& editor, const char (&pane)[5]) {
        TMessage message(int32_t(FourCC(pane)));
        editor.ReceiveMessage(&message);
    }
    // Serves the editor as well as the details dialog: msg_OK and msg_Cancel are numbers, so they
    // choose this overload.
    void Send(LDialogBox& dialog, int32_t number) {
        TMessage message(number);
        dialog.ReceiveMessage(&message);
    }
    // The middle of the document's sky view, turned to an image of the list at a 1-degree view
    // with the sky dark.
    COLORREF SkyMiddleAt(int32_t number) {
        if (auto* background = dynamic_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind)))
            background->Options().SetDaylight(false);
        scene->SetFieldOfView(0.5 * kDegree, false);
        // The picture stands where the observer sees its place (at this field the tilt is
        // a few pixels, more than a small picture's half).
        TCartesian seen = Handler().GetImage(number)->Centre();
        // Changes the vector in place from the catalogue direction to the observed one; the gaze
        // must be set from the result.
        ApparentStarDirection(situation.get(), seen);
        scene->GetProjector().SetGazeDirection(4, seen, true);
        // A full redraw is asked for and then done at once, so the pixel read next belongs to this
        // view and not to an earlier drawing.
        scene->ForceFullRedraw();
        scene->DrawNow();
        // The scene is a square of 200 pixels, so 100, 100 is its middle.
        return PixelAt(100, 100);
    }
    // The middle of the editor's preview sky, drawn now.
    static COLORREF PreviewMiddle(TImageEditor& editor) {
        TScene* preview = editor.GetPreviewScene();
        // Without a preview the answer is a colour that is neither red nor blue.
        if (preview == nullptr) return CLR_INVALID;
        editor.RedrawPreview();
        QDRect frame;
        preview->GetFrameRectInWindow(frame);
        return caelix_test::ClientPixel(editor.GetWindowHandle(), (frame.left + frame.right) / 2,
                                        (frame.top + frame.bottom) / 2);
    }
    // Writes the list and reads it back, as the next start would.
    std::unique_ptr<TImageLH> Reread() {
        // Going through the file means that only what was really saved can be found in the result;
        // the handler in memory is left alone. A file that can't be read gives null, which the
        // caller has to check.
        EXPECT_EQ(Handler().SaveList(), 0);
        FSSpec spec;
        EXPECT_EQ(MakeFileSpecFromPath(Handler().GetSavePath().c_str(), &spec), noErr);
        std::unique_ptr<TValueList> text = TValueListText::CreateFromFile(&spec, true);
        return text ? std::make_unique<TImageLH>(*text, Handler().GetSavePath()) : nullptr;
    }

    SolarSystemHandlers handlers;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    // A working copy of the program's services: a changed field takes effect with Install, as the
    // placement test and TearDown do it.
    TScopedServices<TAppServices> app{AppServices, InstallAppServices};
    gl_test::TestGLServices services;
    std::string user, savedUser;
    int16_t savedStatus = 0;
    int32_t savedMain = 0;
    TLHList* previousList = nullptr;
};

TEST_F(ImageEditorWindow, ANewImageForAStarMovesGrowsUndoesAndCancelTakesItAway) {
    TImageEditor* editor = TImageEditor::OpenNewImageEditor(scene, VegaSelection());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(TImageEditor::GetOpenEditor(), editor);
    // The image joins the list as soon as the editor opens, before OK: the ring and the new one
    // make 2.
    ASSERT_EQ(Handler().GetImageCount(), 2);
    TImageObject* image = editor->GetCurrentImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Text(image->name), "Image of Vega");
    // The star's 0.03 in hundredths.
    EXPECT_EQ(image->magnitude, 3);
    LStr255 title;
    editor->GetCaption(title);
    EXPECT_EQ(Text(title), "Image Editor - Image of Vega");
    const LPane* remove = editor->FindPaneWithId(kImageEditorDeletePane);
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->IsVisible()) << "a new image is taken away with Cancel";

    // The editor changes the image itself, so the starting state has to be copied; a second
    // pointer would follow the edits.
    TImageObject start;
    start.CopyFrom(*image);
    for (int i = 0; i < 3; ++i) Send(*editor, "PosR");
    Send(*editor, "Larg");
    // The undo checks below mean something only if the edits did change the image, so growth and
    // movement are proved first.
    EXPECT_GT(image->Width(), start.Width() * 1.001);
    TCartesian moved;
    EXPECT_GT(TCartesian::Subtract(moved, image->Centre(), start.Centre()).Length(), 1e-6);
    editor->DispatchCommand(111, nullptr);   // Undo: the growing
    EXPECT_NEAR(image->Width(), start.Width(), start.Width() * 1e-6);
    editor->DispatchCommand(111, nullptr);   // Undo: the three moves at once
    EXPECT_LT(TCartesian::Subtract(moved, image->Centre(), start.Centre()).Length(), 1e-9);

    Send(*editor, msg_Cancel);
    // Lets the messages still waiting run before the editor is expected to be gone.
    caelix_test::PumpPending();
    EXPECT_EQ(Handler().GetImageCount(), 1);
    EXPECT_EQ(TImageEditor::GetOpenEditor(), nullptr);
}

TEST_F(ImageEditorWindow, OKKeepsANewImageWithItsPictureFromAFileAcrossARestart) {
    TImageEditor* editor = TImageEditor::OpenNewImageEditor(scene, VegaSelection());
    ASSERT_NE(editor, nullptr);
    const std::string file = user + "wide-red.png";
    std::vector<uint8_t> png;
    // PNG loses nothing, so the file holds exactly this red.
    ASSERT_TRUE(EncodeImageBytes(OneColour(80, 40, 0xFF0000), kImagePNG, 100, png));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    const double width = editor->GetCurrentImage()->Width();
    // Checked before the picture is stored, so that red afterwards can only come from the file.
    EXPECT_FALSE(IsRed(PreviewMiddle(*editor)));
    ASSERT_TRUE(editor->StorePictureFile(file));
    EXPECT_TRUE(IsRed(PreviewMiddle(*editor))) << "the preview shows the picture: " << std::hex << PreviewMiddle(*editor);
    // The picture is 80 by 40, twice as wide as high: the width stays and the height becomes half
    // of it.
    EXPECT_NEAR(editor->GetCurrentImage()->Height(), width / 2, width * 0.01) << "the outline takes the picture's shape";
    EXPECT_NEAR(editor->GetCurrentImage()->Width(), width, width * 0.01);
    EXPECT_TRUE(editor->FindPaneWithId(kImageEditorHasPicturePane)->IsVisible());
    Send(*editor, msg_OK);
    caelix_test::PumpPending();
    EXPECT_TRUE(IsRed(SkyMiddleAt(2))) << "OK shows the image's layer in the sky: " << std::hex << SkyMiddleAt(2);

    std::unique_ptr<TImageLH> again = Reread();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->GetImageCount(), 2);
    EXPECT_EQ(Text(again->GetImage(2)->name), "Image of Vega");
    std::string picture;
    // The picture is found by the image's name, so this also shows that the name read back still
    // leads to its file.
    EXPECT_TRUE(again->MakeImageFilePath(again->GetImage(2)->name, picture));
    EXPECT_GT(again->GetImage(2)->preferredFieldOfView, 0.0) << "OK takes the preview's field of view";
}

TEST_F(ImageEditorWindow, APictureFromTheClipboardAndCancelPutsTheOldOneBack) {
    TImageEditor* editor = TImageEditor::EditImage(scene, Handler(), 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->FindPaneWithId(kImageEditorDeletePane)->IsVisible());
    EXPECT_FALSE(editor->FindPaneWithId(kImageEditorHasPicturePane)->IsVisible());
    ASSERT_TRUE(PutDIBOnClipboard(PackedDIBOfPixels(OneColour(40, 40, 0x0000FF))));
    editor->HandleCommand(114, nullptr);   // Paste
    EXPECT_TRUE(editor->FindPaneWithId(kImageEditorHasPicturePane)->IsVisible());
    Send(*editor, msg_OK);
    caelix_test::PumpPending();
    EXPECT_TRUE(IsBlue(SkyMiddleAt(1))) << std::hex << SkyMiddleAt(1);

    // This editor starts from the blue picture already kept with OK, so Cancel has to bring back
    // blue, not an image without a picture.
    editor = TImageEditor::EditImage(scene, Handler(), 1);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(PutDIBOnClipboard(PackedDIBOfPixels(OneColour(40, 40, 0xFF0000))));
    editor->HandleCommand(114, nullptr);
    EXPECT_TRUE(IsRed(SkyMiddleAt(1))) << "the sky shows the edit at once: " << std::hex << SkyMiddleAt(1);
    Send(*editor, msg_Cancel);
    caelix_test::PumpPending();
    EXPECT_TRUE(IsBlue(SkyMiddleAt(1))) << "Cancel brought the pasted picture back: " << std::hex << SkyMiddleAt(1);
}

// The survey's pictures come from the loopback HTTP server the test fixture starts.
class LoopbackImageSurvey : public ImageEditorWindow {};

TEST_F(LoopbackImageSurvey, ADownloadedPictureShowsAndShortOrUnreadableAnswersAreSaid) {
    const loopback::TServers servers = loopback::FindServers();
    if (!servers.Running()) GTEST_SKIP() << "the loopback servers are not running";
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodeImageBytes(OneColour(64, 64, 0xFF0000), kImagePNG, 100, png));
    // Puts the picture into the folder the server hands files out from, under the name the address
    // below asks for.
    loopback::WriteFile(loopback::FilesFolder() + "/survey-red.png", std::string(png.begin(), png.end()));
    TImageEditor* editor = TImageEditor::EditImage(scene, Handler(), 1);
    ASSERT_NE(editor, nullptr);
    SetImageSurveyAddress(servers.Http("/files/survey-red.png?s=_s_&r=_r_&d=_d_&w=_w_&h=_h_"));
    Send(*editor, "DSSd");
    EXPECT_TRUE(gAlerts.empty());
    EXPECT_TRUE(editor->FindPaneWithId(kImageEditorHasPicturePane)->IsVisible());
    Send(*editor, msg_OK);
    caelix_test::PumpPending();
    EXPECT_TRUE(IsRed(SkyMiddleAt(1))) << std::hex << SkyMiddleAt(1);

    editor = TImageEditor::EditImage(scene, Handler(), 1);
    ASSERT_NE(editor, nullptr);
    SetImageSurveyAddress(servers.Http("/bytes/60"));
    Send(*editor, "DSSd");
    // 60 bytes get message 35 and 5000 bytes that are no picture get message 33, so the user can
    // tell the two failures apart. The list isn't cleared in between, which is why the second
    // alert is at index 1.
    ASSERT_EQ(gAlerts.size(), 1u) << "a short answer is said";
    EXPECT_EQ(Text(gAlerts[0].message), Text(LStr255(10032, 35)));
    SetImageSurveyAddress(servers.Http("/bytes/5000"));
    Send(*editor, "DSSd");
    ASSERT_EQ(gAlerts.size(), 2u);
    EXPECT_EQ(Text(gAlerts[1].message), Text(LStr255(10032, 33)));
    // OK and not Cancel: Cancel would restore the picture in any case, while after OK the red
    // shows that the failed downloads themselves left it alone.
    Send(*editor, msg_OK);
    caelix_test::PumpPending();
    EXPECT_TRUE(IsRed(SkyMiddleAt(1))) << "neither changed the picture";
}

TEST_F(ImageEditorWindow, ANewEditorOpensAtTheSizeTheLastOneWasLeftAtAndThePreferencesKeepIt) {
    TWindowPlacement placement;
    app->imageEditorPlacement = &placement;
    app.Install();
    TImageEditor* editor = TImageEditor::EditImage(scene, Handler(), 1);
    ASSERT_NE(editor, nullptr);
    const QDRect first = editor->GetContentRectGlobal();
    // The two amounts differ, so a swap of width and height would show, and neither is zero, so a
    // window opened at its usual size would fail.
    const int16_t width = int16_t(first.right - first.left + 37), height = int16_t(first.bottom - first.top + 23);
    editor->ResizeContentTo(width, height);
    // Cancel gives up the edits to the image but still records the window's size.
    Send(*editor, msg_Cancel);
    caelix_test::PumpPending();
    EXPECT_EQ(placement.right - placement.left, width);
    EXPECT_EQ(placement.bottom - placement.top, height);
    EXPECT_FALSE(placement.firstFlag);

    // Opened by the other route, for a new image, to show that both ways of opening share the one
    // size.
    editor = TImageEditor::OpenNewImageEditor(scene, VegaSelection());
    ASSERT_NE(editor, nullptr);
    const QDRect second = editor->GetContentRectGlobal();
    EXPECT_EQ(second.right - second.left, width);
    EXPECT_EQ(second.bottom - second.top, height);
}

TEST_F(ImageEditorWindow, DeletionAsksFirstAndTheDetailsRefuseAMagnitudeThatIsNoNumber) {
    TImageEditor* editor = TImageEditor::EditImage(scene, Handler(), 1);
    ASSERT_NE(editor, nullptr);
    Send(*editor, "Deta");
    TImageDetailsDialog* details = nullptr;
    for (LWindow* window : LWindow::GetWindowList())
        if (auto* d = dynamic_cast<TImageDetailsDialog*>(window)) details = d;
    ASSERT_NE(details, nullptr);
    LStr255 text;
    details->FindPaneWithId(PaneIDT(FourCC("Magn")))->GetCaption(text);
    EXPECT_EQ(Text(text), "8.80");
    // One bad entry and one good one: the word must be refused while the new name is still taken.
    details->FindPaneWithId(PaneIDT(FourCC("Magn")))->SetCaption(LStr255("bright"));
    details->FindPaneWithId(PaneIDT(FourCC("Nam1")))->SetCaption(LStr255("Lyra Ring"));
    // Tells the dialog that the name field changed; setting the caption alone is not relied on for
    // that.
    Send(*details, int32_t(FourCC("Nam1")));
    gAlerts.clear();
    // 900 is the dialog's OK.
    Send(*details, 900);
    EXPECT_EQ(gAlerts.size(), 1u) << "refused without a word";
    EXPECT_EQ(editor->GetCurrentImage()->magnitude, 880) << "refused, the old value kept";
    EXPECT_EQ(Text(editor->GetCurrentImage()->name), "Lyra Ring");
    details->FindPaneWithId(PaneIDT(FourCC("Magn")))->GetCaption(text);
    EXPECT_EQ(Text(text), "8.80");
    // Past the range: pulled in and told, the dialog staying with the value taken shown;
    // a second OK takes it.
    details->FindPaneWithId(PaneIDT(FourCC("Magn")))->SetCaption(LStr255("99"));
    gAlerts.clear();
    Send(*details, 900);
    EXPECT_EQ(gAlerts.size(), 1u) << "pulled in without a word";
    // 99 is pulled in to the upper limit of 50.00, kept as 5000 hundredths.
    EXPECT_EQ(editor->GetCurrentImage()->magnitude, 5000);
    details->FindPaneWithId(PaneIDT(FourCC("Magn")))->GetCaption(text);
    EXPECT_EQ(Text(text), "50.00");
    bool open = false;
    // Only compares addresses and never follows the pointer, so the check holds even if the dialog
    // had been closed.
    for (LWindow* window : LWindow::GetWindowList()) open = open || window == details;
    EXPECT_TRUE(open) << "closed on a value pulled in";
    gAlerts.clear();
    // The field now shows 50.00, which is within the range, so this time nothing is said.
    Send(*details, 900);
    EXPECT_TRUE(gAlerts.empty());
    caelix_test::PumpPending();
    gAlerts.clear();

    // Cancel first: the question must come up once and the ring must stay. Only the same button
    // answered with OK removes it, and the editor closes with its image, so the editor pointer
    // must not be used after that.
    gAlertAnswer = kAlertAnswerCancel;
    Send(*editor, "Dele");
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_EQ(Handler().GetImageCount(), 1);
    gAlertAnswer = kAlertAnswerOK;
    Send(*editor, "Dele");
    caelix_test::PumpPending();
    EXPECT_EQ(Handler().GetImageCount(), 0);
    EXPECT_EQ(TImageEditor::GetOpenEditor(), nullptr);
}

}  // namespace
