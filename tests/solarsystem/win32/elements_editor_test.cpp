// The element editors' base in a real window: what it keeps of the body it edits, the
// central mass it takes from the body's parent, and the year-and-day epochs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/io/layout_records.h"
#include "foundation/io/memory_streams.h"
#include "solarsystem/editors/elements_editor.h"
#include "tests/framework/win32/pane_test_support.h"

namespace {

// The least a concrete editor adds: an answer to its controls.
class PlainEditor : public TElementsEditor {
public:
    using TElementsEditor::TElementsEditor;
    void ReceiveMessage(TMessage*) override {}
};

class ElementsEditorBase : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        LPane::SetDefaultSuperView(host.get());
        // An empty pane and view record: the editor's layout.
        std::vector<unsigned char> layout(kPaneRecordBytes + kViewRecordBytes, 0);
        LDataStream stream(layout.data(), int32_t(layout.size()));
        editor = new PlainEditor(&stream);
        sun = std::make_unique<TStaticPlanet>(1, 0);
        sun->mMass = 0.99;
    }
    void TearDown() override {
        delete editor;
        PaneTest::TearDown();
    }

    PlainEditor* editor = nullptr;
    std::unique_ptr<TStaticPlanet> sun;
};

TEST_F(ElementsEditorBase, StartsEmptyAndKeepsWhatItEdits) {
    EXPECT_EQ(editor->GetBody(), nullptr);
    EXPECT_EQ(editor->GetEditedElements(), nullptr);
    auto* comet = new TStaticUserPlanet(sun.get());
    comet->SetParent(sun.get());
    editor->SetUp(nullptr, comet);
    EXPECT_EQ(editor->GetBody(), comet);
    EXPECT_EQ(editor->GetEditedElements(), comet->GetElements());
    EXPECT_EQ(editor->GetCentralMass(), 0.99);   // the parent's mass from the data
}

TEST_F(ElementsEditorBase, ABodyWithoutAStaticParentTurnsAboutAUnitMass) {
    editor->SetUp(nullptr, sun.get());
    EXPECT_EQ(editor->GetCentralMass(), 1.0);
}

TEST_F(ElementsEditorBase, YearAndDayEpochs) {
    EXPECT_NEAR(TElementsEditor::YearDayToEpoch(2004123.5), 2453128.000740741, 1e-8);
    EXPECT_NEAR(TElementsEditor::EpochToYearDay(2451545.0), 2000001.499259259, 1e-8);
    // Two-digit years come back with four.
    EXPECT_NEAR(TElementsEditor::EpochToYearDay(TElementsEditor::YearDayToEpoch(99001.25)), 1999001.25, 1e-7);
}

}  // namespace
