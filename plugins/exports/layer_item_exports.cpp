// Single options of a document's layers for plug-ins: each item code selects one option of
// one option set, which is set through the option's own document-file key.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "foundation/core/lstring.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/values/value_list.h"
#include "horizon/horizon_options.h"
#include "layers/background/background_layer.h"
#include "layers/background/background_options.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_options.h"
#include "layers/guides/guide_options.h"
#include "layers/guides/guides_layer.h"
#include "layers/info/info_layer.h"
#include "layers/info/info_options.h"
#include "layers/layer_string_lists.h"
#include "scene/options/options.h"
#include "scene/situation/situation.h"

using namespace PluginExports;

namespace {

// One Boolean option under its key, optionally told to the set's listeners.
void SetOption(TOptions& options, int16_t listID, int16_t item, bool on, bool tell) {
    // The value list holds this single entry, and the option set takes it in through the same
    // reader that handles a whole list of keys. The list ID and item number must therefore be the
    // pair that names the option in its key list.
    LStr255 key;
    TValueList one(nullptr);
    one.SetBoolean(options.MakeKey(listID, item, key), on, false);
    options.ReadFromValueList(one);
    // Callers pass false where the change is made without this extra message.
    if (tell) {
        TMessage message(msg_OptionsEnabledChanged);
        options.SendToListeners(&message);
    }
}

// Null covers both a missing layer and one of another class under that kind, because dynamic_cast
// of null is null as well. Callers therefore need a single test.
template <class LayerClass>
TOptions* OptionsOfLayer(TSituation& situation, int32_t kind) {
    auto* layer = dynamic_cast<LayerClass*>(situation.FindLayer(kind));
    return layer != nullptr ? layer->GetOptions() : nullptr;
}

// The horizon is found by the type of its options, not by a layer kind; the first match in the
// situation's list is taken.
THorizonOptions* HorizonOptionsOf(TSituation& situation) {
    for (TOptions* options : situation.GetOptionsList())
        if (auto* horizon = dynamic_cast<THorizonOptions*>(options)) return horizon;
    return nullptr;
}

// The kinds follow no formula: 503 gives 7000 but 504 gives 5600. 0 stands for an unknown group,
// which the caller must refuse before it looks for a layer.
int32_t GuideLayerKind(int32_t group) {
    switch (group) {
    case 500: return 3000;
    case 501: return 5000;
    case 502: return 5500;
    case 503: return 7000;
    case 504: return 5600;
    default: return 0;
    }
}
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_TurnHorizonOnOff(CxObjectId id, CxBoolean on, int32_t item) {
    return WithSituation(id, [&](TSituation& situation) {
        THorizonOptions* horizon = HorizonOptionsOf(situation);
        if (horizon == nullptr) return kCxNoSituation;
        // The on argument switches the horizon as a whole; the state of a single option comes from
        // the item code instead. This line runs before the item is checked.
        horizon->SetEnabled(on != 0);
        if (item == 300) return kCxOK;
        if (item < 304 || item > 311) return kCxBadCode;
        // Codes come in pairs, the even one for on and the odd one for off. Item 307 gives (307 -
        // 304) / 2 = 1, so key item 2, and the remainder 1 turns it off. The range check above
        // keeps the index between 0 and 3.
        static constexpr int16_t kItems[] = {3, 2, 4, 5};   // 304/305, 306/307, 308/309, 310/311
        SetOption(*horizon, kHorizonKeysListID, kItems[(item - 304) / 2], (item - 304) % 2 == 0, false);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_TurnDaylightOnOff(CxObjectId id, CxBoolean on) {
    return WithSituation(id, [&](TSituation& situation) {
        TOptions* background = OptionsOfLayer<TBackgroundLayer>(situation, kBackgroundLayerKind);
        if (background == nullptr) return kCxNoSituation;
        // Listeners are told here, unlike for the light pollution options of the same set.
        SetOption(*background, kBackgroundOptionKeysListID, 1, on != 0, true);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_TurnLightPollutionOnOff(CxObjectId id, int32_t mode) {
    return WithSituation(id, [&](TSituation& situation) {
        TOptions* background = OptionsOfLayer<TBackgroundLayer>(situation, kBackgroundLayerKind);
        if (background == nullptr) return kCxNoSituation;
        if (mode < 400 || mode > 402) return kCxBadCode;
        // Both options are written for each mode, so the two are not left on together: 400 clears
        // both, 401 sets item 6 alone and 402 sets item 3 alone.
        SetOption(*background, kBackgroundOptionKeysListID, 3, mode == 402, false);
        SetOption(*background, kBackgroundOptionKeysListID, 6, mode == 401, false);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_TurnGuidesOnOff(CxObjectId id, int32_t group, int32_t element, CxBoolean on) {
    return WithSituation(id, [&](TSituation& situation) {
        const int32_t kind = GuideLayerKind(group);
        if (kind == 0) return kCxBadCode;
        // The second cast is needed because element 603 sets the labels, which plain TOptions does
        // not offer here. A missing layer and options of another type both end as kCxNoLayer.
        auto* guides = dynamic_cast<TLabelOptions*>(OptionsOfLayer<TGuidesLayerBase>(situation, kind));
        if (guides == nullptr) return kCxNoLayer;
        const bool value = on != 0;
        // Element codes do not run in the order of the key items: 600 sets item 3, while 602 sets
        // item 1. Labels go through their own setter instead of a key.
        switch (element) {
        case 600: SetOption(*guides, kGuideOptionKeysListID, 3, value, true); return kCxOK;
        case 601: SetOption(*guides, kGuideOptionKeysListID, 2, value, true); return kCxOK;
        case 602: SetOption(*guides, kGuideOptionKeysListID, 1, value, true); return kCxOK;
        case 603: guides->SetLabelsShown(value); return kCxOK;
        case 604: SetOption(*guides, kGuideOptionKeysListID, 8, value, true); return kCxOK;
        default: return kCxBadCode;
        }
    });
}

CX_EXPORT int32_t cx_TurnOnscreenInfoOnOff(CxObjectId id, CxBoolean layerOn, int32_t item, CxBoolean on) {
    return WithSituation(id, [&](TSituation& situation) {
        TOptions* info = OptionsOfLayer<TInfoLayer>(situation, kInfoLayerKind);
        if (info == nullptr) return kCxNoSituation;
        info->SetEnabled(layerOn != 0);
        // Indexed by item - 700, so 703 gives key item 2. The 0 in front is a filler: code 700
        // switches the layer alone and sets no option.
        static constexpr int16_t kItems[] = {0, 6, 1, 2, 4, 5, 8, 9, 10};   // 700 to 708
        // This test must stay ahead of the lookup, which would otherwise read outside the nine
        // entries.
        if (item < 700 || item > 708) return kCxBadCode;
        if (item > 700) SetOption(*info, kInformationOptionKeysListID, kItems[item - 700], on != 0, false);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_TurnConstellationsOnOff(CxObjectId id, CxBoolean layerOn, int32_t item, CxBoolean on) {
    return WithSituation(id, [&](TSituation& situation) {
        auto* figures = dynamic_cast<TConstellationOptions*>(
            OptionsOfLayer<TConstellationLayer>(situation, kConstellationLayerKind));
        if (figures == nullptr) return kCxNoSituation;
        figures->SetEnabled(layerOn != 0);
        const bool value = on != 0;
        // Code 800 stops after the layer switch above, which has already been applied for whatever
        // item was passed.
        switch (item) {
        case 800: return kCxOK;
        // Both codes act on the one choice of figure set, 801 with name 6 and 803 with name 5.
        // Turning either off selects no set, even if the other code's set was showing.
        case 801:
        case 803:
            // A name that no set of figures has selects none.
            figures->SelectFigureSetByName(value ? LStr255(kDataFileNamesListID, int16_t(item == 801 ? 6 : 5))
                                                 : LStr255("  "));
            return kCxOK;
        case 802: SetOption(*figures, kConstellationOptionKeysListID, 1, value, true); return kCxOK;
        case 804: SetOption(*figures, kConstellationOptionKeysListID, 9, value, true); return kCxOK;
        case 805: figures->SetLabelsShown(value); return kCxOK;
        default: return kCxBadCode;
        }
    });
}

}  // extern "C"
