// Every layout the code opens is in the program's resource file: the ids of the named
// layout constants in the sources and the layouts each edition names. An id the code opens
// and the file lacks would give the user a command that does nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "app/product/product.h"
#include "foundation/core/lstring.h"
#include "tests/support/test_environment.h"
#include "toolbox/resource_files.h"

namespace {

namespace fs = std::filesystem;

// Layouts the code opens that are known to be missing, each waiting for its layout to be
// written. An id leaves the list when its layout comes.
const std::set<int16_t> kKnownMissing = {};

// The folders of the program's own code.
const char* const kCodeFolders[] = {"app", "ephemeris", "foundation", "framework", "horizon", "layers", "location",
                                    "panels", "planner", "plugins", "render", "scene", "solarsystem", "stars",
                                    "toolbox"};

// The source tree: the first folder above the test program's that holds the floors list.
fs::path SourceRoot() {
    for (fs::path at = fs::path(caelix_test::ProgramFolder()); !at.empty(); at = at.parent_path()) {
        if (fs::exists(at / "tools" / "floors.txt")) return at;
        if (at == at.parent_path()) break;
    }
    return {};
}

// Named layout ids ("k...Layout", "k...LayoutID" of 16 bits, in decimal), with where each is.
std::map<int16_t, std::string> NamedLayoutIDs(const fs::path& root) {
    static const std::regex named(R"(constexpr\s+int16_t\s+(k\w*Layout(?:ID|Id)?)\s*=\s*(\d+)\s*;)");
    std::map<int16_t, std::string> found;
    for (const char* folder : kCodeFolders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it)
                found.emplace(int16_t(std::stoi((*it)[2].str())),
                              (*it)[1].str() + " in " + fs::relative(entry.path(), root).generic_string());
        }
    }
    return found;
}

// The layouts the edition object names and the program opens: the sky window, the about
// window and the preferences (32767: the edition has none).
void AddEditionLayouts(std::map<int16_t, std::string>& ids) {
    delete TProduct::Get(false);
    for (char letter : {'y', 'j', 'd', 'p', 't'}) {
        TProduct::SetConfiguredEdition(letter, false);
        std::unique_ptr<TProduct> edition(TProduct::Get(true));
        const std::string who = std::string("edition '") + letter + "' ";
        const std::pair<int16_t, const char*> named[] = {
            {edition->GetWindowLayoutIDs().first, "sky window"},
            {edition->GetAboutWindowID(), "about window"},
            {edition->GetPreferencesDialogID(), "preferences"},
        };
        for (const auto& [id, what] : named)
            if (id != 32767) ids.emplace(id, who + what);
    }
    TProduct::SetConfiguredEdition('y', false);
}

bool HasLayout(int16_t id) {
    Handle h = GetResource(FourCC("PPob"), id);
    if (h == nullptr) return false;
    ReleaseResource(h);
    return true;
}

TEST(LayoutIDs, EveryLayoutTheCodeOpensIsInTheResourceFile) {
    const fs::path root = SourceRoot();
    ASSERT_FALSE(root.empty()) << "no source tree above " << caelix_test::ProgramFolder();
    std::map<int16_t, std::string> ids = NamedLayoutIDs(root);
    // The collection reaches the constants of the dialogs and the panels.
    ASSERT_TRUE(ids.count(3091) == 1 && ids.count(1126) == 1) << ids.size() << " named layouts found under " << root;
    AddEditionLayouts(ids);
    for (int16_t id : kKnownMissing) EXPECT_EQ(ids.count(id), 1u) << "known gap " << id << " is opened nowhere now";
    for (const auto& [id, where] : ids) {
        const bool known = kKnownMissing.count(id) != 0;
        if (HasLayout(id))
            EXPECT_FALSE(known) << "layout " << id << " (" << where << ") exists now: take it off the known gaps";
        else if (known)
            std::printf("known gap: layout %d (%s) is not in the resource file\n", id, where.c_str());
        else
            ADD_FAILURE() << "layout " << id << " (" << where << ") is not in the resource file";
    }
}

}  // namespace
