#include "app/program/online_setup.h"

#include <string>

#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "app/program/object_url_commands.h"
#include "app/startup/startup_services.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/file_utilities.h"
#include "plugins/online/browser_connectors.h"
#include "plugins/online/ftp_credentials.h"
#include "plugins/online/netscape.h"
#include "plugins/online/url_placeholders.h"
#include "scene/pane/scene_online_commands.h"

namespace {

constexpr int16_t kAddresses = 10031;
constexpr int16_t kGuideFileItem = 2, kBookFileItem = 21;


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

TStoredPasswordUploader& Uploader() {
    static TStoredPasswordUploader uploader(AskFtpPassword);
    return uploader;
}

}  // namespace

void InstallOnlineServices(const TValueList* preferences) {
    UNetscape::SetDefaults();
    UNetscape::ReadUpdatePreferences(preferences);
    UNetscape::SetConnectorMaker(MakeBrowserConnector);
    SetProgramURLValuesSource(ProgramURLValues);
    UNetscape::SetOpenableFileNames(ToStdString(LStr255(kAddresses, kGuideFileItem)), ToStdString(LStr255(kAddresses, kBookFileItem)));
    UNetscape::SetUploader(&Uploader());
    InstallObjectURLCommands();
}

void RemoveOnlineServices() {
    SetOnlineViewCommands({});
    UNetscape::SetUploader(nullptr);
    UNetscape::SetConnectorMaker(nullptr);
    SetProgramURLValuesSource(nullptr);
}

bool IsOnlineCommand(int32_t command) {
    switch (command) {
    case 8003: case 8014: case 8050: case 8051: case 8052: case 8053: case 8054: case 8055: case 8056: return true;
    default: return false;
    }
}

bool HandleOnlineCommand(int32_t command) {
    int16_t page = 0;
    switch (command) {
    case 8054: return HandleUpdateCommand();
    case 8014: OpenAstronomyNews(); return true;
    case 8051: page = 3; break;
    case 8052: page = 14; break;
    case 8053: page = 13; break;
    case 8055: page = 4; break;
    case 8003: page = 6; break;
    case 8050:
    case 8056: {
        FSSpec spec;
        const LStr255 name(kAddresses, command == 8050 ? kGuideFileItem : kBookFileItem);
        if (name.Length() > 0 && FindDataFile(kProgramFolderKind, LStr255(), name, spec, false) == 0)
            UNetscape::OpenFile(NativePathOfSpec(spec));
        return true;
    }
    default: return false;
    }
    std::string address = ToStdString(LStr255(kAddresses, page));
    ExpandProgramURLPlaceholders(address);
    UNetscape::OpenURL(address);
    return true;
}
