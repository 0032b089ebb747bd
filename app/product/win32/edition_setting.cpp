// The edition's setting in the user's "Caelix.ini", and the start's choice made from it and
// the command line's switch.
#include "app/product/edition_choice.h"
#include "app/product/product.h"
#include "foundation/io/program_folders.h"
#include "framework/app/program_entry.h"
#include "framework/app/startup_alert.h"
#include <windows.h>

namespace {

constexpr char kSection[] = "Caelix";
constexpr char kEditionKey[] = "Edition";
constexpr char kDistributionKey[] = "Distribution";
constexpr char kFileName[] = "Caelix.ini";
constexpr DWORD kValueBytes = 64;
// The program file's texts of an unknown edition: by the switch, by the setting.
constexpr UINT kUnknownBySwitchText = 14;
constexpr UINT kUnknownBySettingText = 15;

std::string SettingsFilePath() {
    std::string folder;
    return ProfileUserFolderPath(folder) ? folder + kFileName : std::string();
}

std::string ReadKey(const std::string& file, const char* key) {
    char text[kValueBytes] = {0};
    GetPrivateProfileStringA(kSection, key, "", text, kValueBytes, file.c_str());
    return text;
}

}  // namespace

bool ConfigureEditionAtStart(std::string& commandLine) {
    const std::optional<std::string> switchValue = TakeEditionSwitch(commandLine);
    const std::string file = SettingsFilePath();
    std::optional<std::string> settingValue;
    bool distribution = false;
    if (!file.empty()) {
        // An empty key counts as none.
        if (std::string value = ReadKey(file, kEditionKey); !value.empty()) settingValue = value;
        distribution = ReadKey(file, kDistributionKey) == "1";
    }
    const EditionChoice choice = ChooseEdition(switchValue, settingValue);
    if (choice.letter == 0) {
        const bool bySwitch = choice.source == EditionChoice::Source::kSwitch;
        std::string text = ReplaceFirstPlaceholder(
            LoadProgramString(bySwitch ? kUnknownBySwitchText : kUnknownBySettingText), choice.unknown);
        if (const size_t at = text.find("@2"); !bySwitch && at != std::string::npos) text.replace(at, 2, file);
        ShowStopAlert(text, "");
        return false;
    }
    TProduct::SetConfiguredEdition(choice.letter, distribution);
    return true;
}
