// The address of an object's page at the online service: the object's values in the
// query's placeholders, each at its first occurrence, the name escaped twice.
#include <gtest/gtest.h>

#include "plugins/online/object_links.h"
#include "plugins/online/plugins_online_services.h"
#include "plugins/online/url_placeholders.h"
#include "support/angle_units.h"
#include "toolbox/hook_list.h"

namespace {

using caelix_test::kDegree;

bool FixedEdition(TProgramURLValues& values) {
    values.productCode = "CX7";
    values.productName = "Caelix";
    values.system = "N8664";
    values.count = 3;
    return true;
}

TEST(ObjectLinks, EachValueAtItsPlaceholderAndTheNameEscapedTwice) {
    TObjectLinkValues values;
    values.lookupKey = -12345;
    values.name = "a/b & c@d";
    values.layerKind = 10000;
    const std::string query = "k=_k_&n=_n_&g=_g_&r=_r_&d=_d_&c=_c_&t=_t_&again=_k_";
    // Without a scene or an object their placeholders stay.
    EXPECT_EQ(FillObjectLinkQuery(query, values), "k=-12345&n=a%252Fb%20%2526%20c%2540d&g=10000&r=_r_&d=_d_&c=_c_&t=_t_&again=_k_");
    values.place = TObjectLinkPlace{83.822083 * kDegree, -5.391111 * kDegree, "NGC 1976"};
    values.type = TObjectLinkType{0, "Nebula"};
    EXPECT_EQ(FillObjectLinkQuery(query, values),
              "k=-12345&n=a%252Fb%20%2526%20c%2540d&g=10000&r=83.822083&d=-5.391111&c=NGC%201976&t=Nebula&again=_k_");
    values.type->code = 17;   // a code stands before the text
    EXPECT_EQ(FillObjectLinkQuery("_t_", values), "17");
}

TEST(ObjectLinks, TheAddressIsTheServiceFollowedByTheQueryWithTheProgramsPlaceholders) {
    TScopedServices<TPluginsOnlineServices> online(PluginsOnlineServices, InstallPluginsOnlineServices);
    online->programURLValues = FixedEdition;
    online.Install();
    TObjectLinkValues values;
    values.lookupKey = 7;
    values.name = "Vega";
    values.layerKind = 3000;
    const std::string query = MakeObjectLinkQuery(values);
    EXPECT_EQ(query, "?k=7&n=Vega&g=3000&r=_r_&d=_d_&c=_c_&t=_t_&v=CX7&p=N8664");
    EXPECT_EQ(MakeObjectLinkURL(values), "https://objects.caelix.invalid/object" + query);
}

}  // namespace
