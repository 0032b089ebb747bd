// Vega's place as a user reads it: found and turned to, the Centre dialog (the Zentor
// edition's Edit > Centre On) shows where the view looks, which is the star's place, in right
// ascension and declination on the J2000 axes. It is the apparent place, the observer's motion in, as ERFA
// gives it for the tour's moment (the "# tour:" line of data/apparent-places-erfa.tsv), and
// some 20" from the catalogue's place carried on by proper motion alone.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcsecond = 1.0 / 3600.0;   // degrees

bool IsSelectionRed(COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90; }

// The numbers of a text in order ("18h 36m 55.06s" gives 18, 36, 55.06), with the count of
// decimals of the last; a minus sign before the first makes it negative.
std::vector<double> Numbers(const std::string& text, int& lastDecimals) {
    std::vector<double> out;
    bool negative = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '-' && out.empty()) negative = true;
        if (c < '0' || c > '9') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
        const std::string number = text.substr(i, end - i);
        const size_t dot = number.find('.');
        lastDecimals = dot == std::string::npos ? 0 : int(number.size() - dot - 1);
        out.push_back(std::atof(number.c_str()));
        i = end;
    }
    if (negative && !out.empty()) out[0] = -out[0];
    return out;
}

// Hours (or degrees) with minutes and perhaps seconds ("18h 36.918m", "38° 47.205'") as one
// value, and the decimals of the last part in seconds' terms; false for any other text.
bool Sexagesimal(const std::string& text, double& value, int& decimals) {
    int last = 0;
    const std::vector<double> n = Numbers(text, last);
    if (n.size() != 2 && n.size() != 3) return false;
    const double sign = n[0] < 0 || text.find('-') != std::string::npos ? -1.0 : 1.0;
    value = sign * (std::fabs(n[0]) + n[1] / 60.0 + (n.size() == 3 ? n[2] / 3600.0 : 0.0));
    // A last digit of minutes is sixty of seconds: 0.001' is 0.06".
    decimals = n.size() == 3 ? last : last - 2;
    return true;
}

// What the table gives: ERFA's apparent place at the tour's moment and the catalogue's.
struct TVegaReference {
    double apparentRA = 0.0, apparentDec = 0.0;            // degrees
    double ra = 0.0, dec = 0.0, pmRA = 0.0, pmDec = 0.0;   // J2000, mas a year
    bool read = false;
};

TVegaReference ReadReference() {
    TVegaReference r;
    std::ifstream in(CAELIX_TOUR_DATA_DIR "/apparent-places-erfa.tsv");
    std::string line;
    bool tour = false, star = false;
    while (std::getline(in, line)) {
        if (line.rfind("star\tVega\t", 0) == 0) {
            int unused = 0;
            const std::vector<double> n = Numbers(line.substr(10), unused);
            if (n.size() >= 5) r.ra = n[1], r.dec = n[2], r.pmRA = n[3], r.pmDec = n[4], star = true;
        } else if (line.rfind("# tour: Vega", 0) == 0) {
            const size_t ra = line.find("RA "), dec = line.find("Dec ");
            if (ra != std::string::npos && dec != std::string::npos) {
                r.apparentRA = std::atof(line.c_str() + ra + 3);
                r.apparentDec = std::atof(line.c_str() + dec + 4);
                tour = true;
            }
        }
    }
    r.read = tour && star;
    return r;
}

// The angle between two places, degrees.
double Apart(double ra1, double dec1, double ra2, double dec2) {
    const double d = kPi / 180.0;
    const double dra = (ra1 - ra2) * std::cos(dec2 * d);
    return std::hypot(dra, dec1 - dec2);
}

std::vector<HWND> EditFieldsOf(tour::Driver& tour, HWND window) {
    std::vector<std::pair<LONG, HWND>> found;
    for (HWND child : tour.Children(window)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "Edit" && IsWindowVisible(child)) found.emplace_back(r.top * 10000 + r.left, child);
    }
    std::sort(found.begin(), found.end());
    std::vector<HWND> fields;
    for (const auto& [at, field] : found) fields.push_back(field);
    return fields;
}

