// The H-R diagram over the real star catalogue, as a user sees it: Sirius and Vega plotted
// at their published absolute magnitudes where the drawn diagram shows them, the options'
// export button writing the drawn stars through the save dialog, and the copy button
// leaving the diagram on the clipboard.
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "foundation/time/flowing_time.h"
#include "tests/plugins/win32/hr_diagram_window_support.h"
#include "stars/star_test_support.h"
#include "tests/support/test_environment.h"

namespace {

using namespace hr_window_test;

constexpr double kJ2000Midnight = 2451545.5;   // 2000 January 2, 0h UT: Orion and Sirius up at Greenwich

std::string gChosenPath;
int gDialogs = 0, gAlerts = 0;

bool ChooseFile(const FileDialogRequest&, std::string& chosen) {
    ++gDialogs;
    chosen = gChosenPath;
    return true;
}

uint32_t CountAlert(const AlertRequest&) {
    ++gAlerts;
    return kAlertAnswerOK;
}

class HRDiagramStars : public HRDiagramWindow {
protected:
    // The program reads its data from the shared folder, whatever the edition.
    void PrepareData(const std::string&) override {
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
    }
    void SetUp() override {
        HRDiagramWindow::SetUp();
        if (HasFatalFailure()) return;
        LPane* row = OpenPaneGroup("H-R diagram");
        ASSERT_NE(row, nullptr);
        diagram = dynamic_cast<THRDiagramPane*>(row->FindPaneWithId(kHRDiagramPaneClassID));
        ASSERT_NE(diagram, nullptr);
    }
    // A full frame of the sky at that instant, 40 degrees wide around the direction.
    void Look(double julianDay, double raDegrees, double decDegrees) {
        doc->GetSituation()->GetTime()->SetJulianDay(julianDay, false);
        scene->SetFieldOfView(40.0 * std::numbers::pi / 180.0, false);
        scene->GetProjector().SetGazeDirection(4, star_test::Direction(raDegrees, decDegrees), true);
        scene->DrawNow();   // the projector takes the new instant's frames
        scene->ForceFullRedraw();
        scene->DrawNow();
        caelix_test::PumpPending();
    }
    // The gathered star nearest the direction, null when none lies within 0.2 degrees.
    const THRDataPoint* Nearest(double raDegrees, double decDegrees) const {
        const TCartesian d = star_test::Direction(raDegrees, decDegrees);
        const THRDataPoint* best = nullptr;
        double bestCos = std::cos(0.2 * std::numbers::pi / 180.0);
        for (const THRDataPoint& p : diagram->GetDataSet().Points()) {
            const double c = p.direction[0] * d.x + p.direction[1] * d.y + p.direction[2] * d.z;
            if (c > bestCos) {
                bestCos = c;
                best = &p;
            }
        }
        return best;
    }

    THRDiagramPane* diagram = nullptr;
};

// M = m + 5 log10(p) - 10 from the catalogue's V and parallax gives the published values;
// the star is plotted at that point of the drawn diagram.
TEST_F(HRDiagramStars, SiriusAndVegaStandAtTheirPublishedAbsoluteMagnitudes) {
    const struct {
        const char* name;
        double julianDay, ra, dec, colourIndex, absolute;
    } stars[] = {
        {"Sirius", kJ2000Midnight, 101.2872, -16.7161, 0.009, 1.42},
        {"Vega", kJ2000Midnight + 183.0, 279.2347, 38.7837, -0.001, 0.58},
    };
    for (const auto& star : stars) {
        SCOPED_TRACE(star.name);
        Look(star.julianDay, star.ra, star.dec);
        ASSERT_GT(diagram->GetDataSet().Points().size(), 100u) << "the frame's stars were not gathered";
        const THRDataPoint* p = Nearest(star.ra, star.dec);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->hasAbsoluteMagnitude);
        EXPECT_NEAR(p->absoluteMagnitude, star.absolute, 0.05);
        EXPECT_NEAR(p->colourIndex * 0.001, star.colourIndex, 0.02);
        ASSERT_TRUE(p->placed);
        const THRPanePoint at = diagram->GetLayout().DiagramToPane(p->colourIndex * 0.001, p->absoluteMagnitude);
        EXPECT_EQ(p->diagramV, at.v);
        EXPECT_EQ(p->diagramH, at.h);
        EXPECT_FALSE(IsDark(PanePixel(*diagram, at.v, at.h))) << "nothing drawn at (" << at.h << ", " << at.v << ")";
    }
}

