#include "app/program/online_setup.h"

#include <string>

#include "app/app_commands.h"
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "app/program/object_url_commands.h"
#include "app/startup/startup_services.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/file_utilities.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "framework/windows/not_opened_alert.h"
#include "plugins/online/browser_connectors.h"
#include "plugins/online/ftp_credentials.h"
#include "plugins/online/netscape.h"
#include "plugins/online/online_string_lists.h"
#include "plugins/online/plugins_online_services.h"
#include "plugins/online/url_placeholders.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

constexpr int16_t kGuideFileItem = 2, kBookFileItem = 21;
// List 10030: a page or file command that has nothing set up to open; list 10177: the update
// list that cannot be read.
constexpr int16_t kNothingToOpenItem = 100, kNothingToOpenMoreItem = 101;
constexpr int16_t kNoUpdateListItem = 19, kNoUpdateListMoreItem = 20;

// A command that opens nothing says so: without a word the menu item seemed broken. Checking
// for program updates is told as the update check tells a list that cannot be read.
bool TellNothingOpened(int32_t command) {
    if (command == cmd_CheckForUpdates)
        ShowListNoteAlert(kUpdateAlertsListID, kNoUpdateListItem, kNoUpdateListMoreItem);
    else
        ShowListNoteAlert(kProgramMessagesListID, kNothingToOpenItem, kNothingToOpenMoreItem);
    return true;
}

TStoredPasswordUploader& Uploader() {
    static TStoredPasswordUploader uploader(AskFtpPassword);
    return uploader;
}

// The uploader and the browser's connector serve while the online services run.
void PutOnlineGates(TFileUploader* uploader, TConnectorMaker maker) {
    TPluginsOnlineServices online = PluginsOnlineServices();
    online.uploader = uploader;
    online.connectorMaker = maker;
    InstallPluginsOnlineServices(online);
    UNetscape::ForgetConnector();   // the connector the previous maker made goes now
}

// The sky views' online commands run while the online services do.
void PutOnlineViewCommands(const TOnlineViewCommands& commands) {
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::onlineViewCommands, commands);
}

}  // namespace

bool ProgramURLValues(TProgramURLValues& values) {
    TProduct* edition = TProduct::Get(false);
    if (edition == nullptr) return false;
    LStr255 code, name("@CX");
    edition->GetProductCode(code, true);
    edition->ExpandTextMacros(name);
    values.productCode = ToStdString(code);
    values.productName = ToStdString(name);
#ifdef _WIN32
    values.system = SystemPlaceholderValue(true, gProcessorCode);
#else
    values.system = SystemPlaceholderValue(false, gProcessorCode);
#endif
    values.count = ApplicationPreferences().mLinkNumber;
    return true;
}

void InstallOnlineServices(const TValueList* preferences) {
    UNetscape::SetDefaults();
    UNetscape::ReadUpdatePreferences(preferences);
    UNetscape::SetOpenableFileNames(ToStdString(LStr255(kProgramAddressesListID, kGuideFileItem)),
                                    ToStdString(LStr255(kProgramAddressesListID, kBookFileItem)));
    PutOnlineGates(&Uploader(), MakeBrowserConnector);
    PutOnlineViewCommands(ObjectURLCommands());
}

void RemoveOnlineServices() {
    PutOnlineViewCommands({});
    PutOnlineGates(nullptr, nullptr);
}

bool IsOnlineCommand(int32_t command) {
    switch (command) {
    case cmd_CheckForUpdates: case cmd_AstronomyNews: case cmd_UsersGuide: case cmd_OnlineHelp:
    case cmd_OnlineTelescopeInfo: case cmd_QuorvanePage: case cmd_UpdateElements: case cmd_ImageCredits:
    case cmd_CompanionBook:
        return true;
    default: return false;
    }
}

bool HandleOnlineCommand(int32_t command) {
    int16_t page = 0;
    switch (command) {
    case cmd_UpdateElements: return HandleUpdateCommand();
    case cmd_AstronomyNews: OpenAstronomyNews(); return true;
    case cmd_OnlineHelp: page = 3; break;
    case cmd_OnlineTelescopeInfo: page = 14; break;
    case cmd_QuorvanePage: page = 13; break;
    case cmd_ImageCredits: page = 4; break;
    case cmd_CheckForUpdates: page = 6; break;
    case cmd_UsersGuide:
    case cmd_CompanionBook: {
        FSSpec spec;
        const LStr255 name(kProgramAddressesListID, command == cmd_UsersGuide ? kGuideFileItem : kBookFileItem);
        if (name.Length() == 0 || FindDataFile(kProgramFolderKind, LStr255(), name, spec, false) != 0)
            return TellNothingOpened(command);
        const std::string path = NativePathOfSpec(spec);
        if (!UNetscape::OpenFile(path)) TellNotOpened(NotOpenedKind::kFile, path);
        return true;
    }
    default: return false;
    }
    std::string address = ToStdString(LStr255(kProgramAddressesListID, page));
    ExpandProgramURLPlaceholders(address);
    if (address.empty()) return TellNothingOpened(command);
    // The shell's refusal (no browser) is told with the address, which the user may open by hand.
    if (!UNetscape::OpenURL(address))
        TellNotOpened(command == cmd_OnlineHelp ? NotOpenedKind::kHelpPage : NotOpenedKind::kWebPage, address);
    return true;
}