// Edit > Find, the name typed and Return: the view turns to the star and shows its label
// in the selection's red at the view's middle.
bool TurnToStar(tour::Driver& tour, HWND sky, const char* name) {
    tour.ChooseMenu(sky, {"Edit", "Find..."});
    tour.Settle();
    tour.Screenshot("find");
    tour.Type(name);
    tour.Settle();
    tour.Key(VK_RETURN);
    return tour.WaitUntil([&] {
        const tour::Picture view = tour.Grab(tour.SkyPane());
        const int cy = view.height / 2;
        int red = 0;
        for (int y = cy - 40; y < cy + 40; ++y)
            for (int x = view.width / 2; x < view.width / 2 + 120; ++x)
                red += view.Contains(x, y) && IsSelectionRed(view.At(x, y)) ? 1 : 0;
        return red >= 8;
    }, 10000);
}

}  // namespace

TOUR_STEP("X1", "aberr2_vega_reads_its_apparent_place_in_the_centre_dialog") {
    const TVegaReference reference = ReadReference();
    TOUR_CHECK(reference.read, "no Vega rows in " CAELIX_TOUR_DATA_DIR "/apparent-places-erfa.tsv");
    // The edition with the Centre dialog and the orientation menu.
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    // Turned on the equator, the view takes the star to its very middle: on the horizon's
    // frame it keeps a star 5 degrees up low in the view.
    tour.ChooseMenu(sky, {"View", "Orientation", "Equatorial"});
    tour.Settle();
    TOUR_CHECK(TurnToStar(tour, sky, "Vega"), "no selected label at the view's middle after finding Vega");
    tour.Settle();
    tour.Screenshot("vega");
    HWND dialog = typed_fields::OpenCentreDialog(tour);
    tour.Screenshot("centre");
    const std::vector<HWND> fields = EditFieldsOf(tour, dialog);
    TOUR_CHECK(fields.size() == 2, "the Centre dialog shows " + std::to_string(fields.size()) + " edit fields");
    const std::string raText = tour.Text(fields[0]), decText = tour.Text(fields[1]);
    tour.Note("Centre dialog: right ascension \"" + raText + "\", declination \"" + decText + "\"");
    tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 5000);
    double ra = 0.0, dec = 0.0;
    int raDecimals = 0, decDecimals = 0;
    TOUR_CHECK(Sexagesimal(raText, ra, raDecimals) && Sexagesimal(decText, dec, decDecimals),
               "unreadable angles \"" + raText + "\", \"" + decText + "\"");
    ra *= 15.0;
    // Half the last digit shown (in seconds: 0.06" for 0.001'), and 2" beyond it for the
    // view's own turn to the star.
    const double shownRA = 15.0 * 0.6 * std::pow(10.0, -raDecimals) * kArcsecond * std::cos(dec * kPi / 180.0);
    const double shownDec = 0.6 * std::pow(10.0, -decDecimals) * kArcsecond;
    const double apart = Apart(ra, dec, reference.apparentRA, reference.apparentDec);
    char seen[200];
    std::snprintf(seen, sizeof seen, "the dialog's place is %.1f\" from ERFA's apparent place (%.6f, %.6f)", apart * 3600.0,
                  reference.apparentRA, reference.apparentDec);
    TOUR_CHECK(apart <= std::hypot(shownRA, shownDec) + 2.0 * kArcsecond, seen);
    // Without the observer's motion the place would be the catalogue's carried on by its
    // proper motion: 26.96 years from J2000 to the tour's moment.
    const double years = 26.96, mas = kArcsecond / 1000.0;
    const double geometricRA = reference.ra + reference.pmRA * years * mas / std::cos(reference.dec * kPi / 180.0);
    const double geometricDec = reference.dec + reference.pmDec * years * mas;
    const double tilt = Apart(ra, dec, geometricRA, geometricDec);
    std::snprintf(seen, sizeof seen, "the dialog's place is only %.1f\" from the place without aberration", tilt * 3600.0);
    TOUR_CHECK(tilt > 10.0 * kArcsecond, seen);
    tour.ChooseMenu(sky, {"View", "Orientation", "Local (Standard)"});
    tour.Restart();
}
