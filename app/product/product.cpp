#include "app/product/product.h"

namespace {

TProduct* gProduct = nullptr;

constexpr int16_t kVersionTextsID = 5004;
constexpr int16_t kVersionTextItem = 1;
constexpr int16_t kLanguageSuffixItem = 3;
constexpr int16_t kVersionLabelItem = 2;
constexpr int16_t kProductNameItem = 5;
// The version digits: the first, then the two that the code without digits hides.
constexpr char kVersionFirstDigit[] = "4";
constexpr char kVersionLastDigits[] = "05";
// When the resource file lacks the edition's label, the short name still names us.
constexpr char kDefaultVersionLabel[] = "Caelix ";

}  // namespace

TProduct* TProduct::Get(bool create) {
    if (gProduct == nullptr && create) gProduct = new TFerrowProduct(false);
    return gProduct;
}

void InstallProductIdentity() {
    SetProductIdentityFinder([](bool create) -> TProductIdentity* { return TProduct::Get(create); });
}

TProduct::~TProduct() {
    if (gProduct == this) gProduct = nullptr;
}

void TProduct::GetVersionLabel(LString& out) const {
    out.AssignResource(GetStringListID(), kVersionLabelItem);
    if (out.Length() == 0) out.AssignRaw(kDefaultVersionLabel, sizeof kDefaultVersionLabel - 1);
}

void TProduct::GetProductName(LString& out) const { out.AssignResource(GetStringListID(), kProductNameItem); }

void TProduct::ExpandTextMacros(LString& text) const {
    if (const uint8_t at = text.FindBytes("@CX", 3, 1); at != 0) {
        LStr255 name;
        GetProductName(name);
        text.ReplaceRange(at, 3, name.TextPtr(), name.Length());
    }
    // Searched after the first replacement: a name holding "@V" is expanded too.
    if (const uint8_t at = text.FindBytes("@V", 2, 1); at != 0) {
        LStr255 shortName;
        GetShortName(shortName);
        text.ReplaceRange(at, 2, shortName.TextPtr(), shortName.Length());
    }
}

void TProduct::GetShortName(LString& out) const {
    LStr255 code;
    GetProductCode(code, true);
    GetVersionLabel(out);
    out.Append(code);
}

void TProduct::GetProductCode(LString& out, bool withDigits) const {
    out.AssignChar(static_cast<unsigned char>(GetEditionLetter()));
    out.Append(kVersionFirstDigit, 1);
    out.Append(withDigits ? kVersionLastDigits : "xx", 2);
    out.AppendChar(mDistribution ? 'e' : 'c');
    out.AppendChar('-');
    out.Append(LStr255(kVersionTextsID, kLanguageSuffixItem));
    out.Append(LStr255(kVersionTextsID, kVersionTextItem));
}
