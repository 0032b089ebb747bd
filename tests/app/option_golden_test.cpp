// Every option set of the program, fresh, reset and loaded from each shipped view file,
// against the value-list pairs and stream records kept in tests/app/option_golden: the
// writers' output must not move by a byte, nor what the sets read back from their own
// block at each version; copies of the sets write what the sets write.
// The sets of the layers that come from the data folder (image lists, panoramas, the
// universe, a custom catalogue) are kept apart, from a data folder of the test's own.
// CAELIX_WRITE_OPTION_GOLDEN=1 writes the kept files from the present code instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/handler_registry.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_pair.h"
#include "horizon/horizon_options.h"
#include "horizon/panorama/panorama_layer.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_options.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "layers/images/image_options.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/situation/situation.h"
#include "tests/layers/universe3d/catalogue_rows.h"
#include "tests/support/scene_fields.h"
#include "tests/support/scratch_folder_kinds.h"
#include "tests/support/test_environment.h"
#include "toolbox/file_spec.h"
#include "toolbox/problem_log.h"

namespace {

// Every version at which a writer or a reader of a set takes another branch.
constexpr int32_t kGoldenVersions[] = {1, 2, 3, 5, 6, 7, 8, 9, 20, 21, 25, 26, 27, 28, 29, 30, 31, 32, 33};

std::string GoldenFolder() {
#ifdef _WIN32
    return std::string("Z:") + CAELIX_OPTION_GOLDEN_DIR + "/";
#else
    return std::string(CAELIX_OPTION_GOLDEN_DIR) + "/";
#endif
}

std::string ViewFilesFolder() {
#ifdef CAELIX_VIEW_FILES_DIR
    return std::string(CAELIX_VIEW_FILES_DIR) + "/";
#else
    return caelix_test::ProgramFolder() + "Shipped Views/";
#endif
}

class QuietReporter : public TStartupReporter {
public:
    void ShowAlert(int16_t, const LString&, const LString&, int16_t) override {}
    void ExitProgram(int32_t, int32_t) override {}
};

std::string Hex(LHandleStream& stream) {
    std::vector<uint8_t> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    int32_t count = int32_t(bytes.size());
    if (count > 0) stream.ReadRaw(bytes.data(), count);
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string Pascal(const unsigned char* text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

// The pairs the set writes with the look (mode 0), what is shown (1) or both (2) switched on.
void DumpPairs(const TOptions& set, int mode, std::ostream& out) {
    TValueList list(nullptr);
    list.SetOptionsFile(true);
    list.SetCategorySwitches(mode != 0, mode != 1);
    set.WriteToValueList(list);
    for (ArrayIndexT i = 1; i <= list.Pairs().GetCount(); ++i) {
        const TValuePair* pair = list.Pairs().ItemAt(i);
        out << "text" << mode << ' ' << Pascal(pair->KeyText()) << '=' << Pascal(pair->ValueText()) << '\n';
    }
}

std::string StreamRecord(const TOptions& set, int32_t version) {
    LHandleStream stream;
    set.WriteToStream(stream, version);
    return Hex(stream);
}

std::string ClassText(uint32_t id) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) text += char((id >> shift) & 0xFF);
    return text;
}

std::string DumpSet(const TOptions& set) {
    std::ostringstream out;
    for (int mode = 0; mode < 3; ++mode) DumpPairs(set, mode, out);
    for (int32_t version : kGoldenVersions) out << "stream" << version << ' ' << StreamRecord(set, version) << '\n';
    return out.str();
}

std::string DumpList(const TOptionsList& sets) {
    std::string text;
    for (size_t i = 0; i < sets.size(); ++i) {
        text += "set " + std::to_string(i) + ' ' + ClassText(sets[i]->GetClassId()) + ' ' +
                std::to_string(sets[i]->GetKindId()) + ' ' + Pascal(sets[i]->GetName().TextPtr() - 1) + '\n';
        text += DumpSet(*sets[i]);
    }
    return text;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line that differs, for the failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = bool(std::getline(a, lineA)), moreB = bool(std::getline(b, lineB));
        if (!moreA && !moreB) return "no difference";
        if (lineA != lineB || moreA != moreB)
            return "line " + std::to_string(number) + "\n  kept: " + (moreA ? lineA : "<end>") +
                   "\n  now:  " + (moreB ? lineB : "<end>");
    }
}

