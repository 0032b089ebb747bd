// The constellation layer's handler: kind and order 6000, its two option sets, one layer per
// situation over the program's constellation data, and the find panel's three categories.
#include "foundation/io/stream.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_selection.h"
#include "panels/panel_string_lists.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"

namespace {

constexpr int16_t kLayerNameItem = 2;
constexpr int32_t kFindGroup = 5000;

}  // namespace

TConstellationLH::TConstellationLH() : TLayerHandler(kConstellationLayerKind, kConstellationLayerKind) {
    LStr255 name;
    name.AssignStringListItem(kLayerNamesListID, kLayerNameItem);
    SetName(name);
    // Two separate option objects are handed over, so changing one leaves the other as it was.
    SetOptionSets(std::make_unique<TConstellationOptions>(), std::make_unique<TConstellationOptions>());
    RegisterConstellationOptionsClass();
    TConstellationSelection::Register();
}

TConstellationLH::~TConstellationLH() = default;

TConstellationDI* TConstellationLH::GetDataInterface() const { return GetConstellationDI(); }

// Without a data interface there is no layer. The layer gets the interface as a plain pointer, so
// the interface has to outlive it.
std::unique_ptr<TLayer> TConstellationLH::CreateLayer(TSituation* situation) {
    TConstellationDI* di = GetDataInterface();
    if (di == nullptr) return nullptr;
    return std::make_unique<TConstellationLayer>(situation, this, di);
}

void TConstellationLH::AddMenuEntries(std::vector<TFindMenuEntry>& entries) {
    // Each pair joins a string list item to a category that TConstellationLayer::SearchByName
    // filters on: 1001 leaves out figures tied to no constellation, 1002 keeps just those, and
    // 1003 takes both.
    for (const auto& [item, category] : {std::pair<int16_t, int32_t>{1, 1001}, {6, 1002}, {7, 1003}}) {
        TFindMenuEntry entry;
        entry.name.AssignStringListItem(kFindCategoriesListID, item);
        entry.category = category;
        entry.group = kFindGroup;
        entries.push_back(entry);
    }
}

void LoadConstellationArtworkFile(TLHList&, std::unique_ptr<LStream>& stream) {
    TConstellationDI* di = GetConstellationDI();
    // This return leaves the stream with the caller. Ownership passes on at the move below, and
    // the seek has to come first because stream is null afterwards.
    if (di == nullptr || stream == nullptr) return;
    stream->Seek(1, kStreamFromStart);   // past the kind byte
    di->CreateIllustrations(std::move(stream));
}

void LoadConstellationFigureSets() {
    TConstellationDI* di = GetConstellationDI();
    if (di == nullptr) return;
    // The entries exist even without an artwork file.
    di->CreateIllustrations(nullptr);
    // Once figure sets exist, a further call stops here, so the group files are not read again and
    // the menu items are not added twice.
    if (!di->GetFigureSets().empty()) return;
    di->AfterStartup();
    di->LoadAsterismGroupFiles();
    di->ReleaseTranslator();
    di->AddFigureSetMenuItems();
}
