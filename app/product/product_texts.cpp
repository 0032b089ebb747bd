// The product's texts: placeholders in interface texts, the product code, the version
// line and the window-title template of the edition's string list.
#include "app/product/product.h"
#include "foundation/foundation_string_lists.h"

namespace {

constexpr int16_t kVersionTextItem = 1;
constexpr int16_t kLanguageSuffixItem = 3;
constexpr int16_t kVersionTemplateItem = 5;
constexpr int16_t kVersionLabelItem = 2;
constexpr int16_t kTitleTemplateItem = 7;
// The version digits: the first, then the two that the code without digits hides.
constexpr char kVersionFirstDigit[] = "4";
constexpr char kVersionLastDigits[] = "05";
// When the resource file lacks the edition's label, the short name still names us.
constexpr char kDefaultVersionLabel[] = "Caelix ";

// Replaces the first occurrence of placeholder in text; false when there is none.
bool ReplaceFirst(LString& text, const char* placeholder, uint8_t length, const LString& by) {
    const uint8_t at = text.FindBytes(placeholder, length, 1);
    if (at == 0) return false;
    text.ReplaceRange(at, length, by.TextPtr(), by.Length());
    return true;
}

}  // namespace

void TProduct::GetVersionLabel(LString& out) const {
    out.AssignResource(GetStringListID(), kVersionLabelItem);
    if (out.Length() == 0) out.AssignRaw(kDefaultVersionLabel, sizeof kDefaultVersionLabel - 1);
}

void TProduct::ExpandTextMacros(LString& text) const {
    if (text.FindBytes("@CX", 3, 1) != 0) {
        LStr255 name;
        GetProductName(name);
        ReplaceFirst(text, "@CX", 3, name);
    }
    // Searched after the first replacement: a name holding "@V" is expanded too.
    if (text.FindBytes("@V", 2, 1) != 0) {
        LStr255 shortName;
        GetShortName(shortName);
        ReplaceFirst(text, "@V", 2, shortName);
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
    out.Append(LStr255(kVersionTextsListID, kLanguageSuffixItem));
    out.Append(LStr255(kVersionTextsListID, kVersionTextItem));
}

void TProduct::GetVersionString(LString& out) const {
    out.AssignResource(kVersionTextsListID, kVersionTemplateItem);
    const LStr255 values[] = {
        LStr255("4"), LStr255("0"), LStr255("5"),
        LStr255(static_cast<unsigned char>(GetEditionLetter())),
        LStr255(static_cast<unsigned char>(mDistribution ? 'e' : 'c')),
        LStr255(kVersionTextsListID, kLanguageSuffixItem), LStr255(kVersionTextsListID, kVersionTextItem),
    };
    char placeholder[3] = {'@', '1', 0};
    for (const LStr255& value : values) {
        ReplaceFirst(out, placeholder, 2, value);
        ++placeholder[1];
    }
}

void TProduct::GetEditionStringExpanded(const LString& insert, LString& out) const {
    out.AssignResource(GetStringListID(), kTitleTemplateItem);
    ReplaceFirst(out, "*", 1, insert);
}

void TProduct::GetEditionStringFor(const LString& title, LString& out) const {
    LStr255 prefix(GetStringListID(), kTitleTemplateItem);
    ReplaceFirst(prefix, "*", 1, LStr255());
    out.Assign(title);
    if (prefix.Length() > 0 && out.StartsWith(prefix.TextPtr(), prefix.Length()))
        out.DeleteRange(1, prefix.Length());
}
