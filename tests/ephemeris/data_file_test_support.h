/*
 * Builds the records, headers and raw bytes that the data-file tests write and compare. MakeRecord
 * fills a record of the kind a tag stands for, and RecordBody serialises it through a memory
 * stream into a byte vector. AppendRaw can put such bytes, altered or not, behind a tag and
 * length, while WriteHeaderAt0 and CountOf write and read the header around them.
 */
#pragma once
// Records and files for the data-file tests.
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/single_stage_elements.h"
#include "foundation/io/memory_streams.h"
#include <cstring>
#include <string>
#include <vector>

namespace ssdata_test {

// The handle must belong to the stream, because the stream's size decides how much is copied from
// it. An empty stream returns before the handle is dereferenced.
inline std::vector<unsigned char> Bytes(const LStream& s, Handle h) {
    std::vector<unsigned char> out(size_t(s.Size()));
    if (!out.empty()) std::memcpy(out.data(), *h, out.size());
    return out;
}
inline std::vector<unsigned char> Bytes(LHandleStream& s) { return Bytes(s, s.GetHandle()); }

inline void SetName(TStaticPlanet& p, const std::string& text) {
    LStr255 name;
    // The length is narrowed to one byte, so text must not exceed 255 characters; 256 would become
    // 0.
    name.Assign(text.data(), uint8_t(text.size()));
    p.SetName(name);
}

// A record of the tag's kind with every stored field set to a value of its own.
inline std::unique_ptr<TStaticPlanet> MakeRecord(uint8_t tag, int32_t code, int32_t parent) {
    std::unique_ptr<TStaticPlanet> p;
    switch (tag) {
    case 0: p = std::make_unique<TStaticPlanet>(0, 0); break;
    case 1: p = std::make_unique<TStaticSunPlanet>(); break;
    case 2: p = std::make_unique<TStaticSaturn>(); break;
    case 3: p = std::make_unique<TStaticUranus>(); break;
    case 4: p = std::make_unique<TStaticNeptune>(); break;
    case 5: p = std::make_unique<TStaticGoffinPlanet>(); break;
    case 6: p = std::make_unique<TStaticChaprontPlanet>(); break;
    case 7: p = std::make_unique<TStaticVSOP87Planet>(); break;
    case 8: p = std::make_unique<TStaticGalileanMoon>(); break;
    default: p = std::make_unique<TStaticUserPlanet>(0, 0); break;
    }
    p->SetCodes(code, parent);
    p->mLightTimeFloor = 1e-7 * code;
    p->mFlattening = 0.003;
    p->SetRadius(4e-5 + code * 1e-7);
    p->mMass = 3e-6;
    p->mBodyType = tag == 1 ? kBodyTypeSun : kBodyTypePlanet;
    // Both numbers must fit in 16 signed bits, so code can be at most 22667. The largest code in
    // the tests, 20000, gives 30000 and 30100.
    p->mObjectNumber = int16_t(10000 + code);
    p->mKindNumber = int16_t(10100 + code);
    p->mBodyColour = TRGBColor(1, 2, 3);
    // Static, so the address handed over stays valid after this function returns.
    static const TRGBColor orbit(0x1111, 0x2222, 0x3333);
    p->SetOrbitColour(&orbit);
    SetName(*p, "Body" + std::to_string(code));
    p->SetAbsoluteMagnitude(-27);
    p->mBrightestMagnitude = -300;
    p->SetPoleDirection(0.5, 1.25);
    p->mPoleRightAscensionRate = -0.01;
    p->mPoleDeclinationRate = 0.02;
    p->SetRotationOffset(2.5);
    p->SetRotationRate(-123.0);
    p->mOrbitRefreshInterval = 0.25;
    auto set = std::make_unique<TSimpleSingleStageElements>();
    set->a = 1.0 + code;
    set->e = 0.1;
    p->SetElements(std::move(set));
    if (auto* data = dynamic_cast<TStaticDataPlanet*>(p.get())) {
        // 9 is the first position after the header's 1 + 4 + 4 bytes, and size 0 means the record
        // claims no terms.
        data->mBlockOffset = 9;
        data->mBlockSize = 0;
    }
    if (auto* vsop = dynamic_cast<TStaticVSOP87Planet*>(p.get())) {
        for (int k = 0; k < 18; ++k) vsop->mSeries[k] = {k * 10, k + 1};
        // The indices run coordinate, span, level, power. The two marked cells differ in all four,
        // so a writer and reader that disagree on the order would move them.
        vsop->mTermCounts[2][1][3][4] = 77;
        vsop->mTermCounts[0][2][4][5] = 99;
    }
    if (auto* tab = dynamic_cast<TStaticTabularPlanet*>(p.get())) tab->mLevelCounts = {6, 14, 22, 43};
    return p;
}

// Raw record bytes: tag, length, body.
inline void AppendRaw(LStream& s, uint8_t tag, const std::vector<unsigned char>& body) {
    s.WriteUByte(tag);
    s.WriteLong(int32_t(body.size()));
    int32_t n = int32_t(body.size());
    // An empty body still gets its tag and a length of 0, five bytes in all.
    if (n > 0) s.WriteRaw(body.data(), n);
}

// The body bytes of a record as the writer makes it.
inline std::vector<unsigned char> RecordBody(TStaticPlanet& p) {
    LHandleStream s;
    // This writes the body alone; the tag and length are added by WriteRecord or AppendRaw.
    p.WriteToStream(s, 0, 0);
    return Bytes(s);
}

// A header with the given version and count (patched later by callers as needed).
inline void WriteHeaderAt0(LStream& s, int32_t version, int32_t count, int32_t dataLength = 0) {
    // The struct takes the data length before the count, the reverse of this function's
    // parameters, so a call with (1, 7, 3) means version 1, seven records and three data bytes.
    TPlanetDI::WriteHeader(s, TDataFileHeader{kDataFileKind, version, dataLength, count});
}

inline int32_t CountOf(LStream& s) {
    TDataFileHeader h;
    // -1 marks an unreadable header and can't be confused with a file of zero records.
    return TPlanetDI::ReadHeader(s, h) ? h.recordCount : -1;
}

}  // namespace ssdata_test
