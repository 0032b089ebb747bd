// Drag and drop: drop areas over panes of a real window, the tracker's enter, inside, leave
// and receive, the window's OLE drop target, the framework's drag data with its checks,
// and a real shell file drop posted as WM_DROPFILES.
#include "framework/dragdrop/drag_data.h"
#include "framework/dragdrop/win32_drag_drop.h"
#include "tests/framework/win32/window_test_fixture.h"
#include "tests/support/test_environment.h"
#include "foundation/core/exceptions.h"
#include <shlobj.h>
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs drags over a real window whose panes carry drop areas, first through the tracker's
// functions, then through the window's OLE drop target, and last through a posted shell message.
// TrackDragOver picks the current area and ReceiveDrop delivers to that area, so a drop has to be
// preceded by tracking. The areas write into one shared journal, which shows the order of events
// across areas, while each keeps what it received for itself. The current area is global state, so
// the fixture resets tracking before and after a test.
constexpr OSType kFlavor = FourCC("xCEN");

// An area that takes the framework's data and files and notes what happens to it.
class TestArea : public LDragAndDrop {
public:
    // Constructing an area is enough for the tracker to find it under its window's key; the tests
    // make no other call to register it. The journal is held by reference and must outlive the
    // area.
    TestArea(LPane* pane, std::vector<std::string>& journal, std::string name)
        : LDragAndDrop(DropWindowKeyOf(pane), pane), mJournal(journal), mName(std::move(name)) {}
    bool ItemIsAcceptable(DragReference drag, uint32_t) override {
        uint8_t probe[1];
        // With a capacity of 0 nothing is copied, and the return code alone tells whether the
        // flavor is there. Files are looked for only if it is not.
        int32_t count = 0;
        std::vector<std::string> files;
        return GetDragFlavorData(drag, kFlavor, probe, count) == 0 || GetDroppedFiles(drag, files);
    }
    void HiliteDropArea(DragReference) override { mJournal.push_back(mName + ".hilite"); }
    void UnhiliteDropArea(DragReference) override { mJournal.push_back(mName + ".unhilite"); }
    void EnterDropArea(DragReference drag, bool mayHilite) override {
        // Noted before the base call, because the base calls HiliteDropArea when hiliting is
        // allowed; this gives "enter" before "hilite" in the journal. Leaving works the same way
        // with "unhilite".
        mJournal.push_back(mName + ".enter");
        LDragAndDrop::EnterDropArea(drag, mayHilite);
    }
    void LeaveDropArea(DragReference drag) override {
        mJournal.push_back(mName + ".leave");
        LDragAndDrop::LeaveDropArea(drag);
    }
    void ReceiveDragItem(DragReference drag, uint32_t, uint32_t, const QDRect&) override {
        // Zero means no throw. The throw comes first, so a refused drop leaves nothing in the
        // received list or the journal.
        if (throwOnReceive != 0) ThrowLException(throwOnReceive);
        char bytes[64] = {0};
        // The count goes in as the room available and comes back as the bytes copied. The string
        // is built from it, since the data carries no terminator.
        int32_t count = sizeof bytes;
        if (GetDragFlavorData(drag, kFlavor, bytes, count) == 0) received.emplace_back(bytes, size_t(count));
        std::vector<std::string> files;
        if (GetDroppedFiles(drag, files)) received.insert(received.end(), files.begin(), files.end());
        mJournal.push_back(mName + ".receive");
    }
    std::vector<std::string> received;
    int32_t throwOnReceive = 0;

private:
    std::vector<std::string>& mJournal;
    std::string mName;
};

class DragDrop : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // OLE must be running on this thread before a window can be registered as a drop target.
        OleInitialize(nullptr);
        ResetDragTracking();
        window = Make(window_test::kRegular);
        window->ShowPane();
        body = window->FindPaneWithId(FourCC("body"));
        item = window->FindPaneWithId(FourCC("item"));
        ASSERT_TRUE(body != nullptr && item != nullptr);
        // Four bytes, without the literal's terminator. The fixture holds the one reference the
        // object starts with and gives it back in TearDown.
        data = TDragDataObject::MakeFrameworkData(kFlavor, std::span<const uint8_t>(
                                                                reinterpret_cast<const uint8_t*>("Vega"), 4));
    }
    void TearDown() override {
        data->Release();
        ResetDragTracking();
        WindowFixture::TearDown();
        // Comes last, after the data has been released and the window fixture torn down, since
        // both may still need OLE.
        OleUninitialize();
    }
    // The screen point of a window point.
    QDPoint Screen(int16_t h, int16_t v) {
        // The point type takes the vertical coordinate first, the reverse of this function's
        // parameters.
        QDPoint p{v, h};
        window->WindowPointToScreen(p);
        return p;
    }
    DropWindowKey Key() const { return DropWindowKeyOf(window); }

    LWindow* window = nullptr;
    LPane* body = nullptr;
    LPane* item = nullptr;
    TDragDataObject* data = nullptr;
    std::vector<std::string> journal;
};

