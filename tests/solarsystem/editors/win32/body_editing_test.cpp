// Editing a body as a user does: typing into the number fields beside the sliders, the
// File menu's new-body commands, and the body's own surface picture from a file or the
// clipboard, copied and cleared again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/io/find_data_file.h"
#include "ephemeris/elements/two_line_elements.h"
#include "foundation/messaging/periodical.h"
#include "framework/controls/control.h"
#include "framework/controls/tabs_control.h"
#include "horizon/win32/picture_view.h"
#include "panels/widgets/validated_fields.h"
#include "render/pictures/image_codecs.h"
#include "render/pictures/picture_utilities.h"
#include "solarsystem/surface/win32/surface_images.h"
#include "solarsystem/surface/win32/user_surface_images.h"
#include "tests/solarsystem/editors/win32/elements_window_support.h"

namespace elements_window_test {
namespace {

// The string is built from the length the field reports, so it does not depend on a terminator in
// the buffer.
std::string FieldText(LEditText& field) {
    char text[128] = {};
    int32_t length = 0;
    field.GetText(text, sizeof text, length);
    return std::string(text, size_t(length));
}

// Characters typed into the field as the keyboard sends them, the field holding the focus.
void TypeInto(TFloatField& field, const char* text) {
    LCommander::ChangeTarget(&field);
    // Selecting from 0 to -1 marks the whole text, so the first character typed replaces the old
    // number instead of being added to it. The focus has to be moved before this.
    SendMessageA(field.GetOwnNativeWindow(), EM_SETSEL, 0, -1);
    // Each character is a message of its own, so the field sees every partial text: "0.9" arrives
    // as "0", "0." and "0.9". The cast to uint8_t keeps a character above 127 from being widened
    // to a negative value.
    for (const char* c = text; *c != 0; ++c) SendMessageA(field.GetOwnNativeWindow(), WM_CHAR, WPARAM(uint8_t(*c)), 1);
    caelix_test::PumpPending();
}

// The elements as two lines: every element at once, to see that nothing changed.
std::string ComposedLines(const TKeplerianElements& elements) {
    // Two such strings can only differ by what the two-line format has digits for; a smaller
    // change would not show.
    std::string one, two;
    ComposeTwoLines(elements, one, two, nullptr);
    return one + "\n" + two;
}

// Moving the target to the window takes the focus from the field. That ends the typing: the field
// then writes its value out, or puts the former one back.
void Leave(TOEWindow& window) {
    LCommander::ChangeTarget(&window);
    caelix_test::PumpPending();
}

std::string WritePicture(const std::string& path, int width, int height) {
    PictPixels image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height), 0x3366CC);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(EncodeImageBytes(image, kImagePNG, 0, bytes));
    // The stream is a temporary, so the file is written and closed when this statement ends,
    // before the path is handed to anyone who reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

class BodyEditing : public ElementsWindow {
protected:
    TOEWindow* NewComet(const char* name) {
        AddBodyInElementsWindow(kSun, 2, LStr255(name));
        return OnlyWindow();
    }
    // The body tab, where the picture and its buttons are.
    static void ShowBodyTab(TOEWindow& window) {
        if (auto* tabs = dynamic_cast<LTabsControl*>(window.FindPaneWithId(PaneIDT(FourCC("Tabs"))))) tabs->SetNumericValue(2);
        caelix_test::PumpPending();
    }
    static bool ClearEnabled(TOEWindow& window) { return window.FindPaneWithId(PaneIDT(FourCC("Cle1")))->IsEnabled(); }
    // Callers append the file name directly to this path, so it has to end in a separator.
    static std::string MapsFolder() {
        std::string folder;
        EXPECT_TRUE(ResolveFolderKind(kPreferencesFolderKind, LStr255(10042, 36), true, folder));
        return folder;
    }
    static std::string Shown(TOEWindow& window) {
        // The spec starts zeroed, so if the view is not found the path is made from an empty spec
        // and not from stray memory.
        FSSpec file{};
        if (auto* view = dynamic_cast<TQTImageView*>(window.FindPaneWithId(PaneIDT(FourCC("Pic1"))))) view->GetImageFile(file);
        return FileSpecPath(file);
    }
};

TEST_F(BodyEditing, TypingIntoASlidersFieldEditsTheBody) {
    TOEWindow* window = NewComet("Typed");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetEditor(), nullptr);
    // The two panes' ids differ only in the case of the first letter: "ecce" is the number field,
    // "Ecce" the slider beside it.
    auto* field = dynamic_cast<TFloatField*>(window->GetEditor()->FindPaneWithId(PaneIDT(FourCC("ecce"))));
    auto* slider = dynamic_cast<TNeoSlider*>(window->GetEditor()->FindPaneWithId(PaneIDT(FourCC("Ecce"))));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(slider, nullptr);
    TKeplerianElements* elements = window->GetBody()->GetElements();
    // The perihelion distance is read before any typing because a comet's eccentricity edit must
    // keep it. It has to survive the partial numbers "0" and "0." as well as the final 0.9.
    const double T = window->GetTime(), q = elements->GetPerihelionDistanceAt(T);

