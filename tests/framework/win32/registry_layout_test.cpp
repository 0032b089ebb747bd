// The framework's registrations and reading defaults: compiled layouts become pane trees
// with their attachments, and damaged layouts leave nothing behind.
#include "../layout_test_support.h"
#include "foundation/core/exceptions.h"
#include "framework/attachments/drawing_attachments.h"
#include "framework/registry/framework_layout_defaults.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "pane_test_support.h"
#include <stdexcept>

namespace {

using pane_test::PaneTest;
// Reads layouts through a registry local to each test and checks the pane trees, attachments and
// pixels that result. Some streams come from a compiled resource, others are put together byte by
// byte to control nesting and failure. The failure tests share one rule: whatever a broken read
// had already made must be gone from its host afterwards. Replacing a creator in the local
// registry is how the tests cause failures and count objects.
constexpr int16_t kTestLayout = 29900;

// A new fixture object is made for each test, so a creator replaced in one test's registry does
// not carry over to the next.
class RegistryLayoutTest : public PaneTest {
protected:
    // Overriding SetUp hides the base version, so it has to be called explicitly.
    void SetUp() override {
        PaneTest::SetUp();
        RegisterFrameworkClasses(registry);
    }

    // Null can mean no list, a count other than one, or an attachment of another class. Callers
    // that need the object must therefore assert on the result before using it.
    template <typename T>
    static T* OnlyAttachment(LPane* pane) {
        const TArray<LAttachment*>* list = pane->GetAttachments();
        if (list == nullptr || list->GetCount() != 1) return nullptr;
        LAttachment* first = nullptr;
        list->FetchItemAt(1, first);
        return dynamic_cast<T*>(first);
    }

    // Counts direct children only: the root has two, "boxd" and "sub ", while "deep" counts
    // towards "sub ".
    uint32_t SubPaneCount(LView* view) const { return view->GetSubPanes().GetCount(); }

    LayoutClassRegistry registry;
};

TEST_F(RegistryLayoutTest, CompiledLayoutBecomesAPaneTreeWithItsAttachments) {
    LPane* root = CreatePaneFromLayout(kTestLayout, host.get(), nullptr, registry);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetSuperView(), host.get());
    EXPECT_EQ(root->GetPaneID(), PaneIDT(FourCC("root")));
    auto* rootView = dynamic_cast<LView*>(root);
    ASSERT_NE(rootView, nullptr);
    EXPECT_EQ(SubPaneCount(rootView), 2u);

    LPane* boxed = root->FindPaneWithId(FourCC("boxd"));
    LPane* sub = root->FindPaneWithId(FourCC("sub "));
    LPane* deep = root->FindPaneWithId(FourCC("deep"));
    ASSERT_TRUE(boxed && sub && deep);
    EXPECT_EQ(boxed->GetSuperView(), rootView);
    EXPECT_EQ(sub->GetSuperView(), rootView);
    EXPECT_EQ(deep->GetSuperView(), sub);
    // The pane nested in "sub " must not pick up the paint attachment that belongs to "sub "
    // itself.
    EXPECT_EQ(deep->GetAttachments(), nullptr);

    auto* erase = OnlyAttachment<LColorEraseAttachment>(root);
    ASSERT_NE(erase, nullptr);
    EXPECT_EQ(erase->GetBackColor(), TRGBColor(0xFFFF, 0, 0));
    EXPECT_EQ(erase->GetTriggerMessage(), msg_DrawOrPrint);   // the record says 0
    auto* border = OnlyAttachment<LBorderAttachment>(boxed);
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->GetPenState().size.h, 2);
    EXPECT_EQ(border->GetForeColor(), TRGBColor(0, 0, 0xFFFF));
    ASSERT_NE(OnlyAttachment<LPaintAttachment>(sub), nullptr);

    // Drawn: red view, blue 2-pixel outline, green fill inset by 3.
    host->RestorePortState();
    host->DrawPane(nullptr, true, true);
    // GDI may hold drawing calls in a batch; flushing makes sure they are carried out before the
    // pixels are read.
    GdiFlush();
    HDC dc = GetDC(host->Window());
    EXPECT_EQ(GetPixel(dc, 12, 12), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 20, 20), RGB(0, 0, 255));
    // Columns 20 and 21 are blue and column 22 is red again, which pins the outline at exactly two
    // pixels.
    EXPECT_EQ(GetPixel(dc, 21, 40), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 22, 40), RGB(255, 0, 0));
    // The fill runs from 113 to 186 across and 23 to 76 down, with red just outside both corners.
    // With the inset of 3, the pane spans 110 to 190 and 20 to 80.
    EXPECT_EQ(GetPixel(dc, 112, 22), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 113, 23), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 186, 76), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 187, 77), RGB(255, 0, 0));
    ReleaseDC(host->Window(), dc);
}

