// Every option set of a new document lists its row in the options panel with the description
// the program ships: the texts of the source tree's descriptions folder, put into the run's
// data folder as the build puts them beside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "panels/rows/option_rows.h"
#include "scene/options/options.h"
#include "scene/selection/description_files.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/test_environment.h"

namespace {

namespace fs = std::filesystem;
using namespace program_test;

// The shipped descriptions: the first folder above the test program's that holds them.
fs::path ShippedDescriptions() {
    for (fs::path at = fs::path(caelix_test::ProgramFolder()); !at.empty(); at = at.parent_path()) {
        if (fs::is_directory(at / "data" / "Descriptions")) return at / "data" / "Descriptions";
        if (at == at.parent_path()) break;
    }
    return {};
}

class ShippedOptionDescriptions : public ProgramRun {};

TEST_F(ShippedOptionDescriptions, EveryOptionSetRowHasItsDescription) {
    const fs::path shipped = ShippedDescriptions();
    ASSERT_FALSE(shipped.empty()) << "no data/Descriptions above " << caelix_test::ProgramFolder();
    fs::copy(shipped, DataFolder() + "Descriptions", fs::copy_options::recursive);
    // The Milky Way's layer, whose description the program's data folder holds.
    fs::copy_file(shipped.parent_path() / "milky-way" / "Milky Way Layer.txt", DataFolder() + "Milky Way Layer.txt");
    Start();
    ASSERT_FALSE(Docs().empty());
    TSituation* situation = Docs()[0]->GetSituation();
    ASSERT_NE(situation, nullptr);
    int described = 0;
    std::set<std::string> files;   // the description files the rows read
    for (TOptions* set : situation->GetOptionsList()) {
        std::vector<std::unique_ptr<TOptionItem>> items;
        MakeOptionItems(*set, situation, set->GetGroup(), items);
        for (const auto& item : items) {
            auto* row = dynamic_cast<TOptionObjectItem*>(item.get());
            LStr255 name;
            if (row != nullptr) row->GetName(name);
            if (name.Length() == 0) continue;   // nothing to name a file after
            files.insert(DescriptionFileName(name, false));
            const std::string& text = row->GetDescription();
            EXPECT_FALSE(text.empty()) << "no description for the row \"" << Text(name) << "\" of the set \""
                                       << Text(set->GetName()) << "\"";
            // A few lines under the row, not a page.
            EXPECT_LT(text.size(), 400u) << Text(name);
            described += text.empty() ? 0 : 1;
        }
    }
    // Nothing ships that no row reads.
    for (const auto& entry : fs::directory_iterator(shipped))
        EXPECT_EQ(files.count(entry.path().filename().string()), 1u) << entry.path().filename() << " names no row";
    EXPECT_GT(described, 8);
}

}  // namespace
