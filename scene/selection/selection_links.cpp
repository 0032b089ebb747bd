// An object's online link in the document that holds it, and the scene being written.
#include <string>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/value_list.h"
#include "plugins/online/object_links.h"
#include "plugins/online/url_text.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_links.h"

namespace {

// Both are null outside any TSceneWriteScope, so code that asks for them must be ready for null.
TScene* gSceneBeingWritten = nullptr;
TSituation* gSituationBeingWritten = nullptr;


// Replaces one occurrence only; a text without the token is left unchanged.
void ReplaceFirst(std::string& text, const std::string& token, const std::string& value) {
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), value);
}

}  // namespace

TObjectLinkValues ObjectLinkValuesOf(const TSelection& object, TSituation* situation) {
    TObjectLinkValues values;
    // The unsigned key keeps its bits but may turn negative: 0x80000000 becomes -2147483648.
    values.lookupKey = int32_t(object.GetLookupKey(situation));
    LStr255 text;
    object.GetListName(text, situation);
    values.name = ToStdString(text);
    values.layerKind = object.GetLayerKind();
    if (situation != nullptr) {
        TCartesian direction;
        object.GetDirection(situation, direction, 0.0);
        TSpherical angles;
        angles.SetFromCartesian(direction);
        // The buffer is reused for the name, the designation and the type, so each text is copied
        // into a string before the next call overwrites it.
        object.GetDesignation(text, situation);
        values.place = TObjectLinkPlace{angles.longitude, angles.latitude, ToStdString(text)};
    }
    // No kind of object gives a numeric type code: the type's text stands for it.
    object.GetTypeName(text);
    values.type = TObjectLinkType{0, ToStdString(text)};
    return values;
}

// Remembers the pair in force before replacing it, so scopes can nest: an inner scope hides the
// outer one until it ends. Scopes must end in the reverse order of their creation, as local
// variables do. The scene and situation are not owned and must outlive the scope.
TSceneWriteScope::TSceneWriteScope(TScene* scene, TSituation* situation)
    : mPreviousScene(gSceneBeingWritten), mPreviousSituation(gSituationBeingWritten) {
    gSceneBeingWritten = scene;
    gSituationBeingWritten = situation;
}

TSceneWriteScope::~TSceneWriteScope() {
    gSceneBeingWritten = mPreviousScene;
    gSituationBeingWritten = mPreviousSituation;
}

std::string MakeSelectionLinkURL(const TSelection& object, TSituation* situation) {
    return MakeObjectLinkURL(ObjectLinkValuesOf(object, situation));
}

TScene* TSceneWriteScope::GetScene() { return gSceneBeingWritten; }
TSituation* TSceneWriteScope::GetSituation() { return gSituationBeingWritten; }

// Writes up to two values for item n: the link, only when the list holds a template for it, and
// the query in every case.
void TSelection::WriteLinkValues(TValueList& list, int32_t n, TSituation* situation) const {
    const TObjectLinkValues values = ObjectLinkValuesOf(*this, situation);
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyLinkTemplate, key, n);
    LStr255 stored;
    // The mark is off just for this lookup and then put back as it was, so the caller's setting
    // survives.
    const bool mark = list.GetMark();
    list.SetMark(false);
    const bool hasTemplate = list.GetString(key, stored);
    list.SetMark(mark);
    if (hasTemplate) {
        stored.URLDecode();
        std::string link = ToStdString(stored);
        // Decoding comes first so that the markers can be found in plain form. @1 takes the
        // escaped address and @2 the list name as it is.
        ReplaceFirst(link, "@1", EscapeAddress(MakeObjectLinkURL(values)));
        LStr255 name;
        GetListName(name, situation);
        ReplaceFirst(link, "@2", ToStdString(name));
        LStr255 written;
        // LStr255 holds at most 255 bytes, so a link of 300 bytes is stored as its first 255; the
        // query below is capped in the same way.
        written.AssignRaw(link.data(), link.size() < 255 ? link.size() : 255);
        MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyLink, key, n);
        list.SetString(key, written, false);
    }
    const std::string query = MakeObjectLinkQuery(values);
    LStr255 queryText;
    queryText.AssignRaw(query.data(), query.size() < 255 ? query.size() : 255);
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyLinkQuery, key, n);
    list.SetString(key, queryText, false);
}