TEST_F(RegistryLayoutTest, UnregisteredClassesAreLeftOutAndTheRestIsRead) {
    // Only the two pane classes are known here, so the layout's attachment records have no
    // creator.
    LayoutClassRegistry noBorder;
    noBorder.Register(FourCC("view"), [](LStream& s) { return std::unique_ptr<LayoutObject>(new LView(&s)); });
    noBorder.Register(FourCC("pane"), [](LStream& s) { return std::unique_ptr<LayoutObject>(new LPane(&s)); });
    LPane* root = CreatePaneFromLayout(kTestLayout, host.get(), nullptr, noBorder);
    ASSERT_NE(root, nullptr);
    // Finding the innermost pane shows that unknown records are skipped whole and the nesting
    // around them is kept.
    EXPECT_NE(root->FindPaneWithId(FourCC("deep")), nullptr);
    EXPECT_EQ(root->GetAttachments(), nullptr);
    EXPECT_EQ(root->FindPaneWithId(FourCC("boxd"))->GetAttachments(), nullptr);
}

TEST_F(RegistryLayoutTest, ACreatorThatThrowsRaisesNilAndLeavesNoPane) {
    // Replaces the paint creator. That attachment belongs to "sub ", so panes already exist when
    // it throws and the read has something to undo.
    registry.Register(FourCC("pnta"), [](LStream&) -> std::unique_ptr<LayoutObject> {
        throw std::runtime_error("no paint");
    });
    try {
        CreatePaneFromLayout(kTestLayout, host.get(), nullptr, registry);
        FAIL() << "no exception";
    } catch (const LException& e) {
        // The creator's runtime_error must not come through as itself: the caller sees an
        // LException with the nil pointer code.
        EXPECT_EQ(e.GetErrorCode(), kNilPointerCode);
    }
    EXPECT_EQ(SubPaneCount(host.get()), 0u);
}

TEST_F(RegistryLayoutTest, AMissingLayoutRaisesTheResourceError) {
    try {
        CreatePaneFromLayout(29899, host.get(), nullptr, registry);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), resNotFound);
    }
    EXPECT_EQ(SubPaneCount(host.get()), 0u);
}