    TypeInto(*field, "0.9");
    EXPECT_NEAR(elements->GetEccentricityAt(T), 0.9, 1e-9) << "each typed character edits the body at once";
    EXPECT_NEAR(elements->GetPerihelionDistanceAt(T), q, 1e-9 * q);
    EXPECT_DOUBLE_EQ(slider->GetHighValue(), 0.9);
    EXPECT_EQ(FieldText(*field), "0.9") << "the text being typed is not rewritten under the caret";
    Leave(*window);
    EXPECT_EQ(FieldText(*field), "0.900000") << "the field writes its value out when left";

    TypeInto(*field, "-");   // no number yet: nothing changes
    EXPECT_NEAR(elements->GetEccentricityAt(T), 0.9, 1e-9);
    Leave(*window);
    EXPECT_NEAR(elements->GetEccentricityAt(T), 0.9, 1e-9) << "a text that is no number puts the value back";
    EXPECT_EQ(FieldText(*field), "0.900000");

    // A slider's move writes the field, and that text is not heard back as a second edit.
    Drag(*window->GetEditor(), FourCC("Ecce"), 0.5);
    // No Leave is needed here: text written by the slider has its six decimals at once, while
    // typed text gets them only when the field is left.
    EXPECT_EQ(FieldText(*field), "0.500000");
    EXPECT_NEAR(elements->GetEccentricityAt(T), 0.5, 1e-9);
}

// The asteroid's and the AMSAT form's numbers typed beyond what their elements take are
// refused with the field's label and range, and the field and the elements go back to what
// they held before the typing (they were pulled in by the setters without a word). A number
// below a positive minimum waits while more digits may bring it in ("0" of "0.8").
TEST_F(BodyEditing, AsteroidAndSatelliteNumbersBeyondTheirRangeAreRefused) {
    // Several of these pass through numbers that are in range: "400" is first "4", then "40", and
    // each may already have changed the orbit. Going back therefore means the state before the
    // first character, not the last number accepted. In form 3 the number fields have the
    // capitalised ids, such as "Ecce", that belong to sliders in the comet's form.
    const struct {
        int32_t type;
        int16_t form;     // 0: the type's own
        uint32_t field;   // the number field's pane id
        const char* typed;
        const char* label;
    } cases[] = {{5, 0, FourCC("ecce"), "0.999", "Eccentricity"}, {5, 0, FourCC("mdis"), "0", "Distance (AU)"},
                 {5, 0, FourCC("mdis"), "-5", "Distance (AU)"},  {5, 0, FourCC("incl"), "400", "Inclination"},
                 {4, 3, FourCC("Asce"), "400", "RA of node"},   {4, 3, FourCC("Ecce"), "1", "Eccentricity"},
                 {4, 3, FourCC("MMot"), "-1", "Mean motion"},   {4, 3, FourCC("DRat"), "-0.001", "Decay"},
                 {4, 3, FourCC("Maly"), "-5", "Mean anomaly"}};
    for (const auto& c : cases) {
        AddBodyInElementsWindow(c.type == 4 ? kEarth : kSun, c.type, LStr255("Ranged"));
        TOEWindow* window = OnlyWindow();
        ASSERT_NE(window, nullptr) << c.typed;
        TMessage form(FourCC("KPop"), c.form);
        // The form is switched before the editor and its field are looked up, so that the field
        // found belongs to the form under test.
        if (c.form != 0) window->ReceiveMessage(&form);
        ASSERT_NE(window->GetEditor(), nullptr);
        auto* field = dynamic_cast<TFloatField*>(window->GetEditor()->FindPaneWithId(PaneIDT(c.field)));
        ASSERT_NE(field, nullptr) << c.typed;
        TKeplerianElements* elements = window->GetBody()->GetElements();
        // The text and the elements are both recorded before typing, since a field could show the
        // old number again while the orbit kept the new one.
        const std::string shown = FieldText(*field);
        const std::string before = ComposedLines(*elements);
        gSeams.alerts.clear();
        TypeInto(*field, c.typed);
        Leave(*window);
        // The idlers get a turn before the alerts are counted, so that one put off until idle time
        // is included. Exactly one is expected, so a number refused twice fails too.
        LPeriodical::RunIdlers(nullptr);
        ASSERT_EQ(gSeams.alerts.size(), 1u) << c.typed << " was taken without a word; the field reads " << FieldText(*field);
        EXPECT_NE(gSeams.alerts[0].find(c.label), std::string::npos) << gSeams.alerts[0];
        EXPECT_NE(gSeams.alerts[0].find(" to "), std::string::npos) << "the range is told: " << gSeams.alerts[0];
        EXPECT_EQ(FieldText(*field), shown) << c.typed;
        EXPECT_EQ(ComposedLines(*elements), before) << c.typed << ": the elements went back";
        // Each turn takes its window from OnlyWindow, so this one has to be gone before the next
        // body is added.
        delete window;
    }
}