TEST_F(DragDrop, TheLaterOfOverlappingAreasTakesTheDragAndMovingBetweenThemLeavesTheFirst) {
    TestArea whole(body, journal, "body");
    TestArea small(item, journal, "item");
    // This point lies in both areas, and the one made later wins. The other point lies only in the
    // body.
    const QDPoint inItem = Screen(20, 20);
    const QDPoint outsideItem = Screen(200, 150);
    EXPECT_EQ(FindDropArea(Key(), inItem, data), &small);
    EXPECT_EQ(FindDropArea(Key(), outsideItem, data), &whole);
    // Areas are looked up by window, so a key that is not this window's finds none, even at a
    // point that would match.
    EXPECT_EQ(FindDropArea(Key() + 1, inItem, data), nullptr);

    TrackDragOver(Key(), data, inItem);   // the first entry of the run does not hilite
    TrackDragOver(Key(), data, outsideItem);
    // The item was entered without a hilite the first time, so it leaves without an unhilite. On
    // this return it is no longer the first entry of the run and is hilited.
    TrackDragOver(Key(), data, inItem);
    EXPECT_EQ(journal, (std::vector<std::string>{"item.enter", "item.leave", "body.enter", "body.hilite",
                                                 "body.leave", "body.unhilite", "item.enter", "item.hilite"}));
    // No point is passed: the drop goes to the area tracked last, which is the item.
    EXPECT_EQ(ReceiveDrop(Key(), data), 0);
    ASSERT_EQ(small.received.size(), 1u);
    EXPECT_EQ(small.received[0], "Vega");
    EXPECT_TRUE(whole.received.empty());
}

TEST_F(DragDrop, ADropWithoutAnAcceptingAreaOrOnAnAreaThatWentIsRefused) {
    auto* area = new TestArea(item, journal, "item");
    // The area exists, but nothing has been tracked over it yet, so there is no current area to
    // receive.
    EXPECT_EQ(ReceiveDrop(Key(), data), kDropNotAccepted);
    TrackDragOver(Key(), data, Screen(20, 20));
    ASSERT_EQ(GetCurrentDropArea(), area);
    // Deleting the area in the middle of a drag must also clear it as the current one, or the drop
    // below would call into a deleted object.
    delete area;
    EXPECT_EQ(GetCurrentDropArea(), nullptr);
    EXPECT_EQ(ReceiveDrop(Key(), data), kDropNotAccepted);
}

TEST_F(DragDrop, AnAreaThatThrowsWhileReceivingRefusesTheDropWithItsCode) {
    TestArea area(item, journal, "item");
    area.throwOnReceive = -43;
    TrackDragOver(Key(), data, Screen(20, 20));
    // The exception does not leave ReceiveDrop; its code becomes the result.
    EXPECT_EQ(ReceiveDrop(Key(), data), -43);
}

TEST_F(DragDrop, FlavorDataIsCopiedUpToTheBlockAndOtherFlavorsOrBrokenBlocksGiveNothing) {
    char bytes[16] = {0};
    int32_t count = sizeof bytes;
    EXPECT_EQ(GetDragFlavorData(data, kFlavor, bytes, count), 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(std::string(bytes, 4), "Vega");
    // Room for 2 of the 4 bytes: a shortened copy still counts as success, and the count tells how
    // much arrived.
    count = 2;
    EXPECT_EQ(GetDragFlavorData(data, kFlavor, bytes, count), 0);
    EXPECT_EQ(count, 2);
    count = sizeof bytes;
    EXPECT_EQ(GetDragFlavorData(data, FourCC("xOTH"), bytes, count), kFlavorNotFound);
    // On failure the count keeps the 16 it went in with, so a caller must look at the return code
    // before using it.
    EXPECT_EQ(count, int32_t(sizeof bytes));

    // A block from elsewhere whose header claims more bytes than it holds, and one too short
    // for a header: refused, nothing read.
    struct Header {
        uint32_t magic, flavor, size;
    };
    // The first block has 16 bytes, a 12-byte header and 4 of data, but claims 4000. The second,
    // with 6 bytes, cannot hold a header and stays zeroed.
    for (SIZE_T blockSize : {SIZE_T(sizeof(Header) + 4), SIZE_T(6)}) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, blockSize);
        auto* h = static_cast<Header*>(GlobalLock(block));
        if (blockSize >= sizeof(Header)) *h = Header{FourCC("CXdd"), kFlavor, 4000};
        GlobalUnlock(block);
        auto* forged = new TDragDataObject(FrameworkDragFormat(), block);
        count = sizeof bytes;
        EXPECT_EQ(GetDragFlavorData(forged, kFlavor, bytes, count), kFlavorNotFound) << blockSize;
        forged->Release();
    }
    // The format is registered, not a fixed private number.
    EXPECT_GE(FrameworkDragFormat(), 0xC000);
}

