// A document of the running program holding one star of every selection kind (a catalogue
// star, a planet host, a guide star, an SAO star and a USNO star) is saved, closed and
// opened again: each star is selected in the reopened document as the same object, and the
// host has its planet back from the program's list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/io/byte_order.h"
#include "scene/layers/handler_list.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/catalogues/usno_star_record.h"
#include "stars/layer/star_handler.h"
#include "stars/selections/planet_hosts.h"
#include "stars/selections/sao_selection.h"
#include "stars/selections/usno_selection.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

// Takes a mixed selection through save, close and open in a running program, with data files the
// fixture puts in place before Start. Two of the stars come from the loaded star handler; the
// other three are built from hand-packed records by the free functions. The originals stay in a
// vector that outlives the first document, and are compared with the reopened list index by index,
// so the order must survive as well.
class StarDocument : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
        // Fields are separated by tabs: host, planet, then the values. The three empty fields
        // count, so 2.25 is value 5 counting from 0, which the test reads back at the end.
        std::ofstream(DataFolder() + "Planet Hosts.txt", std::ios::binary)
            << "Vega\tVega document b\t1.5\t0.05\t\t\t\t2.25\n";
    }
};

std::unique_ptr<TSelection> GuideStar() {
    unsigned char record[16] = {};
    // The largest 32-bit integer stands for a full-length component, so this star lies along the
    // second axis.
    StarRecordSetFixedDirection(record, 0, 2147483647, 0);
    // The parts do not overlap: 300 fits in the ten bits below bit 10, and 2 in the four bits
    // below bit 14.
    StoreBigEndian32(0x80000000u | 123u << 14 | 2u << 10 | 300u, record + 12);
    return std::make_unique<THubbleSelection>(record);
}

std::unique_ptr<TSelection> SAOStar() {
    unsigned char record[kSAORecordSize] = {};
    StarRecordSetFixedDirection(record, 0, 0, 2147483647);
    // The cast keeps the two's complement bits of the negative value: -120 is stored as 0xFF88.
    StoreBigEndian16(uint16_t(-120), record + 12);
    record[14] = 143;
    StoreBigEndian32(308, record + 24);
    return std::make_unique<TSAOSelection>(record, LStr255("Polaris\ta\t1\tt"));
}

std::unique_ptr<TSelection> USNOStar() {
    constexpr double kDegree = std::numbers::pi / 180.0;
    unsigned char bytes[kUSNOFileRecordSize];
    // The position goes in as radians and passes through the file form of the record before
    // becoming the selection's own form.
    USNOFileRecordFromPosition(56.87115 * kDegree, 24.105136 * kDegree, 28029, bytes);
    return std::make_unique<TUSNOSelection>(USNORecordFromFile(bytes));
}

TEST_F(StarDocument, EveryKindOfStarSelectionComesBackWithItsDocument) {
    Start();
    ASSERT_EQ(Docs().size(), 1u);
    auto* stars = dynamic_cast<TStarLH*>(GetHandlerList()->FindHandler(9000));
    ASSERT_NE(stars, nullptr) << "the data folder's catalogue made no star handler";
    std::vector<std::unique_ptr<TSelection>> kept;
    kept.push_back(stars->FindStarByName(LStr255("Sirius")));
    ASSERT_NE(kept.back(), nullptr);
    ASSERT_EQ(stars->GetPlanetHosts().Count(), 1u);
    // Cloned because the host list keeps its own entry, while the vector owns what it holds.
    kept.push_back(stars->GetPlanetHosts().At(0).Clone());
    kept.push_back(GuideStar());
    kept.push_back(SAOStar());
    kept.push_back(USNOStar());
    // Belongs to the first document, so it must not be used once that document is closed below.
    TSituation* situation = Docs()[0]->GetSituation();
    for (const auto& star : kept) situation->AddToSelection(star.get(), false, true);
    ASSERT_EQ(situation->GetSelectionCount(), 5);
    Docs()[0]->SaveAs(Spec(DocPath("stars.cxf")), FourCC("****"));

    // The new document is opened first, so one is still open after the close.
    application->HandleCommand(cmd_New, nullptr);
    Docs()[0]->HandleCommand(cmd_Close, nullptr);
    ASSERT_EQ(Docs().size(), 1u);
    // Queued before the command, which takes it as the file the user chose.
    gSeams.chosenPaths.push_back(DocPath("stars.cxf"));
    application->HandleCommand(cmd_Open, nullptr);
    ASSERT_EQ(Docs().size(), 2u);
    const TSelectionList& back = Docs()[1]->GetSituation()->GetSelectionList();
    ASSERT_EQ(back.GetCount(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        const TSelection& star = *kept[size_t(i)];
        EXPECT_EQ(back.GetItem(i)->GetClassId(), star.GetClassId()) << i;
        EXPECT_TRUE(back.GetItem(i)->IsSameObject(star)) << i;
    }
    // Index 1 because the host was the second star added.
    auto* host = dynamic_cast<TExtraSolarPlanetSelection*>(back.GetItem(1));
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->GetPlanetName(), nullptr);
    EXPECT_EQ(Text(*host->GetPlanetName()), "Vega document b");
    EXPECT_FLOAT_EQ(host->GetPlanetValue(5), 2.25f);
    EXPECT_TRUE(gSeams.alerts.empty());
}

}  // namespace
