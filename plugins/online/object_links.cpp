#include "plugins/online/object_links.h"

#include "foundation/core/lstring.h"
#include "plugins/online/online_string_lists.h"
#include "plugins/online/url_placeholders.h"
#include "plugins/online/url_templates.h"
#include "plugins/online/url_text.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr int16_t kLinkAddressItem = 4;
constexpr int16_t kLinkQueryItem = 9;

}  // namespace

std::string FillObjectLinkQuery(std::string query, const TObjectLinkValues& values) {
    ReplaceToken("_k_", std::to_string(values.lookupKey), query);
    LStr255 name;
    name.AssignRaw(values.name.data(), values.name.size() < 255 ? values.name.size() : 255);
    name.EscapeURLReserved();
    ReplaceToken("_n_", ToStdString(name), query);
    ReplaceToken("_g_", std::to_string(values.layerKind), query);
    if (values.place) {
        ReplaceToken("_r_", FixedText(values.place->longitude * kDegreesPerRadian, 6), query);
        ReplaceToken("_d_", FixedText(values.place->latitude * kDegreesPerRadian, 6), query);
        ReplaceToken("_c_", values.place->catalogue, query);
    }
    if (values.type)
        ReplaceToken("_t_", values.type->code != 0 ? std::to_string(values.type->code) : values.type->text, query);
    ExpandProgramURLPlaceholders(query);
    return query;
}

std::string MakeObjectLinkQuery(const TObjectLinkValues& values) {
    return FillObjectLinkQuery(ToStdString(LStr255(kWebSearchListID, kLinkQueryItem)), values);
}

std::string MakeObjectLinkURL(const TObjectLinkValues& values) {
    return ToStdString(LStr255(kWebSearchListID, kLinkAddressItem)) + MakeObjectLinkQuery(values);
}