TEST_F(DragDrop, TheWindowsDropTargetTakesFrameworkDataWithACopyEffectOnly) {
    TestArea area(item, journal, "item");
    TWin32DragDrop* target = window->GetDropTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsRegistered());
    // A second request returns the same object, so a window has one drop target.
    EXPECT_EQ(window->GetDropTarget(), target);
    const QDPoint in = Screen(20, 20);
    POINTL point{in.h, in.v};

    // The effect goes in as what the source allows and comes out as what the target will do: copy
    // and move go in, copy comes out. Since the call overwrites it, it is set again before each
    // step.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(target->DragEnter(data, 0, point, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    effect = DROPEFFECT_MOVE;   // a source that only moves
    target->DragOver(0, point, &effect);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    // Moving off the item gives no effect, and coming back restores the copy without a new
    // DragEnter.
    const QDPoint out = Screen(300, 5);   // inside the window, outside the item
    target->DragOver(0, POINTL{out.h, out.v}, &effect);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    target->DragOver(0, point, &effect);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(target->Drop(data, 0, point, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    ASSERT_EQ(area.received.size(), 1u);
    // A drop ends the drag just as leaving does, so the target must have let go of the data.
    EXPECT_EQ(target->GetHeldData(), nullptr);

    // Data the program cannot take: no area is told anything.
    TDragDataObject* other = new TDragDataObject(CF_TEXT, GlobalAlloc(GMEM_MOVEABLE, 4));
    journal.clear();
    effect = DROPEFFECT_COPY;
    target->DragEnter(other, 0, point, &effect);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(journal.empty());
    // Ends this drag at the target before the test gives up its own reference to the data.
    target->DragLeave();
    other->Release();
}

TEST_F(DragDrop, ADragThatLeavesTheWindowReleasesItsDataAndLeavesTheArea) {
    TestArea area(item, journal, "item");
    TWin32DragDrop* target = window->GetDropTarget();
    const QDPoint in = Screen(20, 20);
    DWORD effect = DROPEFFECT_COPY;
    target->DragEnter(data, 0, POINTL{in.h, in.v}, &effect);
    ASSERT_EQ(target->GetHeldData(), data);
    target->DragLeave();
    EXPECT_EQ(target->GetHeldData(), nullptr);
    EXPECT_EQ(GetCurrentDropArea(), nullptr);
    EXPECT_EQ(journal.back(), "item.leave");
    EXPECT_EQ(GetWindowLongA(window->GetWindowHandle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
    // Only the tracker's reference was given back: the data is still ours.
    EXPECT_EQ(data->AddRef(), 2u);
    data->Release();
}

// A real shell drop record of the paths at a client point.
HDROP MakeShellDrop(const std::vector<std::string>& paths, POINT client) {
    size_t chars = 1;
    for (const auto& p : paths) chars += p.size() + 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars);
    auto* files = static_cast<DROPFILES*>(GlobalLock(block));
    // An offset in bytes from the start of the block, not a pointer.
    files->pFiles = sizeof(DROPFILES);
    files->pt = client;
    files->fNC = FALSE;
    char* text = reinterpret_cast<char*>(files + 1);
    for (const auto& p : paths) {
        std::memcpy(text, p.c_str(), p.size() + 1);
        text += p.size() + 1;
    }
    GlobalUnlock(block);
    return static_cast<HDROP>(block);
}

TEST_F(DragDrop, ARealFileDroppedOnTheWindowReachesTheAreaUnderIt) {
    TestArea whole(body, journal, "body");
    TestArea small(item, journal, "item");
    const std::string folder = caelix_test::MakeScratchFolder("drop");
    // Spaces, a dash and parentheses in the name must come through unchanged.
    const std::string path = folder + "Andromeda -(M31).cxf";
    std::ofstream(path) << "sky";
    // The client point of the item's centre.
    QDPoint screen = Screen(30, 25);
    POINT client{screen.h, screen.v};
    ScreenToClient(window->GetWindowHandle(), &client);
    // Posted, so nothing happens until the pending messages are pumped; the checks have to wait
    // for that. No drag was tracked beforehand, so the area has to be found from the point in the
    // record.
    PostMessageA(window->GetWindowHandle(), WM_DROPFILES, WPARAM(MakeShellDrop({path}, client)), 0);
    caelix_test::PumpPending();
    ASSERT_EQ(small.received.size(), 1u);
    EXPECT_EQ(small.received[0], path);
    EXPECT_TRUE(whole.received.empty());
    EXPECT_EQ(GetCurrentDropArea(), nullptr);

    // Dropped outside every area's window part: nobody receives.
    PostMessageA(window->GetWindowHandle(), WM_DROPFILES,
                 WPARAM(MakeShellDrop({path}, POINT{-50, -50})), 0);
    caelix_test::PumpPending();
    // Still the one file from the first drop.
    EXPECT_EQ(small.received.size(), 1u);
    EXPECT_TRUE(whole.received.empty());
}

}  // namespace
