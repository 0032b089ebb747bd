#include "plugins/online/url_placeholders.h"

#include <memory>

#include "foundation/io/find_data_file.h"
#include "foundation/values/value_pair.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "plugins/online/online_string_lists.h"
#include "plugins/online/plugins_online_services.h"
#include "plugins/online/url_text.h"

namespace {

bool gLookedForFile = false;
std::unique_ptr<TValueList> gSubstitutions;

constexpr int16_t kSubstitutionFileItem = 11;

}  // namespace

std::string SystemPlaceholderValue(bool ntFamily, int32_t processorCode) {
    return (ntFamily ? "N" : "W") + std::to_string(processorCode);
}

void ExpandProgramURLPlaceholders(std::string& address) {
    TProgramURLValues values;
    const auto source = PluginsOnlineServices().programURLValues;
    if (source != nullptr && source(values)) {
        ReplaceToken("_v_", values.productCode, address);
        ReplaceToken("_v2_", values.productName, address);
        ReplaceToken("_p_", values.system, address);
        ReplaceToken("_l_", std::to_string(values.count), address);
    }
    ApplyURLSubstitutionFile(address);
}

void ApplyURLSubstitutionFile(std::string& address) {
    if (!gLookedForFile) {
        gLookedForFile = true;
        const LStr255 name(kWebSearchListID, kSubstitutionFileItem);
        FSSpec spec;
        if (name.Length() > 0 && FindDataFile(1, LStr255(), name, spec, false) == 0) {
            try {
                gSubstitutions = TValueListText::CreateFromFile(&spec, false);
            } catch (...) {
                gSubstitutions.reset();   // an unreadable file substitutes nothing
            }
        }
    }
    if (!gSubstitutions) return;
    const auto& pairs = gSubstitutions->Pairs();
    for (uint32_t i = 1; i <= pairs.GetCount(); ++i) {
        const TValuePair* pair = pairs.ItemAt(i);
        LStr255 key, value;
        pair->GetKey(key);
        pair->GetValue(value);
        ReplaceToken(ToStdString(key), ToStdString(value), address);
    }
}

void ForgetURLSubstitutionFile() {
    gSubstitutions.reset();
    gLookedForFile = false;
}
