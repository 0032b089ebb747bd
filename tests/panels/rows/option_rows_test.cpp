// The rows an option set lists in the options panel: the row a set gets when its layer has
// no rows of its own, what its labels box changes, its title, and its description file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "panels/rows/option_rows.h"
#include "scene/options/options.h"
#include "scene/situation/situation.h"
#include "tests/support/message_recorder.h"
#include "tests/support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using RowList = std::vector<std::unique_ptr<TOptionItem>>;

using caelix_test::Text;

// A label set whose dialog number and title are chosen by the test. Its handler name is the name
// passed in, which the tests expect both as the row's name and as the base name of the description
// file.
class NamedLabels : public TLabelOptions {
public:
    // With the default dialog number 0x7FFF the set counts as having no settings dialog, so its
    // row offers no Go entry.
    NamedLabels(int32_t group, const char* name, int16_t dialog = 0x7FFF, const char* title = "")
        : TLabelOptions(group), mDialog(dialog), mTitle(title) {
        SetIdentity(77, LStr255(name));
    }
    int16_t GetDialogId() const override { return mDialog; }
    void GetHandlerName(LString& text) const override { text.Assign(GetName()); }
    void GetTitle(LString& text) const override { text = LStr255(mTitle); }

private:
    int16_t mDialog;
    // Only the pointer is kept, so the title passed in must outlive the set; the tests pass string
    // literals.
    const char* mTitle;
};

// Derives from TOptions directly and not from TLabelOptions, which is why its row has no labels
// box and ignores a request to show labels.
class PlainSet : public TOptions {
public:
    explicit PlainSet(int32_t group) : TOptions(group) { SetIdentity(78, LStr255("Plain")); }
    void GetHandlerName(LString& text) const override { text.Assign(GetName()); }
};

TEST(OptionRows, ASetWithoutRowsOfItsOwnListsOneRowInItsOwnGroupOnly) {
    TSituation situation;
    NamedLabels stars(3000, "Stars", 1108);
    RowList rows;
    // The group asked for, 2000, differs from the set's own 3000, so nothing is added to the list.
    MakeOptionItems(stars, &situation, 2000, rows);
    EXPECT_TRUE(rows.empty());
    MakeOptionItems(stars, &situation, 3000, rows);
    ASSERT_EQ(rows.size(), 1u);
    const TOptionItem& row = *rows[0];
    EXPECT_EQ(row.GetId(), 3000);
    EXPECT_EQ(row.GetOrder(), 8000);
    EXPECT_TRUE(row.HasGoEntry());
    EXPECT_TRUE(row.HasLabelsBox());
    LStr255 name;
    row.GetName(name);
    EXPECT_EQ(Text(name), "Stars");

    // No settings dialog: no Go entry; a set without labels: no labels box.
    NamedLabels nodialog(3000, "Marks");
    PlainSet plain(3000);
    // Both calls below append to this one list, so more[0] belongs to nodialog and more[1] to
    // plain.
    RowList more;
    MakeOptionItems(nodialog, &situation, 3000, more);
    MakeOptionItems(plain, &situation, 3000, more);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_FALSE(more[0]->HasGoEntry());
    EXPECT_FALSE(more[1]->HasLabelsBox());
    EXPECT_FALSE(more[1]->AreLabelsShown());
}

bool gClaimed = false;
// Returning true claims the set and suppresses the default row, even when the maker added no row
// itself; returning false leaves the set to the default. The flag records that the maker was
// asked, whatever it answered.
bool ClaimingMaker(TOptions& options, TSituation*, int32_t, RowList&) {
    gClaimed = true;
    return dynamic_cast<PlainSet*>(&options) != nullptr;
}

TEST(OptionRows, ALayersOwnMakerReplacesTheSetsRow) {
    AddOptionRowsMaker(ClaimingMaker);
    // The maker is registered globally, so it is removed by a destructor that also runs when the
    // test leaves early; otherwise later tests would get no row for a PlainSet.
    struct Restore {
        ~Restore() { RemoveOptionRowsMaker(ClaimingMaker); }
    } restore;
    TSituation situation;
    PlainSet plain(3000);
    NamedLabels other(3000, "Other");
    RowList rows;
    MakeOptionItems(plain, &situation, 3000, rows);
    EXPECT_TRUE(gClaimed);
    EXPECT_TRUE(rows.empty());
    // The maker is asked about this set too but declines it, so the default row appears.
    MakeOptionItems(other, &situation, 3000, rows);
    EXPECT_EQ(rows.size(), 1u);
}