TEST_F(BodyEditing, ANumberOnItsWayIntoTheRangeIsTakenOnceWhole) {
    AddBodyInElementsWindow(kSun, 5, LStr255("Near"));
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    auto* field = dynamic_cast<TFloatField*>(window->GetEditor()->FindPaneWithId(PaneIDT(FourCC("mdis"))));
    ASSERT_NE(field, nullptr);
    gSeams.alerts.clear();
    // On its way to 0.8 the field holds "0" and "0.", which lie below the smallest distance
    // allowed. More digits can still bring the number into range, so they must raise no alert.
    TypeInto(*field, "0.8");
    // The message after << is evaluated only when the check fails, and then the list has at least
    // one entry, so alerts[0] is not read from an empty list.
    EXPECT_TRUE(gSeams.alerts.empty()) << gSeams.alerts[0];
    EXPECT_NEAR(window->GetBody()->GetElements()->GetSemiMajorAxis(), 0.8, 1e-9);
    Leave(*window);
    LPeriodical::RunIdlers(nullptr);
    EXPECT_TRUE(gSeams.alerts.empty()) << gSeams.alerts[0];
}

// Unlike the orbit fields above, this one pulls the number in instead of refusing it. Magnitudes
// are stored in hundredths: 12.5 becomes 1250, and 99 is cut to 30, stored as 3000.
TEST_F(BodyEditing, ABodyFieldTypedBeyondItsLimitIsHeldThere) {
    TOEWindow* window = NewComet("Faint");
    ASSERT_NE(window, nullptr);
    ShowBodyTab(*window);
    auto* field = dynamic_cast<TFloatField*>(window->FindPaneWithId(PaneIDT(FourCC("magn"))));
    ASSERT_NE(field, nullptr);
    TypeInto(*field, "12.5");
    EXPECT_EQ(window->GetBody()->GetAbsoluteMagnitude(), 1250);
    TypeInto(*field, "99");
    EXPECT_EQ(window->GetBody()->GetAbsoluteMagnitude(), 3000) << "the magnitude stops at 30";
}