class OptionGolden : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }
    void Start(const std::vector<std::string>& dataFolders) {
        mQuietInstalled.emplace(&TSceneServices::startupReporter, &mQuiet);
        SetProblemSink([](std::string_view) {});
        // The program registers the horizon set's class at its start; without it the planet
        // handler would have no horizon set (and whether it has one would hang on the tests
        // run before).
        RegisterHorizonOptionsClass();
        TValueList preferences(nullptr);
        mHandlers->Initialize(preferences, ProgramHandlerRegistry(), dataFolders);
        mOptions = std::make_unique<UOptions>(mHandlers.get());
    }
    void TearDown() override {
        mOptions.reset();
        mHandlers.reset();
        SetProblemSink(nullptr);
        mQuietInstalled.reset();
    }

    // Compares the dump with the kept file of that name (or writes it).
    void ExpectKept(const std::string& name, const std::string& dump) {
        const std::string path = GoldenFolder() + name;
        if (const char* write = std::getenv("CAELIX_WRITE_OPTION_GOLDEN"); write != nullptr && *write == '1') {
            std::ofstream(path, std::ios::binary) << dump;
            return;
        }
        const std::string kept = ReadWhole(path);
        ASSERT_FALSE(kept.empty()) << path << " is missing";
        EXPECT_TRUE(kept == dump) << name << ": " << FirstDifference(kept, dump);
    }

    // The block of all sets at each version, read back into the scratch sets and written
    // again at that version (a version whose block does not read back says so).
    std::string ReadBackDump() { return ReadBackDump(mOptions->GetCurrentList(), mOptions->GetScratchList()); }
    std::string ReadBackDump(const TOptionsList& current, const TOptionsList& scratch) {
        std::string text;
        for (int32_t version : kGoldenVersions) {
            LHandleStream block;
            current.WriteToStream(block, version);
            scratch.ResetAllToDefaults();
            block.Seek(0, kStreamFromStart);
            LHandleStream again;
            try {
                scratch.ReadFromStream(block, version);
                scratch.WriteToStream(again, version);
                text += "readback" + std::to_string(version) + ' ' + Hex(again) + '\n';
            } catch (const LException& error) {
                text += "readback" + std::to_string(version) + " fails " + std::to_string(error.GetErrorCode()) + '\n';
            }
        }
        SetGlobalFileVersion(kOptionsFileVersion);
        return text;
    }

    // A copy of each set (into its scratch twin) writes what the set writes.
    void ExpectCopiesAlike(const std::string& name) {
        ExpectCopiesAlike(name, mOptions->GetCurrentList(), mOptions->GetScratchList());
    }
    void ExpectCopiesAlike(const std::string& name, const TOptionsList& current, const TOptionsList& scratch) {
        ASSERT_EQ(current.size(), scratch.size());
        scratch.ResetAllToDefaults();
        for (size_t i = 0; i < current.size(); ++i) {
            scratch[i]->CopyFrom(*current[i]);
            EXPECT_EQ(DumpSet(*scratch[i]), DumpSet(*current[i])) << name << ": copy of set " << i;
        }
    }

    QuietReporter mQuiet;
    std::optional<TSceneField<TStartupReporter*>> mQuietInstalled;
    std::unique_ptr<TLHList> mHandlers = std::make_unique<TLHList>();
    std::unique_ptr<UOptions> mOptions;
};

TEST_F(OptionGolden, FreshAndResetSetsWriteTheKeptOutput) {
    const TOptionsList& current = mOptions->GetCurrentList();
    ASSERT_GE(current.size(), 16u);
    ExpectKept("fresh.txt", DumpList(current));
    current.ResetAllToDefaults();
    ExpectKept("reset.txt", DumpList(current) + ReadBackDump());
    ExpectCopiesAlike("reset");
}

TEST_F(OptionGolden, SetsLoadedFromEachShippedViewFileWriteTheKeptOutput) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ViewFilesFolder()))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 2u) << ViewFilesFolder();
    for (const std::filesystem::path& file : files) {
        std::string name = std::filesystem::relative(file, ViewFilesFolder()).generic_string();
        for (char& c : name)
            if (c == '/' || c == ' ') c = '_';
        FSSpec spec;
        ASSERT_EQ(MakeFileSpecFromPath(file.string().c_str(), &spec), noErr) << file;
        mOptions->ResetScratchToDefaults();
        ASSERT_TRUE(mOptions->ApplyFile(spec, true)) << file;
        ExpectKept("view_" + name, DumpList(mOptions->GetCurrentList()) + ReadBackDump());
        ExpectCopiesAlike(name);
    }
}

// ---- the sets of the layers that come from the data folder ----

std::string Entry(const std::string& key, const std::string& value) {
    return "<entry key=\"" + key + "\" value=\"" + value + "\">\r\n";
}

using TEntries = std::vector<std::pair<std::string, std::string>>;

