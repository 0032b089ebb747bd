// Every option set of the program, fresh, reset and loaded from each shipped view file,
// against the value-list pairs and stream records kept in tests/app/option_golden: the
// writers' output must not move by a byte, nor what the sets read back from their own
// block at each version; copies of the sets write what the sets write.
// CAELIX_WRITE_OPTION_GOLDEN=1 writes the kept files from the present code instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/handler_registry.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_pair.h"
#include "horizon/horizon_options.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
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
    void SetUp() override {
        SetStartupReporter(&mQuiet);
        SetProblemSink([](std::string_view) {});
        // The program registers the horizon set's class at its start; without it the planet
        // handler would have no horizon set (and whether it has one would hang on the tests
        // run before).
        RegisterHorizonOptionsClass();
        TValueList preferences(nullptr);
        mHandlers.Initialize(preferences, ProgramHandlerRegistry(), {});
        mOptions = std::make_unique<UOptions>(&mHandlers);
    }
    void TearDown() override {
        mOptions.reset();
        SetProblemSink(nullptr);
        SetStartupReporter(nullptr);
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
    std::string ReadBackDump() {
        const TOptionsList& current = mOptions->GetCurrentList();
        const TOptionsList& scratch = mOptions->GetScratchList();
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
        const TOptionsList& current = mOptions->GetCurrentList();
        const TOptionsList& scratch = mOptions->GetScratchList();
        ASSERT_EQ(current.size(), scratch.size());
        scratch.ResetAllToDefaults();
        for (size_t i = 0; i < current.size(); ++i) {
            scratch[i]->CopyFrom(*current[i]);
            EXPECT_EQ(DumpSet(*scratch[i]), DumpSet(*current[i])) << name << ": copy of set " << i;
        }
    }

    QuietReporter mQuiet;
    TLHList mHandlers;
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

}  // namespace
