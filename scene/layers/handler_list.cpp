/*
 * Fills and keeps the run's handler list. Initialize registers the built-ins, then walks each
 * folder, where FileTypeOf sends an entry to the text, data or help path; handlers made on the way
 * come in through AddHandler, which sorts after each one. The built-ins must be there before the
 * scan, because LoadTextFile offers text files to the handlers already listed. Preferences are
 * read only after the scan, so handlers made from files get theirs too. Failures are caught per
 * entry, and messages go through GetStartupReporter.
 */
#include "scene/layers/handler_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/strict_read_stream.h"
#include "foundation/values/value_list_text.h"
#include "framework/framework_string_lists.h"
#include "scene/scene_services.h"
#include "scene/scene_string_lists.h"
#include "toolbox/clock.h"
#include "scene/selection/selection.h"
#include "toolbox/data_files.h"
#include "toolbox/resource_files.h"

namespace {

constexpr uint8_t kObsoleteDataKind = 8;

}  // namespace

namespace {
// Borrowed, not owned: it points at the caller's FSSpec and is set only while ReadDescription runs
// a reader and adds its handler.
const FSSpec* gDescriptionFile = nullptr;
}  // namespace

const FSSpec* CurrentDescriptionFile() { return gDescriptionFile; }

// A nonzero type record wins over the extension. Without one, "STARS.TXT" is lowered to ".txt" and
// gives 'TEXT'; an unknown extension gives 0, which LoadDataFolder passes over.
OSType FileTypeOf(const FSSpec& spec, const std::filesystem::path& path) {
    OSType type = 0;
    OSType creator = 0;
    if (GetFileTypeAndCreator(spec, &type, &creator) == noErr && type != 0) return type;
    std::string ext = path.extension().string();
    // The cast matters: tolower is undefined for negative values, which a plain char above 127 can
    // be.
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".txt") return 'TEXT';
    if (ext == ".dat") return 'xDAT';
    if (ext == ".hlp") return 'xHLP';
    return 0;
}

namespace {

void ShowItemAlert(int16_t kind, int16_t listID, int16_t item, int16_t buttonItem) {
    LStr255 message;
    message.AssignStringListItem(listID, item);
    LStr255 empty;
    GetStartupReporter().ShowAlert(kind, message, empty, buttonItem);
}

}  // namespace

// Only the first message is printed; the second text and the button number are dropped here.
void TStartupReporter::ShowAlert(int16_t kind, const LString& message, const LString& second, int16_t) {
    char text[256];
    message.ToCString(text);
    std::fprintf(stderr, "alert %d: %s\n", int(kind), text);
}

void TStartupReporter::ExitProgram(int32_t, int32_t exitCode) { std::exit(exitCode); }

// The services are asked on every call, so a reporter put in later takes effect at the next
// report. The standard one is built on first use.
TStartupReporter& GetStartupReporter() {
    static TStartupReporter standard;
    TStartupReporter* reporter = SceneServices().startupReporter;
    return reporter != nullptr ? *reporter : standard;
}

// ---- TLHList ----

TLHList::TLHList() = default;

TLHList::~TLHList() {
    // Handlers are destroyed while the help files are still open. Left to the member destructors,
    // they would go only after this body had closed those files.
    for (auto& handler : mHandlers) handler.reset();
    for (ResFileRefNum help : mHelpFiles) CloseResourceFile(help);
}

void TLHList::Sort() {
    // Lower order numbers come first. Handlers of equal order compare as 0, but the sort's wide
    // gaps can still change their places, so nothing may rely on their relative order.
    ShellSortItems(mHandlers, [](const std::unique_ptr<TLayerHandler>& a, const std::unique_ptr<TLayerHandler>& b) {
        if (a->GetOrder() > b->GetOrder()) return 1;
        return a->GetOrder() < b->GetOrder() ? -1 : 0;
    });
}

// A null handler is ignored, so callers may pass on a maker's answer unchecked. Without replace,
// handlers of one kind id can stand side by side.
void TLHList::AddHandler(std::unique_ptr<TLayerHandler> handler, bool replace) {
    if (!handler) return;
    if (replace) {
        const int32_t kind = handler->GetKindId();
        // Destroys the old handlers at once; pointers to them from FindHandler or GetHandler are
        // dead afterwards.
        std::erase_if(mHandlers, [kind](const auto& h) { return h->GetKindId() == kind; });
    }
    mHandlers.push_back(std::move(handler));
    Sort();
}