TEST_F(BodyEditing, TheFileMenusNewBodyCommandsOpenANewBodysWindow) {
    TSkyWindow* sky = dynamic_cast<TSkyWindow*>(Docs()[0]->GetWindow());
    ASSERT_NE(sky, nullptr);
    const struct {
        WPARAM command;
        int32_t parent, type;
    } cases[] = {{8025, kSun, 2}, {8026, kSun, 5}, {8027, kEarth, 4}};
    for (const auto& c : cases) {
        // This is the message Windows sends for a menu choice: the command in the low word and 0
        // in the high word.
        SendMessageA(sky->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(c.command, 0), 0);
        caelix_test::PumpPending();
        TOEWindow* window = OnlyWindow();
        ASSERT_NE(window, nullptr) << c.command;
        EXPECT_EQ(window->GetBody()->GetParentCode(), c.parent) << c.command;
        EXPECT_EQ(window->GetBody()->mBodyType, c.type) << c.command;
        EXPECT_FALSE(window->IsReadOnly());
        // The answer is set before RequestClose because closing asks what to do with the new body
        // and takes the reply from here.
        gSeams.answers = {kAlertAnswerOther};   // undo: the new body goes again
        window->RequestClose();
        EXPECT_TRUE(TOEWindow::GetOpenWindows().empty());
    }
}

TEST_F(BodyEditing, AChosenPictureBecomesTheBodysOwnAndIsRefusedWhenTooSmall) {
    // The name has both a slash and a dot so that the stem shows each of them replaced by an
    // underscore; the space stays.
    TOEWindow* window = NewComet("C/2023 A3.b");
    ASSERT_NE(window, nullptr);
    ShowBodyTab(*window);
    TStaticPlanet* body = window->GetBody();
    const std::string folder = MapsFolder();
    const std::string stem = UserImageStem(body->Name());
    EXPECT_EQ(stem, "C_2023 A3_b") << "no separators and no dots in the file's name";
    EXPECT_FALSE(ClearEnabled(*window));

    // The path is set before the click, since the button's file choice is answered from this list.
    gSeams.chosenPaths = {WritePicture(mRoot + "small.png", 20, 20)};
    Click(*window, FourCC("Set1"));
    ASSERT_EQ(gSeams.alerts.size(), 1u) << "a picture of 20 x 20 pixels is refused";
    EXPECT_EQ(gSeams.alerts[0], "This picture cannot be used as the body's surface.");
    EXPECT_FALSE(std::filesystem::exists(folder + stem + ".png"));
    EXPECT_FALSE(ClearEnabled(*window));

    gSeams.chosenPaths = {WritePicture(mRoot + "surface.png", 64, 32)};
    Click(*window, FourCC("Set1"));
    // The count still includes the refusal above, so 1 means that the 64 x 32 picture raised no
    // alert of its own.
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(folder + stem + ".png"));
    EXPECT_TRUE(ClearEnabled(*window));
    ASSERT_NE(FindSurfaceImage(*body), nullptr) << "the body's globe wears it";
    // The path shown is that of the copy in the maps folder, named after the body, and not that of
    // the file the user chose.
    EXPECT_EQ(Shown(*window), folder + stem + ".png");
    // Copy puts the shown picture on the clipboard.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Emptying the clipboard first makes sure that a picture found below was not left there
    // earlier. It is closed again before the click because only one window can have it open at a
    // time.
    EmptyClipboard();
    CloseClipboard();
    Click(*window, FourCC("Cop1"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));

    // The picture from the clipboard replaces it; the other file goes.
    PictPixels pasted;
    // At 40 x 40 this picture is large enough to be taken, where 20 x 20 was refused.
    pasted.width = pasted.height = 40;
    pasted.pixels.assign(40 * 40, 0xCC6633);
    ASSERT_TRUE(PutDIBOnClipboard(PackedDIBOfPixels(pasted)));
    Click(*window, FourCC("Pas1"));
    // A pasted picture is stored as .pct and a chosen one here as .png, so writing the new file
    // does not overwrite the old. The old one has to be removed, or the body would have two
    // pictures under one stem.
    EXPECT_TRUE(std::filesystem::exists(folder + stem + ".pct"));
    EXPECT_FALSE(std::filesystem::exists(folder + stem + ".png"));
    EXPECT_EQ(Shown(*window), folder + stem + ".pct");

    Click(*window, FourCC("Cle1"));
    // Clearing must undo all of it: the file on disk, the picture found under the body's name, the
    // button's enabled state and the view.
    EXPECT_FALSE(std::filesystem::exists(folder + stem + ".pct"));
    EXPECT_FALSE(ClearEnabled(*window));
    EXPECT_EQ(FindUserImage(body->Name()), nullptr);
    EXPECT_EQ(Shown(*window), "") << "a comet has no map of the program's";
}

}  // namespace
}  // namespace elements_window_test
