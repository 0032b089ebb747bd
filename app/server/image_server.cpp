#include "app/server/image_server.h"
#include "app/documents/caelix_doc.h"
#include "app/preferences/preferences.h"
#include "app/program/run_program.h"
#include "app/server/server_pages.h"
#include "app/server/server_view_values.h"
#include "app/server/win32/server_pipe.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/values/value_list.h"
#include "framework/winproc/online_services.h"
#include "scene/pane/scene.h"
#include "toolbox/clock.h"
#include "toolbox/sound.h"
#include "framework/menus/window_menu.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include <cstring>
#include <stdexcept>
#include <windows.h>
#include <string>

namespace {

constexpr int32_t kFolderSlots = 20;
constexpr int32_t kMessageSlots = 10;
constexpr int32_t kRequestFailed = -43;
constexpr char kServerFolder[] = "Server";
constexpr char kPipeName[] = "\\\\.\\pipe\\cx_server_cgi";

std::unique_ptr<TServer> gServer;
TCaelixDoc* gServerDocument = nullptr;

bool SameText(const LString& a, const LString& b) {
    return a.Length() == b.Length() && std::memcmp(a.TextPtr(), b.TextPtr(), a.Length()) == 0;
}

void StartFromMessage() { TServer::StartIfNeeded(0); }

void Start(int32_t slots) {
    if (gServer) return;
    gServer = std::make_unique<TServer>(slots);
    gServer->JoinIdlers();
}

TScene* ServerScene() {
    TScene* scene = gServerDocument != nullptr ? gServerDocument->GetScene() : nullptr;
    if (scene == nullptr) throw std::runtime_error("the server's document has no scene");
    return scene;
}

// The template's text: the named one, else the default; neither is a failed request.
std::string ReadTemplate(const LString& name) {
    const LStr255 fallback(kServerCommandsID, kServerDefaultTemplateItem);
    for (const LString* candidate : {&name, static_cast<const LString*>(&fallback)}) {
        if (!IsServerTemplateName(*candidate)) continue;
        FSSpec spec;
        if (FindDataFile(kDataFolderKind, LStr255(kServerFolder), *candidate, spec, false) != 0) continue;
        LFile file(spec);
        int32_t size = 0;
        file.OpenData(1);
        std::unique_ptr<unsigned char[]> bytes = file.ReadAllDataPtr(size);
        file.CloseData();
        return std::string(reinterpret_cast<const char*>(bytes.get()), size_t(std::max(size, 0)));
    }
    throw std::runtime_error("no page template");
}

}  // namespace

TServer::TServer(int32_t slotCount)
    : mCache(slotCount), mExchange(kServerRequestCapacity, kServerReplyCapacity) {}

TServer::~TServer() = default;

void TServer::StartIfServerFolder() {
    const bool enabled = ApplicationPreferences().mImageServerEnabled;
    // The message may start the server only while the user has it on.
    SetImageServerHandler(enabled ? StartFromMessage : nullptr);
    if (!enabled) return;
    std::string path;
    if (ResolveFolderKind(kDataFolderKind, LStr255(kServerFolder), false, path)) Start(kFolderSlots);
}

void TServer::StartIfNeeded(intptr_t) {
    if (!ApplicationPreferences().mImageServerEnabled) return;
    Start(kMessageSlots);
}

void TServer::SetEnabled(bool on) {
    ApplicationPreferences().mImageServerEnabled = on;
    if (on) StartIfServerFolder();
    else ShutDown();
}

TServer* TServer::Get() { return gServer.get(); }

void TServer::ShutDown() {
    SetImageServerHandler(nullptr);
    gServer.reset();
}

void TServer::Tick(ToolboxEventRecord*) {
    ServeOnePipeRequest(kPipeName, mExchange, [this](ServerExchange& exchange) { HandleRequest(exchange); });
}

int32_t TServer::HandleRequest(ServerExchange& exchange) {
    // A request from the gateway is no step of the person's: it makes none of their sounds.
    const StQuietSounds quiet;
    int32_t result = 0;
    try {
        if (!IsExchangeReady(exchange)) throw std::runtime_error("bad exchange");
        HandleChecked(exchange);
    } catch (...) {
        exchange.replyLength = 0;
        result = kRequestFailed;
    }
    // What a request changed is the gateway's, not the person's: Quit has nothing to ask.
    if (gServerDocument != nullptr) gServerDocument->SetModified(false);
    return result;
}

