// The web addresses built from templates: each value in its number format, escaped, put
// in at the first placeholder only; the program placeholders from the edition's values.
#include <gtest/gtest.h>

#include "plugins/online/plugins_online_services.h"
#include "plugins/online/url_placeholders.h"
#include "plugins/online/url_templates.h"
#include "support/angle_units.h"
#include "toolbox/hook_list.h"

namespace {

using caelix_test::kDegree;
constexpr double kArcMinute = 0.0002908882086657216;

TEST(URLTemplates, TheObjectLinkWritesSixDecimalsAndReplacesOnlyTheFirstPlaceholder) {
    const TViewExtent view{10.684708 * kDegree, -41.26875 * kDegree, 30 * kArcMinute, 20 * kArcMinute};
    EXPECT_EQ(MakeObjectURL("s=_s_&r=_r_&d=_d_&h=_h_&w=_w_&again=_r_", view, false),
              "s=no&r=10.684708&d=-41.268750&h=20.000000&w=30.000000&again=_r_");
    EXPECT_EQ(MakeObjectURL("_s_", view, true), "dir");
}

TEST(URLTemplates, TelescopeImagingFormatsEachValueOfTheObject) {
    const TViewExtent view{0.0, 0.0, 90 * kArcMinute, 45.5 * kArcMinute};
    TImagingObject object;
    object.typeText = "Galaxy";
    object.angularSize = 178 * kArcMinute;
    object.magnitude = 3.44;
    object.distance = 2.4e22;
    object.catalogue = "NGC 224";
    object.name = "Andromeda Galaxy & M31";
    const std::string templ = "h=_h_&w=_w_&js=_js_&jt=_jt_&t=_t_&as=_as_&m=_m_&di=_di_&c=_c_&o=_o_";
    EXPECT_EQ(MakeTelescopeImagingURL(templ, view, 2451545.25, 2460000.5, object),
              "h=45.50&w=90.00&js=2451545.250000&jt=2460000.500000&t=Galaxy&as=178.00&m=3.4&di=2.40e+22"
              "&c=NGC%20224&o=Andromeda%20Galaxy%20%26%20M31");
    object.typeCode = 7;
    object.angularSize = -9999;   // unknown, converted as it stands
    EXPECT_EQ(MakeTelescopeImagingURL("_t_ _as_", view, std::nullopt, 0.0, object), "7 -34374029.96");
}

TEST(URLTemplates, WithoutSceneOrObjectTheirPlaceholdersStay) {
    EXPECT_EQ(MakeTelescopeImagingURL("_js_/_t_/_as_/_m_/_di_/_c_/_o_", TViewExtent{}, std::nullopt, 1.0, std::nullopt),
              "0.000000/_t_/_as_/_m_/_di_/_c_/_o_");
}

TEST(URLTemplates, AstronomyNewsTakesTheHomeAndTheScenesPlace) {
    const TNewsHome home{51.5 * kDegree, -0.125 * kDegree, "London, UK"};
    TNewsPlace place;
    place.day = 2452834.5 + 21.0 / 24 + 5.0 / 1440;   // 2003 July 14, 21:05 UT
    place.onSurface = true;
    place.latitude = 10 * kDegree;
    place.longitude = 20 * kDegree;
    place.body = "Earth";
    place.zoneSeconds = -18000;
    EXPECT_EQ(MakeAstronomyNewsURL("_lat_|_long_|_loc_|_j_|_law_|_low_|_pl_|_tz_", home, place),
              "51.500000|-0.125000|London,%20UK|2003-7-14-21-5-0|10.000000|20.000000|Earth|-18000");
    place.onSurface = false;   // a fixed point in space
    EXPECT_EQ(MakeAstronomyNewsURL("_law_|_low_|_pl_|_tz_", std::nullopt, place), "_law_|_low_|_pl_|0");
}

TEST(URLTemplates, TheProgramPlaceholdersComeFromTheEdition) {
    std::string address = "https://x/?v=_v_&n=_v2_&p=_p_&l=_l_&v2=_v_";
    {
        TScopedServices<TPluginsOnlineServices> online(PluginsOnlineServices, InstallPluginsOnlineServices);
        online->programURLValues = [](TProgramURLValues& values) {
            values = {"F4xxc-EN", "Caelix Ferrow", SystemPlaceholderValue(true, 65289), 10};
            return true;
        };
        online.Install();
        ExpandProgramURLPlaceholders(address);
    }
    EXPECT_EQ(address, "https://x/?v=F4xxc-EN&n=Caelix%20Ferrow&p=N65289&l=10&v2=_v_");
    EXPECT_EQ(SystemPlaceholderValue(false, 65288), "W65288");
}

}  // namespace

namespace {

TEST(URLTemplates, FieldLimitsComeFromPositiveArcMinuteTextsElseTheFallback) {
    struct Case {
        const char* text;
        double expected;   // radians
    };
    const double fallback = 123.0;
    for (const Case& c : {Case{"", fallback}, Case{"abc", fallback}, Case{"0", fallback}, Case{"-5", fallback},
                          Case{"nan", fallback}, Case{"inf", fallback}, Case{"The page of links could not be written.", fallback},
                          Case{"30", 30 * kArcMinute}, Case{"0.5", 0.5 * kArcMinute}})
        EXPECT_NEAR(FieldOfViewLimit(c.text, fallback), c.expected, 1e-15) << c.text;
}

TEST(URLTemplates, TheObjectLinkNeedsTheSmallerExtentStrictlyInsideTheLimits) {
    const double smallest = kArcMinute, largest = kDegree;
    struct Case {
        double width, height;
        bool enabled;
    };
    for (const Case& c : {Case{30 * kArcMinute, 40 * kArcMinute, true}, Case{kDegree, 2 * kDegree, false},
                          Case{2 * kDegree, kDegree, false}, Case{kArcMinute, 10 * kArcMinute, false},
                          Case{10 * kDegree, 30 * kArcMinute, true}, Case{0.5 * kArcMinute, 30 * kArcMinute, false}})
        EXPECT_EQ(FieldAllowsObjectURL(c.width, c.height, smallest, largest), c.enabled) << c.width << " " << c.height;
}

TEST(URLTemplates, TelescopeImagingNeedsTheEarthsSurfaceBelowOneThousandMetres) {
    EXPECT_TRUE(PlaceAllowsTelescopeImaging(true, 999.99));
    EXPECT_TRUE(PlaceAllowsTelescopeImaging(true, -30.0));
    EXPECT_FALSE(PlaceAllowsTelescopeImaging(true, 1000.0));
    EXPECT_FALSE(PlaceAllowsTelescopeImaging(false, 0.0));
}

}  // namespace
