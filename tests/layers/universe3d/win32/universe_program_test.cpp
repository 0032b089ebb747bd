// The universe in the running program with a small galaxy catalogue in its data folder:
// the find panel answers "M 31" from far out and nothing near the Sun; a document with a
// galaxy selected is saved, closed and opened again with the same galaxy selected, both
// with the observer far out and with the observer on the Earth.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/messaging/command_status.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_options.h"
#include "layers/universe3d/universe_selection.h"
#include "location/location.h"
#include "location/stationary_location.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/find_panel_run.h"
#include "tests/layers/universe3d/universe_world.h"

namespace universe_program_test {

using namespace program_test;
using namespace find_test;

// The fixture for a whole program run. The catalogue goes into the data folder before the program
// starts, and the tests then act on doc, the current document, by typing, commands and direct
// calls. Record and SelectedName turn a galaxy into its name and back, so the tests can compare
// plain strings. RoundTrip closes doc, and a test that goes on afterwards has to point doc at the
// document it returns.
class UniverseProgram : public FindPanelRun {
protected:
    // Three rows are enough: M 31 to be searched for, M 33 to be selected, and M 81 as one more.
    // Each row ends in CR LF, as the heading line does.
    void BeforeStart() override {
        // The heading starts as 141 blanks. Replacing the first three by "PGC" keeps the length at
        // 141.
        std::string text = std::string(141, ' ').replace(0, 3, "PGC") + "\r\n";
        for (const auto& row : {universe_world::Galaxy("2557", "M 31", "336", "13", "58", "-21", "40"),
                                universe_world::Galaxy("5818", "M 33", "328", "-15", "64", "-19", "15"),
                                universe_world::Galaxy("28630", "M 81", "40", "0", "300", "-21", "30")})
            text += universe_test::Text(row) + "\r\n";
        // Binary mode keeps the CR LF pairs as written, since text mode on Windows would turn each
        // into CR CR LF. The stream is a temporary, so the file is flushed and closed at the end
        // of this statement, before the program can read it.
        std::ofstream(DataFolder() + "Galaxies_3D.txt", std::ios::binary) << text;
    }