void WriteValueListFile(const std::string& path, const TEntries& entries) {
    std::ofstream out(path, std::ios::binary);
    out << "<!-- Caelix value list -->\r\n<values>\r\n";
    for (const auto& [key, value] : entries) out << Entry(key, value);
    out << "</values>\r\n";
}

bool IsDataFolderSet(const TOptions& set) {
    const uint32_t id = set.GetClassId();
    return id == kImageOptionsClassId || id == '3dOp' || id == kCustomOptionsClassId || id == kPanoramaOptionsClassId;
}

// A data folder of the test's own with two image lists (the Messier kind and another), two
// panoramas (the Milky Way's kind and another), the universe's text catalogue and a custom
// catalogue; the globals the scan and the sets use are the test's while it runs.
class OptionGoldenDataSets : public OptionGolden {
protected:
    void SetUp() override {
        mOldMainImages = GetMainImageListKind();
        ResetMainImageListKindForTesting(0);
        mOldCommands = GetHandlerCommandCounter();
        SetHandlerCommandCounter(kFirstHandlerCommand);
        mOldHandlers = GetHandlerList();
        ClearAttributeLists();
        InstallImageLayers();
        InstallPanoramaLayers();
        RegisterCustomOptionsClass();
        FillDataFolder();
        PutSceneHandlerList(mHandlers.get());
        Start({mFolders.data});
        // By class and kind: the universe handler's drawing order hangs on the tests run before.
        const TOptionsList& current = mOptions->GetCurrentList();
        std::vector<size_t> order;
        for (size_t i = 0; i < current.size(); ++i)
            if (IsDataFolderSet(*current[i])) order.push_back(i);
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return std::pair(current[a]->GetClassId(), current[a]->GetKindId()) <
                   std::pair(current[b]->GetClassId(), current[b]->GetKindId());
        });
        for (size_t i : order) {
            mCurrent.push_back(current[i]);
            mScratch.push_back(mOptions->GetScratchList()[i]);
        }
    }
    void TearDown() override {
        OptionGolden::TearDown();
        PutSceneHandlerList(mOldHandlers);
        SetHandlerCommandCounter(mOldCommands);
        SetDesignatedCustomCatalogue(nullptr);
        ResetMainImageListKindForTesting(mOldMainImages);
        ClearAttributeLists();
    }

    void FillDataFolder() {
        const std::string& data = mFolders.data;
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "NGC and IC Objects.dat", data + "NGC and IC Objects.dat");
        auto description = [&](const char* file, const char* type, const char* kind, const char* name) {
            std::ofstream(data + file, std::ios::binary) << Entry("ListType", type) << Entry("Kind", kind)
                                                          << Entry("Order", kind) << Entry("Count", "0")
                                                          << Entry("Name", name);
        };
        description("Messier.txt", "Image List", "7500", "Messier Objects");
        description("Comets.txt", "Image List", "4343", "Comet Pictures");
        description("Milky Way.txt", "Panorama Layer", "2000", "Milky Way");
        description("Dust.txt", "Panorama Layer", "2100", "Dust Lanes");
        universe_test::Row galaxy;
        std::ofstream(data + "Galaxies_3D.txt", std::ios::binary)
            << std::string(141, ' ').replace(0, 3, "PGC") << "\r\n" << universe_test::Text(galaxy) << "\r\n";
    }

    // The view file of those entries applied on top of the defaults.
    void ApplyViewFile(const std::string& name, const TEntries& entries) {
        const std::string path = mFolders.data + name + ".view";
        WriteValueListFile(path, entries);
        FSSpec spec;
        ASSERT_EQ(MakeFileSpecFromPath(path.c_str(), &spec), noErr) << path;
        mOptions->ResetScratchToDefaults();
        ASSERT_TRUE(mOptions->ApplyFile(spec, true)) << path;
    }

    // The block of all these sets read back, then each set's alone (a set whose record does
    // not read back at a version hides no other set's there).
    std::string DataReadBackDump() {
        std::string text = ReadBackDump(mCurrent, mScratch);
        for (size_t i = 0; i < mCurrent.size(); ++i)
            text += "alone " + std::to_string(i) + '\n' + ReadBackDump({mCurrent[i]}, {mScratch[i]});
        return text;
    }

    caelix_test::ScratchFolderKinds mFolders{"option-golden"};
    TOptionsList mCurrent, mScratch;
    int32_t mOldMainImages = 0, mOldCommands = 0;
    TLHList* mOldHandlers = nullptr;
};

TEST_F(OptionGoldenDataSets, FreshAndResetSetsWriteTheKeptOutput) {
    ASSERT_EQ(mCurrent.size(), 6u);
    ExpectKept("data_fresh.txt", DumpList(mCurrent));
    mCurrent.ResetAllToDefaults();
    ExpectKept("data_reset.txt", DumpList(mCurrent) + DataReadBackDump());
    ExpectCopiesAlike("data reset", mCurrent, mScratch);
}

