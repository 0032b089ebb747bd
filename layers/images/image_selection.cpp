/*
 * Ties a selection to an image by its number and layer kind, and asks the handler for the image
 * afresh when a name, magnitude, size, direction or info row is wanted. The two reading
 * constructors take the base part first, then the number, find the handler, and let Refind check
 * the number against the stored name. Writing to a stream or value list puts out what those
 * constructors read. Register supplies the creators through which saved selections come back.
 */
#include "layers/images/image_selection.h"

#include <algorithm>
#include <cstring>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/text/number_text.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "layers/layers_services.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/constellation_namer.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kLabelOrder = 9500;
constexpr int16_t kDistanceRow = 1300;
constexpr int16_t kConstellationRow = 400;
constexpr double kMetresPerLightYear = 9460529681687062.0;

// Falls back to the main image list when the kind has no handler or one of another class, so that
// an image saved under a vanished list can still be looked up by name. Null means that neither
// gave an image handler.
TImageLH* HandlerOfKind(int32_t kind) {
    TLHList* list = GetHandlerList();
    if (list == nullptr) return nullptr;
    if (auto* handler = dynamic_cast<TImageLH*>(list->FindHandler(kind))) return handler;
    return dynamic_cast<TImageLH*>(list->FindHandler(GetMainImageListKind()));
}

bool SameText(const LString& a, const LString& b) {
    return a.Length() == b.Length() && std::equal(a.TextPtr(), a.TextPtr() + a.Length(), b.TextPtr());
}

}  // namespace

TImageSelection::TImageSelection(int32_t number, int32_t layerKind)
    : TSelection(kImageSelectionKind, layerKind, kLabelOrder), mNumber(number) {
    FindHandler();
}

TImageSelection::TImageSelection(const TImageSelection& other)
    : TSelection(other), mNumber(other.mNumber), mHandler(other.mHandler) {}

TImageSelection::TImageSelection(LStream& stream) : TSelection(stream) {
    // The number comes straight after the base's data, in the order WriteToStream puts them.
    mNumber = stream.ReadLong();
    SetKind(kImageSelectionKind);
    FindHandler();
    Refind();
}

TImageSelection::TImageSelection(const TValueList& list, int32_t n) : TSelection(list, n) {
    LStr255 key;
    int32_t value = 0;
    MakeSelectionValueKey(kBodySwitchKeysListID, kImageNumberKey, key, n);
    // A missing key leaves the default of 1, and Refind can still correct it from the stored name.
    if (list.GetLong(key, value)) mNumber = value;
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyLayerKind, key, n);
    // The layer kind must be set before FindHandler, which chooses the list by it.
    if (list.GetLong(key, value)) SetLayerKind(value);
    SetKind(kImageSelectionKind);
    FindHandler();
    Refind();
}

// After a fallback to the main list the selection's own layer kind stays as it was, so it can
// differ from the kind of the handler.
void TImageSelection::FindHandler() { mHandler = HandlerOfKind(GetLayerKind()); }

namespace {

// The names the program gives a selection of the image: its label with the name and the
// common name in either order (as a search names what it found), or either alone.
bool IsNameOfImage(const TImageObject& image, const LString& text) {
    struct Form {
        bool withName, withCommonName, commonNameFirst;
    };
    // GetName builds its text with GetLabelText too, which keeps this comparison in step with the
    // names given out. A form that comes out empty is passed over.
    for (const Form form : {Form{true, true, true}, Form{true, true, false}, Form{true, false, false}, Form{false, true, false}}) {
        LStr255 label;
        image.GetLabelText(label, form.withName, form.withCommonName, form.commonNameFirst);
        if (label.Length() > 0 && SameText(label, text)) return true;
    }
    return false;
}

}  // namespace

// Tries the stored number, then the labels of the whole list, then FindImageByName. The number
// goes first, so that of two images with the same name the one chosen before is kept. Example: a
// selection saved as number 5 whose image has moved to 4 fails on the labels of 5, the loop stops
// at 4, and mNumber becomes 4.
void TImageSelection::Refind() {
    if (mHandler == nullptr) ThrowLException('asrt');
    const LStr255* stored = GetOwnName();
    // Without a stored name there is nothing to compare, and the number is taken as it stands.
    if (stored == nullptr || stored->Length() == 0) return;
    if (const TImageObject* image = GetImage(); image != nullptr && IsNameOfImage(*image, *stored)) return;
    // Another image of the list under one of the names this one was given.
    for (int32_t i = 1; i <= mHandler->GetImageCount(); ++i) {
        if (IsNameOfImage(*mHandler->GetImage(i), *stored)) {
            mNumber = i;
            return;
        }
    }
    const int32_t found = mHandler->FindImageByName(LStr255(*stored));
    // Throwing ends the construction, so that no selection is left pointing at a different image.
    if (found <= 0) ThrowLException(0);
    mNumber = found;
}

// The edit command counts as handled even when there is no image or no editor to open; other
// commands go to the base.
bool TImageSelection::DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation) {
    if (command != kImageEditCommand) return TSelection::DoSelectionCommand(command, scene, situation);
    const auto edit = LayersServices().editImage;
    if (mHandler != nullptr && GetImage() != nullptr && edit != nullptr) edit(scene, *mHandler, mNumber);
    return true;
}

