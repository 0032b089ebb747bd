/*
 * Owns the star catalogues, searches them by name and makes the star layer. The loaders at the end
 * find or create the handler in a layer list, refuse a file it already has, and pass the opened
 * catalogue to AddDI. The order of adding matters, since searches go through the catalogues in
 * that order and the destructor removes them in reverse.
 */
#include "stars/layer/star_handler.h"

#include <filesystem>

#include "foundation/io/file_stream.h"
#include "scene/find/search_query.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/guide_star_di.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/chunks/file_chunked_di.h"
#include "stars/chunks/stellar_di.h"
#include "stars/layer/star_layer.h"
#include "stars/options/star_options.h"
#include "stars/selections/ht_selection.h"
#include "stars/selections/sao_selection.h"
#include "stars/selections/usno_selection.h"

namespace {
}

TStarLH::TStarLH() : TLayerHandler(kStarLayerKind, kStarLayerKind) {
    LStr255 name;
    name.AssignStringListItem(kLayerNamesListID, 9);
    SetName(name);
    SetOptionSets(std::make_unique<TStarOptions>(), std::make_unique<TStarOptions>());
    // Documents and undo steps restore the star options by their class.
    RegisterOptionsClass('StOp', [] { return std::make_unique<TStarOptions>(); });
    THTSelection::Register();
    RegisterGuideAndSAOSelections();
    TExtraSolarPlanetSelection::Register();
    TUSNOSelection::Register();
}

TStarLH::~TStarLH() {
    while (!mCatalogues.empty()) mCatalogues.pop_back();   // the last first
}

std::unique_ptr<TSelection> TStarLH::FindStarByName(const LString& name) {
    TSearchQuery query(name, kMatchEqual, kAllCategories, 1);
    // The identifiers of all catalogues are tried before any name, so an identifier in the last
    // catalogue wins over a name in the first.
    for (bool byName : {false, true})
        for (const auto& di : mCatalogues)
            if (auto* stellar = dynamic_cast<TStellarDIMixIn*>(di.get())) {
                TSelectionList found;
                if (byName) stellar->FindStarsByName(query, found, nullptr);
                else stellar->FindStarsByIdentifier(query, found, nullptr);
                // The selection is taken out of the local list, which would otherwise destroy it
                // on return.
                if (found.GetCount() > 0) return found.Take(0);
            }
    return nullptr;
}

std::unique_ptr<TLayer> TStarLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TStarLayer>(situation, this);
}

void TStarLH::AddDI(std::unique_ptr<TChunkedDI> di) {
    // A null is ignored, so the loaders can pass on the result of Open without a check.
    if (di == nullptr) return;
    // The handler keeps the largest proper motion of its stellar catalogues; other kinds of data
    // set do not affect it.
    if (const auto* stellar = dynamic_cast<const TStellarDIMixIn*>(di.get()))
        mMaxProperMotion = std::max(mMaxProperMotion, stellar->GetMaxProperMotion());
    mCatalogues.push_back(std::move(di));
}

void TStarLH::DeleteFileChunkCaches() {
    for (const auto& di : mCatalogues) {
        auto* cached = dynamic_cast<TFileChunkedDI*>(di.get());
        // Only data sets marked as caches lose their files, and they stay in the list of
        // catalogues.
        if (cached != nullptr && cached->IsCache()) cached->DeleteChunkFiles();
    }
}

bool TStarLH::HasCatalogue(const std::string& path) const {
    std::error_code ec;
    for (const auto& di : mCatalogues) {
        // Compares the files themselves, not the path texts, so two spellings of one file match. A
        // path that cannot be examined sets the error code and counts as different, and the search
        // goes on.
        if (std::filesystem::equivalent(std::filesystem::path(di->GetPath()), std::filesystem::path(path), ec))
            return true;
    }
    return false;
}

namespace {

// The star handler of the list, made when missing, and the path of the stream's file; null
// when the stream is no file or its file already is a catalogue of the handler.
TStarLH* HandlerForNewCatalogue(TLHList& list, std::unique_ptr<LStream>& stream, std::string& path) {
    // The stream is only looked at here. On a null result it stays with the caller, which can tell
    // from this that it was not used.
    auto* file = dynamic_cast<LFileStream*>(stream.get());
    if (file == nullptr) return nullptr;
    char text[1024];
    if (FileSpecToPath(file->Spec(), text, sizeof text) != noErr) return nullptr;
    path = text;
    auto* handler = static_cast<TStarLH*>(list.FindHandler(kStarLayerKind));
    if (handler == nullptr) {
        list.AddHandler(std::make_unique<TStarLH>(), false);
        // The list owns the new handler, so the pointer is fetched back from it. The cast relies
        // on this kind being used for TStarLH alone.
        handler = static_cast<TStarLH*>(list.FindHandler(kStarLayerKind));
    }
    return handler->HasCatalogue(path) ? nullptr : handler;
}

}  // namespace

void LoadHipparcosTychoDataFile(TLHList& list, std::unique_ptr<LStream>& stream) {
    std::string path;
    // The stream is handed to Open only once a handler has accepted the file.
    if (TStarLH* handler = HandlerForNewCatalogue(list, stream, path))
        handler->AddDI(THTStarsDI::Open(std::move(stream), path));
}

void LoadGuideStarDataFile(TLHList& list, std::unique_ptr<LStream>& stream) {
    std::string path;
    if (TStarLH* handler = HandlerForNewCatalogue(list, stream, path))
        handler->AddDI(THubbleStarsDI::Open(std::move(stream), path));
}
