// Writes the shipped view-option files from a recipe: each file starts from the option
// sets' factory values, takes the recipe's changes through the sets' own value-list reader
// and is written by the options manager's writer, exactly as the program writes them.
// Recipe lines ('#' comments): "file <path below the output folder>", then "<key> = <value>"
// lines for that file. A key the sets do not write is an error, so a typo cannot pass.
// Usage: caelix_view_files --resources <Win32Data.qtr> --recipe <file> --out <folder>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/preferences/preference_settings.h"
#include "app/product/product.h"
#include "app/startup/handler_registry.h"
#include "foundation/core/exceptions.h"
#include "foundation/values/value_list.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/scene_services.h"
#include "toolbox/data_files.h"
#include "toolbox/hook_list.h"
#include "toolbox/problem_log.h"
#include "toolbox/resource_files.h"

namespace {

struct ViewFile {
    std::string path;
    std::vector<std::pair<std::string, std::string>> changes;
};

// The sets need no solar-system data to be written: the start's alert and exit are quiet.
class QuietReporter : public TStartupReporter {
public:
    void ShowAlert(int16_t, const LString&, const LString&, int16_t) override {}
    void ExitProgram(int32_t, int32_t) override {}
};

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool ReadRecipe(const char* path, std::vector<ViewFile>& files) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = Trim(line);
        if (line.empty()) continue;
        if (line.rfind("file ", 0) == 0) {
            files.push_back(ViewFile{Trim(line.substr(5)), {}});
            continue;
        }
        const size_t equals = line.find('=');
        if (files.empty() || equals == std::string::npos) {
            std::cerr << path << ':' << number << ": expected \"file <path>\" or \"<key> = <value>\"\n";
            return false;
        }
        files.back().changes.emplace_back(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
    return !files.empty();
}

bool WriteViewFile(UOptions& options, const ViewFile& file, const std::filesystem::path& out) {
    options.ResetScratchToDefaults();
    options.RefreshAll();
    TValueList values(nullptr);
    values.SetOptionsFile(true);
    options.WriteToValueList(values);
    for (const auto& [key, value] : file.changes) {
        LStr255 current;
        if (!values.GetString(LStr255(key.c_str()), current)) {
            std::cerr << "caelix_view_files: " << file.path << ": no option is written under \"" << key << "\"\n";
            return false;
        }
        values.SetString(LStr255(key.c_str()), LStr255(value.c_str()), false);
    }
    options.ReadFromValueList(values);
    const std::filesystem::path target = out / file.path;
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
    FSSpec spec;
    const OSErr made = MakeFileSpecFromPath(target.string().c_str(), &spec);
    if (made != noErr && made != fnfErr) {
        std::cerr << "caelix_view_files: cannot name " << target << " (" << made << ")\n";
        return false;
    }
    options.WriteOptionsFile(spec, 2);
    // The host's record of the file type: Windows takes the type from the extension.
    std::filesystem::remove(target.string() + kFileTypeSideSuffix, ignored);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* resources = nullptr;
    const char* recipe = nullptr;
    const char* out = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--resources") == 0) resources = argv[i + 1];
        else if (std::strcmp(argv[i], "--recipe") == 0) recipe = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    }
    if (resources == nullptr || recipe == nullptr || out == nullptr) {
        std::cerr << "usage: caelix_view_files --resources <Win32Data.qtr> --recipe <file> --out <folder>\n";
        return 2;
    }
    std::vector<ViewFile> files;
    if (!ReadRecipe(recipe, files)) {
        std::cerr << "caelix_view_files: " << recipe << " holds no view files\n";
        return 1;
    }
    FSSpec spec;
    const ResFileRefNum file =
        MakeFileSpecFromPath(resources, &spec) == noErr ? OpenResourceFile(spec, kReadPermission) : ResFileRefNum(-1);
    if (file < 0) {
        std::cerr << "caelix_view_files: cannot open " << resources << '\n';
        return 1;
    }
    SetProgramResourceFile(file);
    InstallProgramFoundations();
    QuietReporter quiet;
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::startupReporter, &quiet);
    // The layers save the user's own settings when they go, and a build has no user folder:
    // what they could not save is told only when the files could not be written either.
    std::vector<std::string> problems;
    SetProblemSink([&problems](std::string_view text) { problems.emplace_back(text); });
    int result = 0;
    try {
        TLHList handlers;
        TValueList preferences(nullptr);
        handlers.Initialize(preferences, ProgramHandlerRegistry(), {});
        UOptions options(&handlers);
        for (const ViewFile& view : files)
            if (!WriteViewFile(options, view, out)) result = 1;
    } catch (const LException& error) {
        std::cerr << "caelix_view_files: failed (" << error.GetErrorCode() << ")\n";
        result = 1;
    }
    SetProblemSink(nullptr);
    if (result != 0)
        for (const std::string& problem : problems) std::cerr << problem << '\n';
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::startupReporter, nullptr);
    CloseResourceFile(file);
    if (result == 0) std::cout << "caelix_view_files: " << files.size() << " files\n";
    return result;
}