// The server's document renders requests from outside: it is made behind the user's windows,
// and the user's front view stays the front one (with the heads-up box, the mouse and the
// menus' commands), also when the person is working in another program meanwhile: the
// server's window is never the one the system brings back.
namespace {
bool IsOurWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

void KeepServerWindowBehind(LWindow& server, LWindow* userFront, HWND foreground) {
    HWND native = server.GetWindowHandle();
    // Right under the user's front window: the bottom is not always granted to a window
    // with an owner.
    const bool underUser = userFront != nullptr && userFront != &server;
    SetWindowPos(native, underUser ? userFront->GetWindowHandle() : HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    server.DeactivatePane();
    // Shown as documents are, it took the activation: the user's window has it back.
    if (underUser) {
        SetActiveWindow(userFront->GetWindowHandle());
        userFront->ActivatePane();
    }
    // Another program the person was using stays in front.
    if (foreground != nullptr && IsWindow(foreground) && !IsOurWindow(foreground) && GetForegroundWindow() != foreground)
        SetForegroundWindow(foreground);
}

void MakeServerDocument() {
    auto* application = dynamic_cast<TXApplication*>(gApplication);
    TScene* front = TScene::GetCurrentScene();
    LWindow* userFront = FetchTopVisibleWindow();
    HWND foreground = GetForegroundWindow();
    gServerDocument = application != nullptr ? application->NewDocument() : nullptr;
    if (gServerDocument == nullptr) throw std::runtime_error("no document");
    if (LWindow* window = gServerDocument->GetWindow()) {
        KeepServerWindowBehind(*window, userFront, foreground);
        // The Window menu lists the person's windows only.
        WindowMenu::RemoveWindow(window);
        if (LWindow* controls = FindControlsWindow(gServerDocument->GetScene())) WindowMenu::RemoveWindow(controls);
    }
    if (front != nullptr) TScene::SetCurrentScene(front);
}
}  // namespace

void TServer::HandleChecked(ServerExchange& exchange) {
    if (gServerDocument == nullptr) MakeServerDocument();
    auto values = std::make_unique<TValueList>(nullptr);
    const std::string_view text = RequestText(exchange);
    std::string query(text);
    values->SetFromQuery(query.data());

    LStr255 command(kServerCommandsID, kServerPictureCommand);
    values->GetString(kServerKeysID, kServerCommandKey, command);
    if (SameText(command, LStr255(kServerCommandsID, kServerPageCommand))) {
        ServePage(std::move(values), exchange);
    } else if (SameText(command, LStr255(kServerCommandsID, kServerCachedCommand))) {
        ServeCachedPicture(*values, exchange);
    } else if (SameText(command, LStr255(kServerCommandsID, kServerPictureCommand))) {
        ServePicture(*values, exchange);
    }
}

void TServer::ResetAndRead(const TValueList& values, bool resetFirst) {
    TScene* scene = ServerScene();
    if (resetFirst) scene->GoHome(true);
    TValueList view(nullptr);
    CopyViewValues(values, view);
    gServerDocument->ReadSituationValues(view);
}

void TServer::ServePage(std::unique_ptr<TValueList> values, ServerExchange& exchange) {
    ResetAndRead(*values, true);
    gServerDocument->WriteSituationValues(*values);
    Handle picture = ServerScene()->CaptureViewAsJpeg();
    const TValueList& stored = *values;
    const uint32_t id = mCache.Store(std::move(values), picture, TickCount());
    TServerCache::WriteImageFile(id, picture);
    FillPage(stored, exchange);
}

void TServer::FillPage(const TValueList& values, ServerExchange& exchange) {
    LStr255 name(kServerCommandsID, kServerDefaultTemplateItem);
    values.GetString(kServerKeysID, kServerTemplateKey, name);
    // A name that is not a plain template of the folder fails the request.
    if (!IsServerTemplateName(name)) throw std::runtime_error("template name refused");
    FillTemplate(ReadTemplate(name), values, exchange);
}

void TServer::ServeCachedPicture(const TValueList& values, ServerExchange& exchange) {
    int32_t slot = 0;
    uint32_t id = 0;
    values.GetLong(kServerKeysID, kServerSlotKey, slot);
    values.GetLong(LStr255(kServerKeysID, kServerIdKey), id);
    const TServerCache::Entry* entry = mCache.Find(slot, id);
    if (entry == nullptr) return;
    if (entry->picture != nullptr) {
        AppendToReply(exchange, {*entry->picture, size_t(GetMemoryHandleSize(entry->picture))});
        return;
    }
    ResetAndRead(*entry->values, false);
    AppendSceneImage(exchange);
}

void TServer::ServePicture(const TValueList& values, ServerExchange& exchange) {
    ResetAndRead(values, true);
    AppendSceneImage(exchange);
}

void TServer::AppendSceneImage(ServerExchange& exchange) {
    Handle jpeg = ServerScene()->CaptureViewAsJpeg();
    if (jpeg == nullptr) return;
    const int32_t size = GetMemoryHandleSize(jpeg);
    if (size < exchange.replyCapacity - exchange.replyLength) AppendToReply(exchange, {*jpeg, size_t(size)});
    DisposeMemoryHandle(jpeg);
}

TCaelixDoc* GetServerDocument() { return gServerDocument; }

void ForgetServerDocument(const TCaelixDoc* document) {
    if (document != nullptr && document == gServerDocument) gServerDocument = nullptr;
}