    // Null when the situation has no universe layer, because the cast of a null pointer is null
    // too. The tests assert on it before use.
    T3dLayer* Layer(TCaelixDoc* d) const {
        return dynamic_cast<T3dLayer*>(d->GetSituation()->FindLayer(kUniverseLayerKind));
    }
    // The observer at a point fixed in space, light years in the supergalactic frame.
    void PlaceObserver(TSituation& situation, const TCartesian& lightYears) {
        TCartesian j2000;
        // The location takes astronomical units in J2000, so each component is scaled before the
        // frame is changed. An x of -3.0e6 light years becomes about -1.9e11 astronomical units.
        situation.GetLocalizer()->Convert(kFrameSupergalactic, kFrameJ2000,
                                          TCartesian(lightYears.x * kAUPerLightYear, lightYears.y * kAUPerLightYear,
                                                     lightYears.z * kAUPerLightYear),
                                          j2000);
        auto place = std::make_unique<TStationaryLocation>();
        place->SetPositionFrom(nullptr, kFrameJ2000, j2000);
        situation.SetLocation(std::move(place), false);
    }
    // The galaxy's record, from the catalogue the program loaded.
    T3dObject Record(const char* name) {
        // This default record is also the answer when no galaxy has the name, so a caller has to
        // check a field such as the diameter before trusting the result.
        T3dObject found;
        T3dLayer* layer = Layer(doc);
        T3dDataInterface* data = layer != nullptr ? layer->GetDataInterface() : nullptr;
        EXPECT_NE(data, nullptr);
        if (data == nullptr) return found;
        auto* handler = dynamic_cast<T3dLayerHandler*>(layer->GetHandler());
        // The records are grouped in cells and not looked up by name, so every cell is searched.
        // If two records had the same name, the later one would be returned.
        for (int32_t cell = 0; cell < data->GetCellCount(); ++cell) {
            T3dObject* records = nullptr;
            int32_t count = 0;
            data->GetCell(cell, records, count);
            for (int32_t i = 0; i < count; ++i) {
                T3dObjectInfo info;
                // A record is read together with the handler's text pool, so the pool has to come
                // from the same layer as the records.
                records[i].ReadInfo(handler->GetTextPool(), info);
                if (universe_world::Str(info.name) == name) found = records[i];
            }
        }
        return found;
    }
    // No selection, or a selection of another kind, gives an empty string. A test then fails on
    // the comparison instead of calling through a null pointer.
    std::string SelectedName(TCaelixDoc* d) {
        TSelection* selected = d->GetSituation()->GetSingleSelection();
        if (dynamic_cast<T3dSelection*>(selected) == nullptr) return "";
        LStr255 name;
        selected->GetName(name, d->GetSituation());
        return Text(name);
    }
    // Saved, closed and opened again: the document that the file gave.
    TCaelixDoc* RoundTrip(const char* file) {
        // The clock stops before the save, so time does not run on between writing the file and
        // asking whether the document has changed.
        doc->GetSituation()->GetTime()->SetRunning(kStopped);
        doc->SaveAs(Spec(DocPath(file)), FourCC("****"));
        EXPECT_FALSE(doc->IsModified());
        // Counted before the new document is made. Starting from one document, New gives two,
        // Close brings it back to one, and Open makes it two again, hence open and then open + 1.
        const size_t open = Docs().size();
        application->HandleCommand(cmd_New, nullptr);   // keeps the program open
        doc->HandleCommand(cmd_Close, nullptr);
        EXPECT_EQ(Docs().size(), open) << "closed";
        // The path must be queued before the Open command runs, because the command takes its file
        // choice from here.
        gSeams.chosenPaths.push_back(DocPath(file));
        application->HandleCommand(cmd_Open, nullptr);
        EXPECT_EQ(Docs().size(), open + 1) << "opened";
        for (const std::string& alert : gSeams.alerts) ADD_FAILURE() << alert;
        // Only when the count has grown is the last document the opened one. Otherwise the last
        // could be the empty document made above, and null is returned instead.
        return Docs().size() == open + 1 ? Docs().back() : nullptr;
    }
};

TEST_F(UniverseProgram, TheFindPanelFindsM31FromFarOutAndNothingNearTheSun) {
    T3dLayer* layer = Layer(doc);
    ASSERT_NE(layer, nullptr) << "the catalogue in the data folder makes the layer";
    // With the layer switched on, an empty answer on the Earth comes from the observer's place and
    // not from the option.
    layer->Options().SetEnabled(true);
    scene->DrawNow();
    Type("M 31");
    Pause();
    EXPECT_FALSE(Has(RowNames(), "M 31")) << "the layer is hidden on the Earth";

    PlaceObserver(*doc->GetSituation(), TCartesian(-3.0e6, 0, 0));
    scene->DrawNow();
    // Four steps back, one for each character of "M 31", leave the field empty.
    for (int i = 0; i < 4; ++i) Backspace();
    Pause();
    Type("M 31");   // a new full search, not a refinement of the empty one
    Pause();
    EXPECT_TRUE(Has(RowNames(), "M 31"));
    EXPECT_FALSE(Has(RowNames(), "M 33"));
    // Character 13 is the Enter key. The message is only posted, so the selection does not change
    // until the pending messages are pumped on the next line.
    PostMessageA(field->GetNativeWindow(), WM_CHAR, WPARAM(13), 1);
    caelix_test::PumpPending();
    EXPECT_EQ(SelectedName(doc), "M 31");
}

TEST_F(UniverseProgram, AGalaxySelectedInADocumentIsSelectedAgainWhenItIsOpened) {
    // The order matters: the first pass needs the observer where the program put it, and the
    // second moves the observer of the document that the first pass reopened.
    for (const bool onEarth : {true, false}) {   // the first document starts on the Earth
        SCOPED_TRACE(onEarth ? "on the Earth" : "far out");
        T3dLayer* layer = Layer(doc);
        ASSERT_NE(layer, nullptr);
        if (!onEarth) PlaceObserver(*doc->GetSituation(), TCartesian(-3.0e6, 0, 0));
        TCartesian observer;
        doc->GetSituation()->GetLocation()->GetPosition(kFrameJ2000, observer);
        if (onEarth) {
            // The Earth is at most about 1.02 astronomical units from the Sun, so 1.1 leaves a
            // little room and still rules out an observer in deep space.
            ASSERT_LT(observer.Length(), 1.1) << "astronomical units from the Sun";
        }
        const T3dObject m33 = Record("M 33");
        ASSERT_NE(m33.diameter, 0.0f);
        const T3dSelection galaxy(m33, layer->GetKindId(), layer->GetOrder());
        doc->GetSituation()->SetSelection(&galaxy);
        ASSERT_EQ(SelectedName(doc), "M 33");
        TCaelixDoc* opened = RoundTrip(onEarth ? "earth.cxf" : "space.cxf");
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(SelectedName(opened), "M 33");
        auto* again = dynamic_cast<T3dSelection*>(opened->GetSituation()->GetSingleSelection());
        ASSERT_NE(again, nullptr);
        // Beyond the equal name, the reopened selection must refer to the same object as the one
        // built from the record before saving.
        EXPECT_TRUE(again->IsSameObject(galaxy));
        // The round trip closed the document that doc pointed at, so doc must move to the opened
        // one before the next pass uses it.
        doc = opened;
    }
}

}  // namespace universe_program_test
