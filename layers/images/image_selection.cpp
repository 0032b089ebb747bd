#include "layers/images/image_selection.h"

#include <algorithm>
#include <cstring>

#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/text/number_text.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "layers/images/image_editor_hooks.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "scene/layers/handler_list.h"
#include "scene/selection/constellation_namer.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kLabelOrder = 9500;
constexpr int16_t kInfoTextsListID = 10007;
constexpr int16_t kDistanceRow = 1300;
constexpr int16_t kConstellationRow = 400;
constexpr double kMetresPerLightYear = 9460529681687062.0;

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
    mNumber = stream.ReadLong();
    SetKind(kImageSelectionKind);
    FindHandler();
    Refind();
}

TImageSelection::TImageSelection(const TValueList& list, int32_t n) : TSelection(list, n) {
    LStr255 key;
    int32_t value = 0;
    MakeSelectionValueKey(kSelectionKeysListID, kImageNumberKey, key, n);
    if (list.GetLong(key, value)) mNumber = value;
    MakeSelectionValueKey(kSelectionKeysListID, kSelectionKeyLayerKind, key, n);
    if (list.GetLong(key, value)) SetLayerKind(value);
    SetKind(kImageSelectionKind);
    FindHandler();
    Refind();
}

void TImageSelection::FindHandler() { mHandler = HandlerOfKind(GetLayerKind()); }

void TImageSelection::Refind() {
    if (mHandler == nullptr) ThrowLException('asrt');
    const LStr255* stored = GetOwnName();
    if (stored == nullptr || stored->Length() == 0) return;
    LStr255 current;
    // The stored name is compared with what the name would be without it.
    const TImageObject* image = GetImage();
    if (image != nullptr)
        image->GetLabelText(current, true, GetLayerKind() == kMessierImageKind, true);
    if (SameText(current, *stored)) return;
    LStr255 wanted(*stored);
    if (GetLayerKind() == kMessierImageKind) {
        // The Messier list's names carry the common name: the image's own name is inside it.
        for (int32_t i = 1; i <= mHandler->GetImageCount(); ++i) {
            LStr255 text;
            mHandler->GetImage(i)->GetLabelText(text, true, true, true);
            if (SameText(text, *stored)) {
                mNumber = i;
                return;
            }
        }
    }
    const int32_t found = mHandler->FindImageByName(wanted);
    if (found <= 0) ThrowLException(0);
    mNumber = found;
}

bool TImageSelection::DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation) {
    if (command != kImageEditCommand) return TSelection::DoSelectionCommand(command, scene, situation);
    const TImageEditorOpeners& openers = GetImageEditorOpeners();
    if (mHandler != nullptr && GetImage() != nullptr && openers.editImage != nullptr)
        openers.editImage(scene, *mHandler, mNumber);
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
    MakeSelectionValueKey(kSelectionKeysListID, kImageNumberKey, key, n);
    list.SetLong(key, mNumber, false);
    MakeSelectionValueKey(kSelectionKeysListID, kSelectionKeyLayerKind, key, n);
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
        if (image == nullptr || image->distance == 0.0f) return;
        // An unknown distance (-1) has no row either: it would read as a negative distance.
        if (image->distance < 0.0f) return;
        LStr255 value;
        FormatDistanceText(double(image->distance) * kMetresPerLightYear, 4, value, kDistanceAutomatic);
        rows.push_back(std::make_unique<TStaticAtom>(id, 4, LStr255(kInfoTextsListID, 70), value));
    } else if (id == kConstellationRow) {
        if (image == nullptr || image->constellation == kImageConstellationNone) return;
        LStr255 value;
        if (!NameConstellationAt(image->Centre(), value)) return;
        rows.push_back(std::make_unique<TStaticAtom>(id, 3, LStr255(kInfoTextsListID, 3), value));
    } else {
        TSelection::AddInfoAtom(id, situation, rows);
    }
}

void TImageSelection::GetDirection(TSituation*, TCartesian& out, double) const {
    const TImageObject* image = GetImage();
    if (image == nullptr) {
        out = TCartesian(0.0, 0.0, 1.0);
        return;
    }
    image->GetDirection(out, mHandler->GetKindId() == kMessierImageKind);
}

double TImageSelection::GetVisualMagnitude(TSituation*) const {
    const TImageObject* image = GetImage();
    return image != nullptr ? image->GetMagnitude() : kNoMagnitude;
}

double TImageSelection::GetAngularDiameter(TSituation*) const {
    const TImageObject* image = GetImage();
    return image != nullptr ? image->AngularDiameter() : kNoMagnitude;
}

void TImageSelection::GetDisplayName(LString& name, TSituation*, bool) const {
    if (const TImageObject* image = GetImage()) image->GetLabelText(name, true, false, false);
}

void TImageSelection::GetName(LString& out, TSituation*) const {
    if (const LStr255* own = GetOwnName(); own != nullptr && own->Length() > 0) {
        out.Assign(*own);
        return;
    }
    out.AssignRaw(nullptr, 0);
    if (const TImageObject* image = GetImage())
        image->GetLabelText(out, true, GetLayerKind() == kMessierImageKind, true);
}

void TImageSelection::GetTypeName(LString& out) const {
    if (const TImageObject* image = GetImage()) GetImageTypeName(image->type, out, false);
}

uint32_t TImageSelection::GetLookupKey(TSituation*) const { return MakeImageObjectKey(GetLayerKind(), mNumber); }

bool TImageSelection::IsSameObject(const TSelection& other) const {
    const auto* o = dynamic_cast<const TImageSelection*>(&other);
    return o != nullptr && o->mNumber == mNumber;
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