// A stream built by hand: a free view holding a pane with an erase attachment, then a
// second top-level pane; each level sees the defaults of its start.
TEST_F(RegistryLayoutTest, LevelsRestoreTheDefaultsBeforeEachObject) {
    using layout_test::Bytes;
    // Builds a pane record field by field, with the superview last: 0 asks for no superview and -1
    // for the default of the current level. Order and sizes must match what LPane reads from the
    // stream.
    auto pane = [](int32_t id, int32_t super) {
        Bytes b;
        b.Long(id).Short(10).Short(10).Raw({1, 1, 0, 0, 0, 0}).Long(0).Long(0).Long(0).Long(super);
        return b.data;
    };
    auto view = [&](int32_t id, int32_t super) {
        Bytes b;
        // A view record is a pane record followed by the view's own fields.
        b.Append(pane(id, super)).Long(10).Long(10).Long(0).Long(0).Long(1).Long(1).Short(0);
        return b.data;
    };
    Bytes stream;
    // "begs" opens a level inside the object before it and "ends" returns to the outer one. The
    // erase attachment thus goes to pane 2, pane 3 goes to view 1 and not to pane 2, and pane 4 is
    // back at the top level.
    stream.Short(2)
        .Object("view", view(1, 0))   // no superview: the caller's
        .Tag("begs")
        .Object("pane", pane(2, -1))
        .Tag("begs")
        .Object("eras", {0, 0, 0, 0, 1, 1})
        .Tag("ends")
        .Object("pane", pane(3, -1))
        .Tag("ends")
        .Object("pane", pane(4, -1));   // the default superview of the top level: the host
    FrameworkLayoutDefaults defaults;
    LayoutReading reading = ReadLayoutResourceData(stream.data, registry, &defaults);
    ASSERT_FALSE(reading.failed);
    // The caller now owns view 1 and, through it, panes 2 and 3. Pane 4 belongs to the host
    // instead, so nothing is left in the unowned list.
    std::unique_ptr<LayoutObject> first = reading.TakeFirst();
    auto* top = dynamic_cast<LView*>(first.get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetSuperView(), nullptr);
    EXPECT_TRUE(reading.unowned.empty());
    LPane* two = top->FindPaneWithId(2);
    LPane* three = top->FindPaneWithId(3);
    ASSERT_TRUE(two && three);
    EXPECT_EQ(three->GetSuperView(), top);
    EXPECT_NE(OnlyAttachment<LEraseAttachment>(two), nullptr);
    EXPECT_EQ(three->GetAttachments(), nullptr);
    LPane* four = host->FindPaneWithId(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->GetSuperView(), host.get());
}

// An attachment on a host outside the layout family (a commander) is never handed to the
// caller as unowned, and a failed read deletes it from that host.
TEST_F(RegistryLayoutTest, AttachmentsOfAForeignHostStayWithTheHost) {
    struct ForeignHost : LAttachable {};
    ForeignHost foreign;
    using layout_test::Bytes;
    Bytes good;
    good.Short(2).Object("eras", {0, 0, 0, 0, 1, 1});
    FrameworkLayoutDefaults defaults;
    // With no pane before it in the stream, the attachment goes to the default host, which must be
    // set before the read starts.
    LAttachable::SetDefaultHost(&foreign);
    LayoutReading reading = ReadLayoutResourceData(good.data, registry, &defaults);
    EXPECT_FALSE(reading.failed);
    EXPECT_TRUE(reading.unowned.empty());
    ASSERT_NE(foreign.GetAttachments(), nullptr);
    EXPECT_EQ(foreign.GetAttachments()->GetCount(), 1u);

    // Throws an int, so the read has to cope with exceptions that don't derive from
    // std::exception.
    registry.Register(FourCC("boom"), [](LStream&) -> std::unique_ptr<LayoutObject> { throw 1; });
    Bytes bad;
    // The attachment comes before the failing object, so the host briefly holds two and must be
    // back to one after the failed read.
    bad.Short(2).Object("eras", {0, 0, 0, 0, 1, 1}).Object("boom");
    LAttachable::SetDefaultHost(&foreign);
    reading = ReadLayoutResourceData(bad.data, registry, &defaults);
    EXPECT_TRUE(reading.failed);
    EXPECT_EQ(foreign.GetAttachments()->GetCount(), 1u);   // the first read's only
}

TEST_F(RegistryLayoutTest, ProgramRegistrationsAndAProgramClassReplacingOne) {
    RegisterFrameworkClasses();
    const LayoutClassRegistry& program = ProgramLayoutRegistry();
    for (uint32_t id : {FourCC("pane"), FourCC("view"), FourCC("eras"), FourCC("cers"), FourCC("brda"),
                        FourCC("pnta")})
        EXPECT_TRUE(program.Contains(id)) << std::hex << id;

    LayoutClassRegistry own;
    RegisterFrameworkClasses(own);
    size_t count = own.Count();
    int made = 0;
    own.Register(FourCC("pane"), [&made](LStream& s) {
        ++made;
        return std::unique_ptr<LayoutObject>(new LPane(&s));
    });
    // Registering an id again replaces its creator and adds no entry.
    EXPECT_EQ(own.Count(), count);
    CreatePaneFromLayout(kTestLayout, host.get(), nullptr, own);
    // The two plain panes are "boxd" and "deep"; the root and "sub " are views and use another
    // creator.
    EXPECT_EQ(made, 2);
}

}  // namespace
