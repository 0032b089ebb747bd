// The event files the build computed, read as the program reads them, against a peer
// ephemeris's instants of 1900-2100 (tools/events_peer_table.js into data/, read from the
// source tree, so on the host only): every peer event has one of ours of the same kind close
// by, and each kind comes as often; the places of greatest eclipse are the peer's geodetic
// places (tools/eclipse_places_peer.js).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "planner/events/event_list.h"
#include "planner/events/event_search.h"

namespace {

constexpr double kMinute = 1.0 / 1440.0;

struct PeerEvent {
    int32_t kind = 0;
    double julianDay = 0.0;
    std::string instant;
};

std::vector<PeerEvent> ReadPeerTable() {
    std::vector<PeerEvent> rows;
    std::ifstream in(std::string(CAELIX_TABLES_DIR) + "/events-peer.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        PeerEvent e;
        fields >> e.kind >> e.julianDay >> e.instant;
        if (fields) rows.push_back(e);
    }
    return rows;
}

bool IsSolarEclipse(int32_t kind) {
    return kind == kEventTotalSolarEclipse || kind == kEventPartialSolarEclipse || kind == kEventAnnularSolarEclipse ||
           kind == kEventHybridSolarEclipse;
}

// How far our instants may lie from the peer's: the seasons, phases and eclipses within the
// two programs' different Delta T of coming decades; the flat maxima of elongation and the
// peer's oppositions by heliocentric longitude (ours are by apparent geocentric longitude)
// within their own widths.
double Tolerance(int32_t kind) {
    if (kind == kEventMercuryElongation || kind == kEventVenusElongation) return 15.0 * kMinute;
    if (kind >= kEventMarsOpposition && kind <= kEventMarsOpposition + 5) return 30.0 * kMinute;
    return 2.0 * kMinute;
}

TEST(EventFilesAgainstPeer, EveryPeerEventHasOursOfItsKindNearBy) {
    const std::vector<PeerEvent> peer = ReadPeerTable();
    ASSERT_GT(peer.size(), 14000u);
    TInterestingEventList list;
    list.LoadEventFolder(CAELIX_EVENTS_DIR);
    ASSERT_TRUE(list.GetProblems().empty());
    std::map<int32_t, std::vector<double>> ours;   // a solar eclipse of any kind under 4
    std::map<double, int32_t> solarKinds;
    for (int32_t i = 1; i <= list.GetCount(); ++i) {
        const TInterestingEvent& e = *list.ItemAt(i);
        ours[IsSolarEclipse(e.kind) ? kEventTotalSolarEclipse : e.kind].push_back(e.julianDay);
        if (IsSolarEclipse(e.kind)) solarKinds[e.julianDay] = e.kind;
    }
    std::map<int32_t, int32_t> peerCounts;
    int32_t kindsDiffering = 0;
    for (const PeerEvent& p : peer) {
        SCOPED_TRACE(p.instant + " kind " + std::to_string(p.kind));
        const bool solar = IsSolarEclipse(p.kind);
        ++peerCounts[solar ? kEventTotalSolarEclipse : p.kind];
        const std::vector<double>& times = ours[solar ? kEventTotalSolarEclipse : p.kind];
        auto it = std::lower_bound(times.begin(), times.end(), p.julianDay);
        double nearest = 1e9;
        if (it != times.end()) nearest = *it;
        if (it != times.begin() && std::fabs(*(it - 1) - p.julianDay) < std::fabs(nearest - p.julianDay))
            nearest = *(it - 1);
        ASSERT_NEAR(nearest, p.julianDay, Tolerance(p.kind));
        if (!solar) continue;
        // The peer names no hybrid eclipse; it gives those as total or annular.
        const int32_t kind = solarKinds[nearest];
        if (kind != p.kind && !(kind == kEventHybridSolarEclipse && p.kind != kEventPartialSolarEclipse))
            ++kindsDiffering;
    }
    // Eclipses whose shadow axis just misses the Earth are told apart differently.
    EXPECT_LE(kindsDiffering, 12);
    for (const auto& [kind, count] : peerCounts)
        EXPECT_EQ(int32_t(ours[kind].size()), count) << "kind " << kind;
}

// Each file lists its events in time order.
TEST(EventFilesAgainstPeer, TheFilesAreWrittenInTimeOrder) {
    for (const char* name : {"Seasons.txt", "Moon.txt", "Eclipses.txt", "Planets.txt"}) {
        TInterestingEventList list;
        list.LoadEventFile(std::string(CAELIX_EVENTS_DIR) + "/" + name);
        ASSERT_GT(list.GetCount(), 0) << name;
        for (int32_t i = 2; i <= list.GetCount(); ++i)
            ASSERT_LE(list.ItemAt(i - 1)->julianDay, list.ItemAt(i)->julianDay) << name << " " << i;
    }
}

// The peer's place of greatest eclipse for each central eclipse against ours, on the surface:
// our places are geodetic latitudes, so they lie within a few kilometres of the peer's (the
// line to the Earth's centre would put them a median 19 km off).
TEST(EventFilesAgainstPeer, PlacesOfGreatestEclipseAreGeodetic) {
    struct Place {
        double julianDay, latitude, longitude;
    };
    std::vector<Place> peer;
    std::ifstream in(std::string(CAELIX_TABLES_DIR) + "/eclipse-places-peer.tsv");
    for (Place p{}; in >> p.julianDay >> p.latitude >> p.longitude;) peer.push_back(p);
    ASSERT_GT(peer.size(), 250u);
    TInterestingEventList list;
    list.LoadEventFolder(CAELIX_EVENTS_DIR);
    std::vector<const TInterestingEvent*> ours;
    for (int32_t i = 1; i <= list.GetCount(); ++i)
        if (IsSolarEclipse(list.ItemAt(i)->kind)) ours.push_back(list.ItemAt(i));
    constexpr double kDegree = 3.14159265358979323846 / 180.0, kEarthKm = 6371.0;
    std::vector<double> apart;
    for (const Place& p : peer) {
        auto near = std::find_if(ours.begin(), ours.end(),
                                 [&](const TInterestingEvent* e) { return std::fabs(e->julianDay - p.julianDay) < 1.0 / 24.0; });
        if (near == ours.end()) continue;   // a grazing eclipse the peer counts central and we do not
        const double lat1 = (*near)->latitude, lon1 = (*near)->longitude;
        const double lat2 = p.latitude * kDegree, lon2 = p.longitude * kDegree;
        const double cosine = std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(lon1 - lon2);
        apart.push_back(kEarthKm * std::acos(std::clamp(cosine, -1.0, 1.0)));
    }
    ASSERT_GT(apart.size(), peer.size() * 9 / 10);
    std::sort(apart.begin(), apart.end());
    const double median = apart[apart.size() / 2];
    const double ninetieth = apart[apart.size() * 9 / 10];
    EXPECT_LT(median, 5.0) << "the 90th percentile is " << ninetieth << " km";
    EXPECT_LT(ninetieth, 15.0) << "the median is " << median << " km";
}

}  // namespace
