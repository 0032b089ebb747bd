#pragma once
// The frame benchmarks' whole star catalogue: a situation of 2026 whose one layer handler
// reads the catalogue file, every star of it shown.
#include <cstdio>
#include <memory>

#include "bench_scene.h"
#include "foundation/time/flowing_time.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "tests/support/scene_fields.h"

namespace bench_catalogue {

// The handlers must outlive the situation. Null, with a message, when the file is no catalogue.
inline std::unique_ptr<TSituation> MakeSituation(TLHList& handlers, const char* path, TStarLayer*& layer) {
    auto stars = std::make_unique<TStarLH>();
    auto file = bench_scene::OpenDataFile(path);
    stars->AddDI(file != nullptr ? THTStarsDI::Open(std::move(file), path) : nullptr);
    if (stars->CountCatalogues() != 1) {
        std::printf("no catalogue at %s\n", path);
        return nullptr;
    }
    handlers.AddHandler(std::move(stars), false);
    PutSceneHandlerList(&handlers);
    auto situation = std::make_unique<TSituation>();
    PutSceneHandlerList(nullptr);
    situation->GetTime()->SetJulianDay(2461041.5, false);
    layer = dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind));
    layer->Options().magnitudeOffset = 600;   // every star of the catalogue
    return situation;
}

}  // namespace bench_catalogue