// Switching labels through the row counts one change of the situation and has it refresh;
// a set without labels changes nothing.
TEST(OptionRows, TheLabelsBoxSwitchesLabelsAndRefreshesTheSituation) {
    TSituation situation;
    NamedLabels stars(3000, "Stars");
    // Labels start switched off, so that switching them on through the row is a real change.
    stars.SetLabelsShown(false);
    TOptionObjectItem row(3000, 8000, &situation, &stars, true);
    caelix_test::MessageRecorder heard;
    situation.AttachListener(&heard);
    // Taken after the setup above, so the comparison counts only what the row itself causes.
    const int32_t before = situation.GetChangeCount();
    int redraws = 0;
    row.SetInvalidator([&] { ++redraws; });
    row.SetLabelsShown(true);
    EXPECT_TRUE(stars.AreLabelsShown());
    EXPECT_TRUE(row.AreLabelsShown());
    EXPECT_EQ(situation.GetChangeCount(), before + 1);
    EXPECT_EQ(heard.Count(msg_SituationRefresh), 1);
    EXPECT_EQ(redraws, 1);   // the set's message 21 redraws the row

    stars.SetEnabled(false);   // switched off elsewhere (a menu command): 13000 redraws it
    EXPECT_EQ(redraws, 2);
    EXPECT_FALSE(row.IsShown());

    PlainSet plain(3000);
    TOptionObjectItem plainRow(3000, 8000, &situation, &plain, true);
    plainRow.SetLabelsShown(true);
    // The count is still the one reached by the stars row: the plain set added neither a change
    // nor a refresh.
    EXPECT_EQ(situation.GetChangeCount(), before + 1);
    EXPECT_EQ(heard.Count(msg_SituationRefresh), 1);
}

TEST(OptionRows, TheTitleAddsTheSetsTitleWhenItHasOne) {
    TSituation situation;
    NamedLabels bare(3000, "Stars");
    NamedLabels titled(3000, "Stars", 0x7FFF, "Bright");
    TOptionObjectItem a(3000, 8000, &situation, &bare);
    TOptionObjectItem b(3000, 8000, &situation, &titled);
    // The form is a text from the string list, with a '*' where the set's title goes.
    LStr255 title, form(10014, 31);
    a.GetTitle(title);
    EXPECT_EQ(Text(title), "Stars");
    b.GetTitle(title);
    std::string expected = Text(form);
    const size_t star = expected.find('*');
    // Without a '*' the title is expected at the end of the form. A form of " (*)", for example,
    // would make the whole title "Stars (Bright)".
    expected = star == std::string::npos ? expected + "Bright" : expected.replace(star, 1, "Bright");
    EXPECT_EQ(Text(title), "Stars" + expected);
    // A row with a name of its own keeps it and never offers labels.
    TCustomNameItem custom(3000, 8000, &situation, &bare, LStr255("Mine"));
    custom.GetTitle(title);
    EXPECT_EQ(Text(title), "Mine");
    EXPECT_FALSE(custom.HasLabelsBox());
}

// Points the data folder at a scratch folder, so the rows look for their description files among
// those the test wrote.
class OptionDescriptions : public testing::Test {
protected:
    void SetUp() override {
        mData = caelix_test::MakeScratchFolder("option-descriptions");
        SetFolderKindLocation(kDataFolderKind, mData);
        // The folder has to exist before Write runs, because an ofstream creates a file but no
        // directories.
        std::filesystem::create_directory(mData + "Descriptions");
    }
    // The folder location is shared by the whole process, so it must not keep pointing at the
    // scratch folder after the test.
    void TearDown() override { SetFolderKindLocation(kDataFolderKind, std::string()); }
    void Write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the bytes exactly as given. The stream is a temporary that closes at
        // the end of the statement, so the file is complete before a row reads it.
        std::ofstream(mData + "Descriptions/" + name, std::ios::binary) << bytes;
    }
    std::string mData;
};

// Read once, by the handler's name; a file in UTF-8 with its mark reads as no text.
TEST_F(OptionDescriptions, ReadOnceAndOnlyAsSingleByteText) {
    TSituation situation;
    NamedLabels stars(3000, "Stars");
    NamedLabels marked(3000, "Marked");
    NamedLabels late(3000, "Late");
    Write("Stars.txt", "Points of light.");
    // The last hex escape ends before the T, which is no hex digit, so the file holds the three
    // bytes of the mark followed by "Text".
    Write("Marked.txt", "\xEF\xBB\xBFText");
    TOptionObjectItem a(3000, 8000, &situation, &stars);
    TOptionObjectItem b(3000, 8000, &situation, &marked);
    TOptionObjectItem c(3000, 8000, &situation, &late);
    EXPECT_EQ(a.GetDescription(), "Points of light.");
    EXPECT_TRUE(a.HasDescription());
    EXPECT_FALSE(b.HasDescription());
    EXPECT_FALSE(c.HasDescription());
    // The file appears only after the row was asked once. A failed look-up is remembered like a
    // successful one, so this row stays without a description.
    Write("Late.txt", "too late");
    EXPECT_FALSE(c.HasDescription());
}

}  // namespace
