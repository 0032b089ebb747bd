/*
 * Stores, copies and scales the single-stage, Galilean and double-stage sets, and evaluates
 * eccentricity and mean longitude for the single-stage one. Each level handles its base's fields
 * first and then its own, both in the stream and when scaling, so the double-stage plane fields
 * follow the single-stage ones.
 */
#include "ephemeris/elements/single_stage_elements.h"
#include "foundation/io/stream.h"

TSingleStageElements::TSingleStageElements(LStream& stream) : TKeplerianElements(stream) {
    for (double& field : mFields) field = stream.ReadDouble();
}

std::unique_ptr<TKeplerianElements> TSingleStageElements::Clone() const {
    return std::unique_ptr<TKeplerianElements>(new TSingleStageElements(*this));
}

void TSingleStageElements::WriteToStream(LStream& stream) const {
    TKeplerianElements::WriteToStream(stream);
    for (double field : mFields) stream.WriteDouble(field);
}

void TSingleStageElements::ScaleAnglesToRadians() {
    // Fields before L0, the eccentricity terms among them, are not angles and keep their values.
    for (int k = L0; k < kFieldCount; ++k) mFields[k] *= kDegreesToRadians;
}

double TSingleStageElements::GetEccentricityAt(double T) const {
    return mFields[e0] + mFields[e1] * (T - mEpoch);
}

double TSingleStageElements::GetMeanLongitudeAt(double T) const {
    const double dt = T - mEpoch;
    // A quadratic in centuries since the epoch, left unreduced so that GetPeriodYears can take
    // differences.
    return mFields[L0] + (mFields[L1] + mFields[L2] * dt) * dt;
}

std::unique_ptr<TKeplerianElements> TGalileanElements::Clone() const {
    // Without its own Clone, a copy made through the base pointer would lose the Galilean type.
    return std::unique_ptr<TKeplerianElements>(new TGalileanElements(*this));
}

TDoubleStageElements::TDoubleStageElements(LStream& stream) : TSingleStageElements(stream) {
    // The base constructor has already consumed mFields, leaving the stream at the first plane
    // value.
    for (double& field : mPlane) field = stream.ReadDouble();
}

std::unique_ptr<TKeplerianElements> TDoubleStageElements::Clone() const {
    return std::unique_ptr<TKeplerianElements>(new TDoubleStageElements(*this));
}

void TDoubleStageElements::WriteToStream(LStream& stream) const {
    TSingleStageElements::WriteToStream(stream);
    for (double field : mPlane) stream.WriteDouble(field);
}

void TDoubleStageElements::ScaleAnglesToRadians() {
    TSingleStageElements::ScaleAnglesToRadians();
    // The whole of mPlane is scaled, so a field added there must be an angle too.
    for (double& field : mPlane) field *= kDegreesToRadians;
}
