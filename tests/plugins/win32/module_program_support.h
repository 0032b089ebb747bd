#pragma once
// The program started in-process with test modules copied into its plug-ins folder, and the
// lookups of the modules it loaded.
#include "plugins/host/plugin_manager.h"
#include "scene/pane/scene.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/test_environment.h"

#include <filesystem>
#include <string>
#include <vector>

namespace program_test {

class ModuleProgramRun : public ProgramRun {
protected:
    // The start, with the first document's scene as the current one (the front document).
    void StartFront() {
        Start();
        if (!TCaelixDoc::GetDocuments().empty()) TScene::SetCurrentScene(TCaelixDoc::GetDocuments()[0]->GetScene());
    }
    // A module the build made beside the tests, copied into the plug-ins folder as `as`.
    void Install(const std::string& built, const std::string& as) {
        std::filesystem::create_directories(mProgram + "Plug-ins");
        std::filesystem::copy_file(caelix_test::ProgramFolder() + built, mProgram + "Plug-ins/" + as);
    }
    // The loaded module whose path holds `part`, or null.
    static TExternalPlugin* Named(const wchar_t* part) {
        UPlugins* manager = UPlugins::Get();
        for (int32_t i = 0; manager != nullptr && i < manager->CountPlugins(); ++i) {
            auto* plugin = dynamic_cast<TExternalPlugin*>(manager->GetPlugin(i));
            if (plugin != nullptr && plugin->GetPath().find(part) != std::wstring::npos) return plugin;
        }
        return nullptr;
    }
};

}  // namespace program_test
