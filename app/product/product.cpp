/*
 * Holds the one running edition object together with the letter and flag it is built from, and
 * supplies the behaviour that editions share unless they override it. The configured pair has to
 * be set before the first creating Get, because the object is built once and later changes do not
 * reach it. Shared methods call the virtual getters, so an edition changes a text, limit or colour
 * by overriding one small answer. Preference defaults and tool filtering do nothing here except
 * for the editions that define their own.
 */
#include "app/product/product.h"
#include "app/preferences/preferences.h"
#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "foundation/io/find_data_file.h"
#include "location/location_string_lists.h"
#include <cmath>
#include <memory>

namespace {

// Does not own the object: whoever deletes the edition ends its life, and the destructor resets
// this to null.
TProduct* gProduct = nullptr;
char gConfiguredLetter = 'y';
bool gConfiguredDistribution = false;

constexpr int32_t kUnknownEditionCode = 22222;
constexpr int16_t kPersistedValueItem = 41;
constexpr int16_t kProductNameKeyItem = 44;
constexpr int16_t kNameFileSuffixItem = 8;
constexpr int16_t kNameFolderItem = 5;

// The caller owns the result. The 'd' edition takes no distribution flag, since its constructor
// fixes that to false.
TProduct* MakeEdition(char letter, bool distribution) {
    switch (letter) {
    case 'y': return new TFerrowProduct(distribution);
    case 'j': return new TTaviskProduct(distribution);
    case 'd': return new TOrlinProduct();
    case 'p': return new TZentorProduct(distribution);
    case 't': return new TNembraProduct(distribution);
    default: ThrowLException(kUnknownEditionCode);
    }
}

}  // namespace

TProduct* TProduct::Get(bool create) {
    if (gProduct == nullptr && create) gProduct = MakeEdition(gConfiguredLetter, gConfiguredDistribution);
    return gProduct;
}

void TProduct::SetConfiguredEdition(char letter, bool distribution) {
    gConfiguredLetter = letter;
    gConfiguredDistribution = distribution;
}

bool TProduct::ExpandTextMacrosAs(char letter, LString& text) {
    std::unique_ptr<TProduct> edition;
    try {
        // Built directly rather than through Get, so the running edition stays in place. A throw
        // for an unknown letter comes before the text is touched.
        edition.reset(MakeEdition(letter, gConfiguredDistribution));
    } catch (const LException&) {
        return false;
    }
    edition->ExpandTextMacros(text);
    return true;
}

TProductIdentity* FindProductIdentity(bool create) { return TProduct::Get(create); }

TProduct::~TProduct() {
    // The comparison matters because ExpandTextMacrosAs destroys temporary editions while the
    // running one must stay registered.
    if (gProduct == this) gProduct = nullptr;
}

void TProduct::ReadFromValueList(const TValueList& list) {
    list.GetLong(kMorePreferenceKeysListID, kPersistedValueItem, mPersistedValue);
}

void TProduct::WriteToValueList(TValueList& list) const {
    list.SetLong(kMorePreferenceKeysListID, kPersistedValueItem, mPersistedValue, false);
}

void TProduct::GetEditionItem(int16_t item, LString& out) const { out.AssignResource(GetStringListID(), item); }
void TProduct::GetPrefsFolderName(LString& out) const { GetEditionItem(3, out); }
void TProduct::GetDataFolderName(LString& out) const { GetEditionItem(4, out); }
void TProduct::GetDiscFolderName(LString& out) const { GetEditionItem(5, out); }
void TProduct::GetProductName(LString& out) const { GetEditionItem(5, out); }
void TProduct::GetDiscVolumeLabel(LString& out) const { GetEditionItem(6, out); }
void TProduct::GetDefaultDocumentName(LString& out) const { GetEditionItem(8, out); }

double TProduct::GetSmallestFieldOfView(bool coarse) const {
    // The values equal pi/1800 and pi/216000; as radians they are a tenth of a degree and three
    // arcseconds.
    return coarse ? 0.0017453292519943294 : 1.454441043328608e-05;
}

void TProduct::AdjustPreferenceDefaults(TPreferences&) const {}
void TProduct::FilterTool(int32_t&) const {}

void TOrlinProduct::AdjustPreferenceDefaults(TPreferences& p) const {
    p.mStampEveryFrame = false;
    p.mAskToSaveChanges = false;
    p.mZenithNadirMarkers = false;
    p.SetPreferenceFlagAndNotify(true);
    p.mHorizonHold = true;
}

void TNembraProduct::AdjustPreferenceDefaults(TPreferences& p) const {
    p.mStampEveryFrame = true;
    p.mPanToObjects = true;
    p.mAskToSaveChanges = false;
    p.mAniIFlag = false;
    p.mFindZoomFlag = 0;
}

void TNembraProduct::FilterTool(int32_t& tool) const {
    // Tools 1, 2 and 4 to 7 become 3, so 5 turns into 3, while 0, 8 and anything beyond pass
    // through unchanged.
    if (tool == 1 || tool == 2 || (tool >= 4 && tool <= 7)) tool = 3;
}

void TProduct::ReadNameFile() {
    // The file name starts with the edition letter, so each edition finds its own file; when none
    // is found, mName keeps its present value.
    LStr255 fileName(static_cast<unsigned char>(GetEditionLetter()));
    fileName.Append(LStr255(kFileSuffixesListID, kNameFileSuffixItem));
    FSSpec spec;
    if (FindDataFile(kDataFolderKind, LStr255(kDataFoldersListID, kNameFolderItem), fileName, spec, false) != noErr)
        return;
    try {
        std::unique_ptr<TValueList> list = TValueListText::CreateFromFile(&spec, false);
        if (list) list->GetString(kMorePreferenceKeysListID, kProductNameKeyItem, mName);
    } catch (const LException&) {
        // An unreadable name file leaves the name empty, as a missing one does.
    }
}

// Gathers the colours through virtual calls, so an edition that overrides a single colour gets it
// here without overriding this method.
SListLook TProduct::GetListLook() const {
    SListLook look;
    look.back = GetListBackgroundColour();
    look.row = GetListRowOnColour();
    look.offRow = GetListRowOffColour();
    look.selectedRow = GetListRowSelectedColour();
    look.groupRow = GetListGroupRowColour();
    look.groupText = GetListGroupTextColour();
    look.onText = GetListOnTextColour();
    look.offText = GetListOffTextColour();
    look.disabledText = GetListInactiveTextColour();
    look.selectedText = GetListSelectedTextColour();
    look.tabTitle = GetTabTextColour();
    look.pickFlag = Get3dSelectionPassFlag();
    return look;
}