// When several handlers share the kind id, the first in drawing order is returned.
TLayerHandler* TLHList::FindHandler(int32_t kindId) const {
    for (const auto& h : mHandlers)
        if (h->GetKindId() == kindId) return h.get();
    return nullptr;
}

std::vector<std::unique_ptr<TLayer>> TLHList::MakeLayers(TSituation* situation) {
    std::vector<std::unique_ptr<TLayer>> layers;
    // A handler that answers null adds nothing, so a layer's index need not equal its handler's.
    for (const auto& h : mHandlers)
        if (auto layer = h->CreateLayer(situation)) layers.push_back(std::move(layer));
    return layers;
}

void TLHList::Initialize(const TValueList& preferences, const THandlerRegistry& registry,
                         const std::vector<std::string>& folders) {
    GetStartupReporter().ShowProgress(kStartupProgressListID, 6);
    RegisterBuiltInHandlers(registry);
    for (const auto& folder : folders) LoadDataFolder(registry, folder);
    if (registry.afterScan != nullptr) {
        try {
            registry.afterScan(*this);
        } catch (...) {
            // What it could not make stays missing; the start goes on.
        }
    }
    // AddHandler has sorted already; this pass also catches an order number that changed after its
    // handler was added.
    Sort();
    for (const auto& h : mHandlers) {
        // Defaults go in first, so that ReadPreferences works on top of them and not the reverse.
        h->SetDefaultPreferences();
        h->ReadPreferences(preferences);
    }
    // Checked only now because any folder may supply the data. BuildStaticBodies likewise has to
    // wait until all streams are gathered.
    if (mPlanetData == nullptr || !mPlanetData->HasPlanetData()) {
        ShowItemAlert(0, kProgramMessagesListID, 1, 25);
        GetStartupReporter().ExitProgram(1, 1);
        return;   // only a reporter that does not end the process comes back here
    }
    mPlanetData->BuildStaticBodies();
}

void TLHList::RegisterBuiltInHandlers(const THandlerRegistry& registry) {
    for (THandlerMaker make : registry.builtIns) AddHandler(make(), false);
}

void TLHList::LoadDataFolder(const THandlerRegistry& registry, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error-code form keeps a missing or unreadable folder from throwing; it is skipped and
    // the start goes on to the next.
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::path path = it->path();
        // An error here costs only this entry, since the increment sets ec afresh before the check
        // at the loop's head.
        if (!it->is_regular_file(ec)) continue;
        if (path.string().ends_with(kFileTypeSideSuffix)) continue;
        FSSpec spec;
        if (PathToFileSpec(path.string().c_str(), spec) != noErr) continue;
        try {
            switch (FileTypeOf(spec, path)) {
                case 'TEXT':
                    // A throw from LoadTextFile goes to the catch below, so the catalogues are
                    // then not asked.
                    if (!LoadTextFile(registry, spec)) LoadTextCatalogue(registry, spec);
                    break;
                case 'xDAT': LoadDataFile(registry, spec); break;
                case 'xHLP': OpenHelpResources(spec); break;
                default: break;   // not ours
            }
        } catch (...) {
            // One entry's failure ends that entry only.
        }
    }
}

void TLHList::OpenHelpResources(const FSSpec& file) {
    // Searched for the rest of the run; the current file (which receives new resources)
    // stays what it was.
    const ResFileRefNum current = CurrentResourceFile();
    const ResFileRefNum help = OpenResourceFile(file, kReadPermission);
    if (help < 0) return;
    // Kept so that the destructor can close it.
    mHelpFiles.push_back(help);
    UseResourceFile(current);
}