TImageObject* TImageSelection::GetImage() const { return mHandler != nullptr ? mHandler->GetImage(mNumber) : nullptr; }

void TImageSelection::WriteToStream(LStream& stream) const {
    TSelection::WriteToStream(stream);
    stream.WriteLong(mNumber);
}

void TImageSelection::WriteToValueList(TValueList& list, int32_t n) const {
    TSelection::WriteToValueList(list, n);
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kImageNumberKey, key, n);
    list.SetLong(key, mNumber, false);
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyLayerKind, key, n);
    list.SetLong(key, GetLayerKind(), false);
}

void TImageSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TSelection::BuildInfoAtoms(situation, rows);
    AddInfoAtom(kDistanceRow, situation, rows);
    AddInfoAtom(kConstellationRow, situation, rows);
}

void TImageSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    const TImageObject* image = GetImage();
    if (id == kDistanceRow) {
        // Zero stands for no distance and gives no row.
        if (image == nullptr || image->distance == 0.0f) return;
        // An unknown distance (-1) has no row either: it would read as a negative distance.
        if (image->distance < 0.0f) return;
        LStr255 value;
        // The distance is held in light years and formatted from metres: 1300 light years go in as
        // about 1.23e19.
        FormatDistanceText(double(image->distance) * kMetresPerLightYear, 4, value, kDistanceAutomatic);
        rows.push_back(std::make_unique<TStaticAtom>(id, 4, LStr255(kInformationTextsListID, 70), value));
    } else if (id == kConstellationRow) {
        // The stored constellation serves here just to rule the row out; the name itself is worked
        // out from the image's centre.
        if (image == nullptr || image->constellation == kImageConstellationNone) return;
        LStr255 value;
        if (!NameConstellationAt(image->Centre(), value)) return;
        rows.push_back(std::make_unique<TStaticAtom>(id, 3, LStr255(kInformationTextsListID, 3), value));
    } else {
        TSelection::AddInfoAtom(id, situation, rows);
    }
}

void TImageSelection::GetDirection(TSituation* situation, TCartesian& out, double) const {
    const TImageObject* image = GetImage();
    if (image == nullptr) {
        out = TCartesian(0.0, 0.0, 1.0);
        return;
    }
    // The flag follows the handler actually found, not the selection's layer kind. The direction
    // must be filled in first, since the next call changes it in place.
    image->GetDirection(out, mHandler->GetKindId() == kMessierImageKind);
    ApparentStarDirection(situation, out);
}

double TImageSelection::GetVisualMagnitude(TSituation*) const {
    const TImageObject* image = GetImage();
    return image != nullptr ? image->GetMagnitude() : kNoMagnitude;
}

double TImageSelection::GetAngularDiameter(TSituation*) const {
    const TImageObject* image = GetImage();
    return image != nullptr ? image->AngularDiameter() : kNoMagnitude;
}

// Unlike GetName, this passes over the selection's own stored name, and it leaves the argument
// unchanged when there is no image.
void TImageSelection::GetDisplayName(LString& name, TSituation*, bool) const {
    if (const TImageObject* image = GetImage()) image->GetLabelText(name, true, false, false);
}

void TImageSelection::GetName(LString& out, TSituation*) const {
    if (const LStr255* own = GetOwnName(); own != nullptr && own->Length() > 0) {
        out.Assign(*own);
        return;
    }
    // Emptied before the lookup, so that a missing image gives an empty name and not the caller's
    // old text.
    out.AssignRaw(nullptr, 0);
    if (const TImageObject* image = GetImage())
        image->GetLabelText(out, true, GetLayerKind() == kMessierImageKind, true);
}

void TImageSelection::GetTypeName(LString& out) const {
    if (const TImageObject* image = GetImage()) GetImageTypeName(image->type, out, false);
}

// The same key as the layer's Draw gives its labels and plug-in records, so that a label and a
// selection of one image can be matched.
uint32_t TImageSelection::GetLookupKey(TSituation*) const { return MakeImageObjectKey(GetLayerKind(), mNumber); }

bool TImageSelection::IsSameObject(const TSelection& other) const {
    const auto* o = dynamic_cast<const TImageSelection*>(&other);
    return o != nullptr && o->mNumber == mNumber;
}

// A picture stands for the object of its designation; a Messier picture is also named by its
// Messier number ("M63"), which the deep-sky catalogues give as a designation too.
void TImageSelection::GetCatalogueDesignations(std::vector<LStr255>& out) const {
    const TImageObject* image = GetImage();
    if (image == nullptr) return;
    if (image->designation.Length() > 0) out.emplace_back(image->designation);
    if (GetLayerKind() == kMessierImageKind && image->name.Length() > 0) out.emplace_back(image->name);
}

void TImageSelection::Register() {
    // A selection whose image is gone fails alone: the reader skips it and reads on.
    RegisterSelectionClass(
        kImageSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> {
            try {
                return std::make_unique<TImageSelection>(stream);
            } catch (const LException&) {
                ShowImageListNotice(kImageSelectionLostItem, std::string());
                // The notice just informs the user; the exception must go on, since it tells the
                // reader that no selection was made.
                throw;
            }
        },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            try {
                return std::make_unique<TImageSelection>(list, n);
            } catch (const LException&) {
                ShowImageListNotice(kImageSelectionLostItem, std::string());
                throw;
            }
        });
}