class HRDiagramButtons : public HRDiagramStars {
protected:
    void SetUp() override {
        HRDiagramStars::SetUp();
        if (HasFatalFailure()) return;
        folder = caelix_test::MakeScratchFolder("hr-export");
        gDialogs = gAlerts = 0;
        SetFileChooser(ChooseFile);
        SetAlertAnswerer(CountAlert);
        options = dynamic_cast<THRDiagramOptions*>(OpenPaneGroup("H-R diagram options"));
        ASSERT_NE(options, nullptr);
        Look(kJ2000Midnight, 101.2872, -16.7161);
    }
    void TearDown() override {
        SetFileChooser(nullptr);
        SetAlertAnswerer(nullptr);
        HRDiagramStars::TearDown();
    }
    void Press(const char (&id)[5]) {
        auto* button = dynamic_cast<LControl*>(options->FindPaneWithId(Id(id)));
        ASSERT_NE(button, nullptr) << id;
        button->FakeClickOnPart(kControlPartForKeys);
        caelix_test::PumpPending();
    }

    std::string folder;
    THRDiagramOptions* options = nullptr;
};

// One CR LF line per drawn object; Sirius's line carries the values the diagram plots, which
// are the catalogue's (V -1.46, parallax 379.2 mas, B-V 0.009, within rounding).
TEST_F(HRDiagramButtons, ExportWritesTheDrawnStarsThroughTheSaveDialog) {
    gChosenPath = folder + "sky.txt";
    {
        std::ofstream old(gChosenPath, std::ios::binary);
        old << "an older export";
    }
    Press("Expo");
    EXPECT_EQ(gDialogs, 1);
    EXPECT_EQ(gAlerts, 0);
    const std::string text = caelix_test::ReadWholeFile(gChosenPath);
    ASSERT_GT(text.size(), 2u);
    EXPECT_EQ(text.find("an older export"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    size_t lines = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ASSERT_EQ(text[at - 1], '\r') << "line " << lines;
        ++lines;
    }
    EXPECT_GE(lines, diagram->GetDataSet().Points().size()) << "every star of the diagram is a drawn object";
    const size_t sirius = text.find("\t32349\tSirius\t");
    ASSERT_NE(sirius, std::string::npos);
    std::istringstream fields(text.substr(sirius, text.find('\r', sirius) - sirius));
    std::string hip, name;
    double longitude = 0, latitude = 0, magnitude = 0, parallax = 0, colourIndex = 0;
    std::getline(fields, hip, '\t');   // the empty text before the first tab
    std::getline(fields, hip, '\t');
    std::getline(fields, name, '\t');
    fields >> longitude >> latitude >> magnitude >> parallax >> colourIndex;
    ASSERT_FALSE(fields.fail());
    EXPECT_NEAR(magnitude, -1.46, 0.03);
    EXPECT_NEAR(parallax, 379.2, 0.5);
    EXPECT_NEAR(colourIndex, 0.009, 0.005);
    const THRDataPoint* p = Nearest(101.2872, -16.7161);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(magnitude, p->apparentMagnitude * 0.01, 0.006);
    EXPECT_NEAR(colourIndex, p->colourIndex * 0.001, 0.0006);
}

// A target that cannot be written is reported once, and nothing else is touched.
TEST_F(HRDiagramButtons, AnExportThatCannotBeWrittenIsReported) {
    gChosenPath = folder + "no such folder/sky.txt";
    Press("Expo");
    EXPECT_EQ(gDialogs, 1);
    EXPECT_EQ(gAlerts, 1);
    EXPECT_FALSE(std::filesystem::exists(gChosenPath));
}

// The next drawing of the diagram goes to the clipboard as a bitmap of the pane's size.
TEST_F(HRDiagramButtons, CopyLeavesTheDiagramOnTheClipboard) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    Press("Copy");
    diagram->DrawPane(nullptr, true, true);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE dib = GetClipboardData(CF_DIB);
    ASSERT_NE(dib, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
    int16_t width = 0, height = 0;
    diagram->CopyFrameSize(width, height);
    EXPECT_EQ(header->biWidth, width);
    EXPECT_EQ(std::abs(header->biHeight), height);
    GlobalUnlock(dib);
    CloseClipboard();
}

}  // namespace
