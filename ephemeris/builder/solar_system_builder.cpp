/*
 * Assembles the whole solar-system data file in memory and, on request, saves it to disk. The
 * image holds a short header, the VSOP87 terms, the Pluto and Moon tables, a record count and then
 * one record per body. Positions noted while the data part is written go into a layout, which the
 * later body steps need to point their records at the right block; the data must therefore be
 * written before a record is made. Failures travel as LException until the file-writing function
 * turns them into an error code.
 */
#include "ephemeris/builder/solar_system_builder.h"
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/builder/body_definitions.h"
#include "ephemeris/builder/builder_tables.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/safe_save.h"
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr int32_t kStreamBlock = 1 << 16;

// The record of one body: made with its kind's build-time constructor and filled by its
// definition; the plain moons (Charon aside) get block offset 0.
struct BodyStep {
    // Makes and fills a record. Both arguments are passed to each step, though the plain ones
    // ignore them.
    std::function<std::unique_ptr<TStaticPlanet>(const TSeriesIndexInput&, const TBuiltFileLayout&)> make;
    bool dataEndOffset;
};

// For kinds whose definition needs neither the series index nor the layout. The definition runs on
// the concrete type, before the record is handed on as a TStaticPlanet.
template <class Kind, class Define>
BodyStep Plain(Define define, bool dataEndOffset = false) {
    return {[define](const TSeriesIndexInput&, const TBuiltFileLayout&) {
                auto record = std::make_unique<Kind>();
                define(*record);
                return std::unique_ptr<TStaticPlanet>(std::move(record));
            },
            dataEndOffset};
}

// A VSOP87 planet's terms must lie inside the copied term block, not in what follows it.
template <class Kind>
BodyStep Series(void (*define)(Kind&, const TSeriesIndexInput&)) {
    return {[define](const TSeriesIndexInput& series, const TBuiltFileLayout& layout) {
                auto record = std::make_unique<Kind>();
                define(*record, series);
                // The sum is formed in 64 bits so that large offsets cannot wrap past the check.
                // The Pluto tables start right after the terms, so a block ending exactly at
                // plutoPosition still fits.
                if (int64_t(record->mBlockOffset) + record->mBlockSize > layout.plutoPosition) ThrowLException(-50);
                return std::unique_ptr<TStaticPlanet>(std::move(record));
            },
            true};
}

std::unique_ptr<TStaticPlanet> MakePlainPlanet() { return std::make_unique<TStaticPlanet>(0, 0); }

// The definition is a template argument, so the lambda has nothing to capture.
template <void (*Define)(TStaticPlanet&)>
BodyStep Moon(bool dataEndOffset = false) {
    return {[](const TSeriesIndexInput&, const TBuiltFileLayout&) {
                auto record = MakePlainPlanet();
                Define(*record);
                return record;
            },
            dataEndOffset};
}

// One step for each of the 34 bodies, in the order of the Body enumeration. The count in the file
// is written from a constant rather than from this list, so adding or removing a step means
// changing kBuiltInRecordCount too.
std::vector<BodyStep> BodySteps() {
    return {
        Plain<TStaticSunPlanet>(DefineSun, true),
        Series<TStaticVSOP87Planet>(DefineMercury),
        Series<TStaticVSOP87Planet>(DefineVenus),
        Series<TStaticVSOP87Planet>(DefineEarth),
        {[](const TSeriesIndexInput&, const TBuiltFileLayout& layout) {
             // Written out by hand because this definition needs the position of its table in the
             // file, as Pluto's does further down.
             auto record = std::make_unique<TStaticChaprontPlanet>();
             DefineMoon(*record, layout.moonPosition);
             return std::unique_ptr<TStaticPlanet>(std::move(record));
         },
         true},
        Series<TStaticVSOP87Planet>(DefineMars),
        Moon<DefinePhobos>(),
        Moon<DefineDeimos>(),
        Series<TStaticVSOP87Planet>(DefineJupiter),
        Plain<TStaticGalileanMoon>(DefineIo),
        Plain<TStaticGalileanMoon>(DefineEuropa),
        Plain<TStaticGalileanMoon>(DefineGanymede),
        Plain<TStaticGalileanMoon>(DefineCallisto),
        Series<TStaticSaturn>(DefineSaturn),
        Moon<DefineMimas>(),
        Moon<DefineEnceladus>(),
        Moon<DefineTethys>(),
        Moon<DefineDione>(),
        Moon<DefineRhea>(),
        Moon<DefineTitan>(),
        Moon<DefineHyperion>(),
        Moon<DefineIapetus>(),
        Moon<DefinePhoebe>(),
        Series<TStaticUranus>(DefineUranus),
        Moon<DefineMiranda>(),
        Moon<DefineAriel>(),
        Moon<DefineUmbriel>(),
        Moon<DefineTitania>(),
        Moon<DefineOberon>(),
        Series<TStaticNeptune>(DefineNeptune),
        Moon<DefineTriton>(),
        Moon<DefineNereid>(),
        {[](const TSeriesIndexInput&, const TBuiltFileLayout& layout) {
             auto record = std::make_unique<TStaticGoffinPlanet>();
             DefinePluto(*record, layout.plutoPosition);
             return std::unique_ptr<TStaticPlanet>(std::move(record));
         },
         true},
        // Charon is the one plain record that carries the data end as its block offset.
        Moon<DefineCharon>(true),
    };
}