// Reads the first byte to learn the kind, then hands the stream to the first registry entry with
// that kind. A file that can't be opened or read that far raises alert item 1 and is dropped.
void TLHList::LoadDataFile(const THandlerRegistry& registry, const FSSpec& file) {
    std::unique_ptr<LStream> stream;
    uint8_t kind = 0;
    try {
        stream = std::make_unique<LFileStream>(file);
        static_cast<LFileStream*>(stream.get())->OpenData(kReadPermission);
        LStrictReadStream strict(*stream);
        kind = strict.ReadUByte();
    } catch (...) {
        ShowItemAlert(0, kDataFileErrorsListID, 1, 0);
        return;
    }
    // Tested before the registry, so an entry registered for this kind would not be reached.
    if (kind == kObsoleteDataKind) {
        LStr255 message;
        message.AssignStringListItem(kFileWarningsListID, 3);
        char path[1024];
        LStr255 fullPath;
        if (FileSpecToPath(file, path, sizeof path) == noErr) fullPath.AssignRaw(path, std::strlen(path));
        // Position 0 means the text has no star. If no path could be made, the star is replaced by
        // nothing.
        if (const uint8_t star = message.FindBytes("*", 1, 1))
            message.ReplaceRange(star, 1, fullPath.TextPtr(), fullPath.Length());
        LStr255 second;
        second.AssignStringListItem(kFileWarningsListID, 4);
        GetStartupReporter().ShowAlert(1, message, second, 0);
        return;
    }
    for (const TDataKindEntry& entry : registry.dataKinds) {
        if (entry.kind != kind) continue;
        try {
            if (entry.progressItem != 0) GetStartupReporter().ShowProgress(kStartupProgressListID, entry.progressItem);
            // The kind byte has been consumed, and the loader expects to read it again.
            stream->Seek(0, kStreamFromStart);
            // Passed by reference so that the loader can move the stream out. A throw leads to
            // alert item kind + 1: kind 3 shows item 4.
            entry.load(*this, stream);
        } catch (...) {
            // The stream is closed unless a handler already took it.
            ShowItemAlert(0, kDataFileErrorsListID, int16_t(kind + 1), 0);
        }
        return;
    }
    // A kind nobody reads: closed silently.
}

bool TLHList::LoadTextFile(const THandlerRegistry& registry, const FSSpec& file) {
    std::unique_ptr<LStream> stream = std::make_unique<LFileStream>(file);
    static_cast<LFileStream*>(stream.get())->OpenData(kReadPermission);
    if (TValueListText::IsValueListText(stream.get())) {
        // Closes the file before ReadDescription opens it again through its FSSpec.
        stream.reset();
        ReadDescription(registry, file);
        return false;
    }
    // The value-list test has read from the stream, so the handlers need it back at the start.
    stream->Seek(0, kStreamFromStart);
    for (const auto& h : mHandlers) {
        if (h->HandleDataFile(stream)) return true;
        // A handler that took the stream but answered false still ends the search, as nothing is
        // left to offer the others.
        if (!stream) return true;
    }
    return false;
}

void TLHList::ReadDescription(const THandlerRegistry& registry, const FSSpec& file) {
    std::unique_ptr<TValueList> description = TValueListText::CreateFromFile(&file, true);
    LStr255 type;
    // A text that can't be parsed or names no list type is left without an alert.
    if (description == nullptr || !description->GetString(LStr255(kLayerDescriptionKeysListID, 1), type)) return;
    for (const TDescriptionEntry& entry : registry.descriptions) {
        const LStr255 wanted(kListTypesListID, entry.typeItem);
        // Comparing lengths first keeps memcmp inside both texts.
        if (type.Length() != wanted.Length() || std::memcmp(type.TextPtr(), wanted.TextPtr(), type.Length()) != 0)
            continue;
        if (entry.progressItem != 0) GetStartupReporter().ShowProgress(kStartupProgressListID, entry.progressItem);
        // The destructor clears the pointer even when the reader throws, so it can't outlive the
        // caller's FSSpec.
        struct StCurrentFile {
            explicit StCurrentFile(const FSSpec& spec) { gDescriptionFile = &spec; }
            ~StCurrentFile() { gDescriptionFile = nullptr; }
        } current(file);
        if (std::unique_ptr<TLayerHandler> handler = entry.read(*description, *this)) AddHandler(std::move(handler), false);
        return;
    }
}

// The first entry to make a handler wins, so registry order decides between kinds that would both
// accept the file.
void TLHList::LoadTextCatalogue(const THandlerRegistry& registry, const FSSpec& file) {
    for (const TDataKindEntry& entry : registry.dataKinds) {
        if (entry.makeFromText == nullptr) continue;
        if (std::unique_ptr<TLayerHandler> handler = entry.makeFromText(file, entry.progressItem)) {
            AddHandler(std::move(handler), false);
            return;
        }
    }
}

// With the microsecond count at 65538 and the ticks at 0x12345, the halves are 2 and 0x2345,
// giving 0x00022345. Both halves wrap, so later words can be smaller.
uint32_t TLHList::MakeTimeStampWord() {
    const uint32_t high = uint32_t(MicrosecondCount() % 65536u);
    return (high << 16) | (TickCount() & 0xFFFFu);
}

// A source without body selections can leave this as it is.
std::unique_ptr<TSelection> TBodyDataSource::MakeBodySelection(TDynamicPlanet&) const { return nullptr; }