// Every field of the sets set away from its default.
const TEntries kOtherValues = {
    {"Milky Way_Shown", "No"},
    {"Milky WayFadeOnZoom", "No"},
    {"Milky WayFadeAngle", "5.5"},
    {"Milky WayPanorama", "Dust"},
    {"Milky WayBrightnessOffset", "-0.25"},
    {"Dust LanesFadeOnZoom", "No"},
    {"Dust LanesFadeAngle", "12.25"},
    {"Dust LanesPanorama", "Lanes"},
    {"Dust LanesBrightnessOffset", "0.5"},
    {"Images4343_Labels", "Yes"},
    {"Images4343_LabelNames", "No"},
    {"Images4343_LabelTexts", "No"},
    {"Images4343_Symbols", "Yes"},
    {"Images4343_Pictures", "No"},
    {"Images4343_SpareCount", "7"},
    {"Images4343_PictureOpacity", "30000"},
    {"Images4343_Outlines", "No"},
    {"Images4343_Fill", "No"},
    {"Images4343_FillColour", "1000, 2000, 3000"},
    {"Images4343_OutlineColour", "4000, 5000, 6000"},
    {"Images4343_SecondFillColour", "7000, 8000, 9000"},
    {"Images4343_SecondOutlineColour", "100, 200, 300"},
    {"Images4343_LabelLimit", "30"},
    {"MessierImages_PictureOpacity", "12345"},
    {"MessierImages_Symbols", "Yes"},
    {"MessierImages_LabelLimit", "3"},
    {"Universe2500_Shown", "No"},
    {"Universe2500Images", "No"},
    {"Universe2500MaxLabels", "250"},
    {"Universe2500SizeScale", "3.5"},
    {"Universe2500MagnitudeOffset", "2.25"},
    {"Universe2500OriginCube", "Yes"},
    {"Universe2500CellAxes", "Yes"},
    {"Universe2500AttributeBoxes", "Yes"},
    {"Universe2500AttributeNames", "No"},
    {"Universe2500Brightness", "42.5"},
    {"Universe2500DistanceFont", "No"},
    {"Universe2500TintSaturation", "0.75"},
    {"Universe2500ViewDepth", "1000000"},
    {"Universe2500HighlightMode", "2"},
    {"Custom Catalogue 8224_Shown", "Yes"},
    {"Custom Catalogue 8224_Brightness", "40000"},
    {"Custom Catalogue 8224_LabelCount", "55"},
    {"Custom Catalogue 8224_Type3", "No"},
    {"Custom Catalogue 8224_Type49", "No"},
    {"Custom Catalogue 8224_HideImages", "Yes"},
    {"Custom Catalogue 8224_Markers", "No"},
};

// Values out of the fields' ranges, and texts that are no numbers or switches.
const TEntries kOddValues = {
    {"Milky WayFadeAngle", "25"},
    {"Milky WayBrightnessOffset", "inf"},
    {"Milky WayPanorama", ""},
    {"Dust LanesFadeAngle", "nan"},
    {"Dust LanesBrightnessOffset", "x"},
    {"Images4343_PictureOpacity", "70000"},
    {"Images4343_LabelLimit", "-5"},
    {"Images4343_SpareCount", "12abc"},
    {"Images4343_Fill", "maybe"},
    {"Images4343_FillColour", "70000, -1, x"},
    {"MessierImages_PictureOpacity", "-1"},
    {"MessierImages_LabelLimit", "99999"},
    {"Universe2500MaxLabels", "10001"},
    {"Universe2500SizeScale", "5000"},
    {"Universe2500MagnitudeOffset", "nan"},
    {"Universe2500Brightness", "-1"},
    {"Universe2500TintSaturation", "inf"},
    {"Universe2500Images", "yes"},
    {"Custom Catalogue 8224_Brightness", "999999"},
    {"Custom Catalogue 8224_LabelCount", "70000"},
    {"Custom Catalogue 8224_Type5", "Nope"},
};

TEST_F(OptionGoldenDataSets, SetsLoadedFromViewFilesWriteTheKeptOutput) {
    const std::pair<const char*, const TEntries*> files[] = {{"other", &kOtherValues}, {"odd", &kOddValues}};
    for (const auto& [name, entries] : files) {
        ApplyViewFile(name, *entries);
        ExpectKept(std::string("data_view_") + name + ".txt", DumpList(mCurrent) + DataReadBackDump());
        ExpectCopiesAlike(name, mCurrent, mScratch);
    }
}

}  // namespace