void ThrowIfWriteFailed(const LStream& stream) {
    if (stream.WriteError() != 0) ThrowLException(stream.WriteError());
}

}  // namespace

std::vector<unsigned char> BuildSolarSystemData(const TBuilderInputs& inputs, TBuiltFileLayout* layoutOut) {
    // The header, both tables and the records must stay addressable by 32-bit offsets.
    if (inputs.terms.size() > size_t(std::numeric_limits<int32_t>::max() / 2)) ThrowLException(-50);
    InitSeriesTables();
    TFastHandleStream stream(kStreamBlock);

    stream.WriteUByte(kDataFileKind);
    stream.WriteLong(kBuiltInFileVersion);
    // Remembers where the length goes, since it is known only after the data. The kind byte and
    // version take 5 bytes, so the field is at 5 and the terms start at 9.
    const int32_t lengthAt = stream.Tell();
    stream.WriteLong(0);

    TBuiltFileLayout layout;
    layout.termsPosition = stream.Tell();
    // The size check above makes the cast to int32_t lossless. An empty vector is skipped because
    // its data pointer may be null.
    if (!inputs.terms.empty()) stream.WriteOrThrow(inputs.terms.data(), int32_t(inputs.terms.size()));
    layout.plutoPosition = stream.Tell();
    WritePlutoTables(stream);
    layout.moonPosition = stream.Tell();
    WriteMoonTables(stream);
    layout.dataEnd = stream.Tell();
    // Must come before the record count, so that the length covers just the terms and tables.
    // Without terms the data ends at 9 + 2322 + 2400 = 4731 and the length is 4731 - 5 - 4 = 4722.
    // The stream is back at its end afterwards, ready for the records.
    PatchLength(stream, lengthAt);
    stream.WriteLong(kBuiltInRecordCount);

    const TSeriesIndexInput series{uint32_t(layout.termsPosition), inputs.seriesIndex};
    for (const BodyStep& step : BodySteps()) {
        std::unique_ptr<TStaticPlanet> record = step.make(series, layout);
        TPlanetDI::WriteRecord(stream, record->GetDataFileTag(), *record, step.dataEndOffset ? layout.dataEnd : 0, 0);
        // Checked after each record, so a failed write stops the build before further bodies are
        // made.
        ThrowIfWriteFailed(stream);
    }
    ThrowIfWriteFailed(stream);

    const int32_t size = stream.Size();
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    stream.Seek(0, kStreamFromStart);
    if (size > 0) stream.ReadOrThrow(bytes.data(), size);
    if (layoutOut != nullptr) *layoutOut = layout;
    return bytes;
}

OSErr WriteSolarSystemDataFile(const FSSpec& target, const TBuilderInputs& inputs) {
    std::vector<unsigned char> bytes;
    try {
        bytes = BuildSolarSystemData(inputs);
    } catch (const LException& e) {
        const int32_t code = e.GetErrorCode();
        // Negative codes that fit 16 bits pass through, such as -50 from the size checks; zero,
        // positive or smaller codes become ioErr, so a failure cannot look like success.
        return code >= INT16_MIN && code < 0 ? OSErr(code) : OSErr(ioErr);
    }
    // Reached after the image is complete, so a build that fails leaves the target file untouched.
    return SaveFileSafely(target, bytes.data(), int32_t(bytes.size()), kDataFileCreator, kDataFileType);
}
