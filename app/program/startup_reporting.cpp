#include "app/program/startup_reporting.h"

#include <windows.h>

#include "framework/windows/alert.h"
#include "layers/planets/planet_handler.h"
#include "stars/layer/star_handler.h"

namespace {

void EndProcess(int32_t exitCode) { ::ExitProcess(UINT(exitCode)); }

TProcessEnd gProcessEnd = EndProcess;
int32_t gRecordedClean = -1;

constexpr char kRunKey[] = "Software\\Caelix";
constexpr char kCleanShutdownValue[] = "CleanShutdown";

void RecordCleanShutdown(int32_t flag) {
    gRecordedClean = flag;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    const DWORD value = DWORD(flag);
    RegSetValueExA(key, kCleanShutdownValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

// Built-in handlers, in registration order (the sky layers add theirs here).
constexpr THandlerMaker kBuiltInHandlers[] = {
    [] { return std::unique_ptr<TLayerHandler>(new TPlanetLH); },
};

// Data files by their first byte.
constexpr TDataKindEntry kDataKinds[] = {
    {2, 9, LoadSolarSystemDataFile},
    {10, 18, LoadHipparcosTychoDataFile},
};

}  // namespace

void TProgramStartupReporter::ShowAlert(int16_t kind, const LString& message, const LString& second,
                                        int16_t buttonItem) {
    (void)kind;   // the alert layout has one look for stops and notes
    ShowAlertDialog(0, kProgramMessagesListID, message, second, buttonItem == 0 ? kAlertKeepTitle : buttonItem,
                    kAlertHideButton, kAlertHideButton);
}

void TProgramStartupReporter::ExitProgram(int32_t cleanFlag, int32_t exitCode) { ::ExitProgram(cleanFlag, exitCode); }

void ExitProgram(int32_t cleanFlag, int32_t exitCode) {
    RecordCleanShutdown(cleanFlag);
    gProcessEnd(exitCode);
}

void SetProcessEnd(TProcessEnd end) { gProcessEnd = end != nullptr ? end : EndProcess; }

int32_t GetRecordedCleanShutdown() { return gRecordedClean; }

const THandlerRegistry& ProgramHandlerRegistry() {
    static const THandlerRegistry registry{kBuiltInHandlers, kDataKinds};
    return registry;
}
