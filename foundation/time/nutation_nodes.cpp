#include "foundation/time/nutation_nodes.h"

#include <cmath>

#include "foundation/time/nutation.h"

const TNutationNodes::TNode& TNutationNodes::NodeAt(int64_t index) {
    TNode& node = Slot(index);
    if (node.index != index) {
        node.index = index;
        ComputeNutation(double(index) * kNutationNodeStep, node.inLongitude, node.inObliquity);
    }
    return node;
}

bool TNutationNodes::WorthTheNodes(double julianDay, int64_t first) {
    int missing = 0;
    for (int64_t i = first; i < first + 4; ++i) missing += Slot(i).index != i ? 1 : 0;
    // One missing node costs what the series at the day costs.
    return missing <= 1 || std::fabs(julianDay - lastSeriesDay_) <= kNutationDwellDays;
}

void TNutationNodes::Nutation(double julianDay, double& inLongitude, double& inObliquity) {
    if (!std::isfinite(julianDay)) {
        ComputeNutation(julianDay, inLongitude, inObliquity);
        return;
    }
    const double whole = std::floor(julianDay / kNutationNodeStep);
    const int64_t k = int64_t(whole);
    if (!WorthTheNodes(julianDay, k - 1)) {
        ComputeNutation(julianDay, inLongitude, inObliquity);
        lastSeriesDay_ = julianDay;
        return;
    }
    // s in [0, 1) from node k; Lagrange weights of nodes k-1 .. k+2, exactly (0, 1, 0, 0) at
    // s = 0, so that a day on a node reads the series' own value.
    const double s = (julianDay - whole * kNutationNodeStep) / kNutationNodeStep;
    const double weights[4] = {
        -s * (s - 1.0) * (s - 2.0) / 6.0,
        (s + 1.0) * (s - 1.0) * (s - 2.0) / 2.0,
        -(s + 1.0) * s * (s - 2.0) / 2.0,
        (s + 1.0) * s * (s - 1.0) / 6.0,
    };
    double psi = 0.0, eps = 0.0;
    for (int i = 0; i < 4; ++i) {
        const TNode& node = NodeAt(k - 1 + i);
        psi += weights[i] * node.inLongitude;
        eps += weights[i] * node.inObliquity;
    }
    inLongitude = psi;
    inObliquity = eps;
}
