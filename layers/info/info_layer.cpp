/*
 * Sets up the overlay layer and the handler that makes it. The handler holds the line templates:
 * LoadStrings fills them with defaults, ReadPreferences lays stored values over those, and the
 * layer's getters read them through mHandler when asked. One table gives each template its default
 * text item and its preference key item, so loading, reading and writing stay in step.
 */
#include "layers/info/info_layer.h"

#include "foundation/values/value_list.h"
#include "layers/layer_string_lists.h"
#include "scene/scene_string_lists.h"

namespace {

constexpr int16_t kHandlerNameItem = 10;
constexpr int16_t kFirstArrowLabelItem = 13;
constexpr int16_t kSecondArrowLabelItem = 14;

struct TemplateItems {
    int16_t defaultItem;   // list 10035
    int16_t keyItem;       // list 10102
};
// In the order of TInfoTemplate.
constexpr TemplateItems kTemplateItems[] = {{1, 15}, {2, 16},   {3, 17},   {4, 18},   {5, 19},  {6, 20}, {7, 21},
                                            {8, 22}, {22, 24},  {23, 25},  {12, 26},  {18, 32}, {19, 33}};
// Checks only the count; a row out of TInfoTemplate's order would still compile and give a
// template another's text and key.
static_assert(std::size(kTemplateItems) == size_t(TInfoTemplate::kCount));

}  // namespace

TInfoLayer::TInfoLayer(TSituation* situation, TLayerHandler* handler)
    : TLayer(situation, handler), mHandler(static_cast<TInfoLH*>(handler)) {
    mFirstArrowLabel.AssignStringListItem(kInfoTextsListID, kFirstArrowLabelItem);
    mSecondArrowLabel.AssignStringListItem(kInfoTextsListID, kSecondArrowLabelItem);
    auto options = std::make_unique<TInfoOptions>();
    // The raw pointer is taken before ownership moves to the base class; afterwards the local is
    // empty.
    mOptions = options.get();
    SetOptions(std::move(options));
}

TInfoLayer::~TInfoLayer() = default;

void TInfoLayer::GetLineTemplate(TInfoTemplate which, LString& out) const {
    if (mHandler != nullptr) out.Assign(mHandler->GetTemplate(which));
    else out.AssignRaw(nullptr, 0);
}

void TInfoLayer::GetDateLineTemplate(LString& out) const { GetLineTemplate(TInfoTemplate::kUniversalTime, out); }

void TInfoLayer::GetJulianDayTemplate(LString& out) const { GetLineTemplate(TInfoTemplate::kJulianDay, out); }

TInfoLH::TInfoLH() : TLayerHandler(kInfoLayerKind, kInfoLayerKind) {
    LStr255 name;
    name.AssignStringListItem(kLayerNamesListID, kHandlerNameItem);
    SetName(name);
    SetOptionSets(std::make_unique<TInfoOptions>(), std::make_unique<TInfoOptions>());
    // A function-local static runs its initialiser once, so making further handlers does not
    // register the class again.
    static const bool registered = [] {
        RegisterOptionsClass(FourCC("InOp"), [] { return std::make_unique<TInfoOptions>(); });
        return true;
    }();
    (void)registered;
    LoadStrings();
}

TInfoLH::~TInfoLH() = default;

void TInfoLH::LoadStrings() {
    for (size_t i = 0; i < mTemplates.size(); ++i)
        mTemplates[i].AssignStringListItem(kInfoTextsListID, kTemplateItems[i].defaultItem);
}

void TInfoLH::ReadPreferences(const TValueList& preferences) {
    for (size_t i = 0; i < mTemplates.size(); ++i) {
        LStr255 value;
        // A missing or empty value keeps the template as it is, so LoadStrings must have run first
        // for the default to show.
        if (preferences.GetString(kInformationOptionKeysListID, kTemplateItems[i].keyItem, value) && value.Length() > 0)
            mTemplates[i].Assign(value);
    }
}

void TInfoLH::WritePreferences(TValueList& preferences) const {
    for (size_t i = 0; i < mTemplates.size(); ++i) {
        LStr255 key;
        key.AssignStringListItem(kInformationOptionKeysListID, kTemplateItems[i].keyItem);
        preferences.SetString(key, mTemplates[i], false);
    }
}

std::unique_ptr<TLayer> TInfoLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TInfoLayer>(situation, this);
}
