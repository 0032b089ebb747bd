// The scene's graph commands and an object's graph entries, with a graph pane that records
// what it is asked and without one.
#include "tests/scene/win32/scene_input_support.h"

#include "scene/pane/scene_graph.h"

#include <string>
#include <vector>

namespace {

using namespace scene_input;

// Drives a scene's graph commands and an object's graph menu entries against a pane that keeps one
// graphed id, a collapsed flag and a count of window openings. The fixture's two helpers turn menu
// items and command status into plain values to compare. A test attaches the pane with
// SetGraphPane, acts through the object or the scene, then reads the pane's fields or asks for the
// menu and status again.
class RecordingGraph : public LPane, public TSceneGraph {
public:
    RecordingGraph() : LPane(pane_test::MakePaneRecord(0, 0, 0, 10, 10)) {}
    // Zero stands for an empty graph, so it is tested first: an object with id 0 would otherwise
    // match it.
    bool IsGraphed(const TSelection& object) const override { return graphed != 0 && graphed == IdOf(object); }
    void AddToGraph(const TSelection& object) override { graphed = IdOf(object); }
    void RemoveFromGraph(const TSelection&) override { graphed = 0; }
    bool IsGraphCollapsed() const override { return collapsed; }
    void OpenGraphWindow() override { ++windowsOpened; }
    // The cast on a pointer gives null for another kind of selection, which then gets -1 instead
    // of an exception.
    static int32_t IdOf(const TSelection& object) {
        auto* known = dynamic_cast<const scene_test::TestSelection*>(&object);
        return known != nullptr ? known->GetId() : -1;
    }
    int32_t graphed = 0;
    bool collapsed = false;
    int windowsOpened = 0;
};

class SceneGraphCommands : public SceneInputTest {
protected:
    // Keeps only the two graph commands, in menu order, so the object's other entries do not
    // affect the comparison.
    std::vector<int32_t> GraphEntries(const TSelection& object) {
        std::vector<TContextualMenuItem> items;
        object.AddContextMenuItems(scene, situation.get(), QDPoint{}, items, false);
        std::vector<int32_t> commands;
        for (const TContextualMenuItem& item : items)
            if (item.command == kContextGraphAdd || item.command == kContextGraphRemove) commands.push_back(item.command);
        return commands;
    }
    uint16_t ShowGraphMark(bool& enabled, std::string& name) {
        bool usesMark = true;
        // Starts at a value no test expects, so a status call that leaves the mark alone fails the
        // check.
        uint16_t mark = 99;
        unsigned char text[256] = {0};
        scene->GetCommandStatus(4509, enabled, usesMark, mark, text);
        // The first byte holds the length and the characters follow: for "Show G&raph\tCtrl+G"
        // text[0] is 18 and the copy starts at text[1].
        name.assign(reinterpret_cast<const char*>(text) + 1, text[0]);
        return mark;
    }
};

TEST_F(SceneGraphCommands, WithoutAGraphPaneNothingIsOfferedAndTheCommandsAnswerFalse) {
    scene_test::TestSelection object(7, "Seven");
    EXPECT_TRUE(GraphEntries(object).empty());
    EXPECT_FALSE(object.DoSelectionCommand(kContextGraphAdd, scene, situation.get()));
    EXPECT_FALSE(object.DoSelectionCommand(kContextGraphRemove, scene, situation.get()));
    // Starts as the opposite of the expected answer, so the scene has to clear it.
    bool enabled = true;
    std::string name;
    EXPECT_EQ(ShowGraphMark(enabled, name), 0);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(name, "Show G&raph\tCtrl+G");
    EXPECT_TRUE(scene->HandleCommand(4510, nullptr)) << "handled, though nothing opens";
    EXPECT_TRUE(scene->HandleCommand(4509, nullptr));
}

TEST_F(SceneGraphCommands, AnObjectJoinsTheGraphAndLeavesIt) {
    RecordingGraph graph;
    scene->SetGraphPane(&graph);
    scene_test::TestSelection object(7, "Seven");
    EXPECT_EQ(GraphEntries(object), std::vector<int32_t>{kContextGraphAdd});
    EXPECT_TRUE(object.DoSelectionCommand(kContextGraphAdd, scene, situation.get()));
    EXPECT_EQ(graph.graphed, 7);
    EXPECT_EQ(GraphEntries(object), std::vector<int32_t>{kContextGraphRemove});
    EXPECT_TRUE(object.DoSelectionCommand(kContextGraphRemove, scene, situation.get()));
    EXPECT_EQ(graph.graphed, 0);
    // The pane is a local and is gone before TearDown deletes the scene, so the scene must let go
    // of it here.
    scene->SetGraphPane(nullptr);
}

TEST_F(SceneGraphCommands, GraphOptionsOpensTheWindowAndShowGraphFollowsThePane) {
    RecordingGraph graph;
    scene->SetGraphPane(&graph);
    bool enabled = false;
    std::string name;
    EXPECT_EQ(ShowGraphMark(enabled, name), 18);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(name, "Hide G&raph\tCtrl+G");
    // Set on the pane directly, with no word to the scene: the next status query must ask the pane
    // again.
    graph.collapsed = true;
    EXPECT_EQ(ShowGraphMark(enabled, name), 0);
    EXPECT_EQ(name, "Show G&raph\tCtrl+G");
    EXPECT_TRUE(scene->HandleCommand(4510, nullptr));
    EXPECT_EQ(graph.windowsOpened, 1);
    EXPECT_TRUE(scene->HandleCommand(4509, nullptr));
    EXPECT_EQ(graph.windowsOpened, 1) << "Show Graph opens no window";
    scene->SetGraphPane(nullptr);
}

}  // namespace
