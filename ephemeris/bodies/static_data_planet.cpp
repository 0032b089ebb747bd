/*
 * Reads and writes the static records whose series terms lie in a separate block of the data file,
 * and converts that block for use. Each constructor and writer here handles its base class first
 * and then its own fields, so the two sides have to change together. The record holds only the
 * block's offset and size; LoadSeries fetches the block and hands it once to the subclass's
 * ConvertSeriesBlock, which knows the row layout.
 */
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/theories/vsop87_series.h"
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>
#include "foundation/core/exceptions.h"
#include "foundation/geometry/clamps.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"
#include <cmath>

int32_t SeriesThresholds[5];
int32_t SeriesSpans[3];

// Both tables hold zeros until this has run. Truncating at each step gives thresholds 4600, 1012,
// 222 and 48; the fifth, 10, is then replaced by 0. The spans come out as 148, 1185 and 4000.
void InitSeriesTables() {
    double threshold = 4600.0;
    for (int level = 0; level < 5; ++level) {
        SeriesThresholds[level] = int32_t(threshold);
        threshold = std::trunc(threshold * 0.22);
    }
    SeriesThresholds[4] = 0;
    for (int k = 0; k < 3; ++k) {
        const double cube = double((k + 1) * (k + 1) * (k + 1));
        SeriesSpans[k] = int32_t(cube * 4.0 / 27.0 * 1000.0);
    }
}

namespace {
// In-place byte-order conversions of one field; a field that would pass the end is left.
void ConvertDouble(unsigned char* block, int32_t size, int32_t at) {
    if (at < 0 || at + 8 > size) return;
    const double value = BigEndianToDouble(block + at);
    std::memcpy(block + at, &value, 8);
}
void ConvertShort(unsigned char* block, int32_t size, int32_t at) {
    if (at < 0 || at + 2 > size) return;
    const auto value = int16_t(LoadBigEndian16(block + at));
    std::memcpy(block + at, &value, 2);
}
}  // namespace

TStaticDataPlanet::TStaticDataPlanet(LStream& stream, LStream* dataFile) : TStaticPlanet(stream) {
    const int32_t offset = stream.ReadLong();
    const int32_t size = stream.ReadLong();
    mSeriesBlock = std::make_unique<TSeriesBlock>(dataFile, offset, size);
}

void TStaticDataPlanet::WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) {
    TStaticPlanet::WriteToStream(stream, dataOffset, dataSize);
    // mBlockOffset and mBlockSize have to be set before the call: they go into the record and also
    // place the new block holder.
    stream.WriteLong(mBlockOffset);
    stream.WriteLong(mBlockSize);
    mSeriesBlock = std::make_unique<TSeriesBlock>(&stream, mBlockOffset, mBlockSize);
}

unsigned char* TStaticDataPlanet::LoadSeries() {
    if (mSeriesBlock == nullptr) ThrowLException(-50);
    bool fresh = false;
    mSeriesBlock->Load(fresh);
    // Only freshly read bytes are converted; on a little-endian machine a second pass would swap
    // them back.
    if (fresh) ConvertSeriesBlock(mSeriesBlock->Data(), mSeriesBlock->Size());
    return mSeriesBlock->Data();
}

bool TStaticDataPlanet::SeriesFitFile(int64_t fileSize) const {
    if (mSeriesBlock == nullptr) return false;
    // The sum is made in 64 bits, so two large 32-bit values cannot wrap to a small end.
    const int64_t offset = mSeriesBlock->Offset();
    const int64_t size = mSeriesBlock->Size();
    return offset >= 0 && size >= 0 && offset + size <= fileSize;
}

TStaticVSOP87Planet::TStaticVSOP87Planet(LStream& stream, LStream* dataFile) : TStaticDataPlanet(stream, dataFile) {
    for (SeriesEntry& entry : mSeries) {
        entry.first = stream.ReadLong();
        entry.count = stream.ReadLong();
    }
    // In the file the coordinate runs fastest, unlike the array's index order. Span 1, level 2,
    // power 3, coordinate 1 is value 90 + 36 + 9 + 1 = 136, counted from 0.
    for (int span = 0; span < 3; ++span)
        for (int level = 0; level < 5; ++level)
            for (int power = 0; power < 6; ++power)
                for (int coordinate = 0; coordinate < 3; ++coordinate)
                    mTermCounts[coordinate][span][level][power] = stream.ReadLong();
}

void TStaticVSOP87Planet::WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) {
    TStaticDataPlanet::WriteToStream(stream, dataOffset, dataSize);
    for (const SeriesEntry& entry : mSeries) {
        stream.WriteLong(entry.first);
        stream.WriteLong(entry.count);
    }
    if (mHasSeriesIndex) {
        WriteTruncationCounts(stream);
        return;
    }
    for (int span = 0; span < 3; ++span)
        for (int level = 0; level < 5; ++level)
            for (int power = 0; power < 6; ++power)
                for (int coordinate = 0; coordinate < 3; ++coordinate)
                    stream.WriteLong(mTermCounts[coordinate][span][level][power]);
}

void TStaticVSOP87Planet::ConvertSeriesBlock(unsigned char* block, int32_t size) {
    const int32_t terms = size / 24;
    for (int32_t t = 0; t < terms; ++t)
        for (int k = 0; k < 3; ++k) ConvertDouble(block, size, t * 24 + k * 8);
    // The sums read the terms as columns; the block keeps the file's layout for its writers.
    std::vector<vsop87_series::Term> table(size_t(terms > 0 ? terms : 0));
    if (!table.empty()) std::memcpy(table.data(), block, table.size() * sizeof(vsop87_series::Term));
    mColumns = vsop87_series::ColumnsOf(table);
    std::array<std::pair<size_t, size_t>, 18> series{};
    for (size_t k = 0; k < series.size(); ++k) {
        // The ranges are half-open: first 100 with count 20 gives 100 to 120, and a negative count
        // gives an empty range.
        const int64_t first = std::max<int64_t>(mSeries[k].first, 0);
        series[k] = {size_t(first), size_t(first + std::max<int64_t>(mSeries[k].count, 0))};
    }
    GradeTerms(mColumns, series);
}

TStaticTabularPlanet::TStaticTabularPlanet(LStream& stream, LStream* dataFile) : TStaticDataPlanet(stream, dataFile) {
    for (int32_t& count : mLevelCounts) count = stream.ReadLong();
}

void TStaticTabularPlanet::WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) {
    TStaticDataPlanet::WriteToStream(stream, dataOffset, dataSize);
    for (int32_t count : mLevelCounts) stream.WriteLong(count);
}

void TStaticGoffinPlanet::ConvertSeriesBlock(unsigned char* block, int32_t size) {
    for (int row = 0; row < 43; ++row)
        for (int k = 0; k < 3; ++k) ConvertShort(block, size, row * 6 + k * 2);
    // The shorts fill 43 x 6 = 258 bytes, so the doubles start there. That is no multiple of 8,
    // which the byte copy in ConvertDouble allows.
    for (int row = 0; row < 43; ++row)
        for (int k = 0; k < 6; ++k) ConvertDouble(block, size, 258 + row * 48 + k * 8);
}

void TStaticChaprontPlanet::ConvertSeriesBlock(unsigned char* block, int32_t size) {
    for (int row = 0; row < 60; ++row) {
        for (int k = 0; k < 4; ++k) ConvertShort(block, size, row * 24 + k * 2);
        ConvertDouble(block, size, row * 24 + 8);
        ConvertDouble(block, size, row * 24 + 16);
    }
    // The second table starts after 60 x 24 = 1440 bytes; its rows have one double where the first
    // table's have two.
    for (int row = 0; row < 60; ++row) {
        for (int k = 0; k < 4; ++k) ConvertShort(block, size, 1440 + row * 16 + k * 2);
        ConvertDouble(block, size, 1440 + row * 16 + 8);
    }
}

double TStaticChaprontPlanet::GetRotationRate(double T) const {
    const double w = GetRotationRateField();
    double x = T;
    ClampDouble(&x, -80.0, 80.0);
    const double q = -std::fabs(x) * 75.0 / 3600.0 * 0.017453292519943295;
    if (std::fabs(T) < 80.0) return w + q;
    // Past 80 centuries the angle turned up to the limit and the angle turned after it are added,
    // then divided by T for the mean. For T = 100 that is (w - 0.02909) * 80 + (w - 0.00463) * 20
    // - 0.0185, over 100, or about w - 0.0244. T = 0 has already returned, so the division never
    // meets it.
    const double accumulated = (w + q) * x;
    const double k = T < 0.0 ? 4.631405703092153e-05 : -4.631405703092153e-05;
    double beyond = (w + k * T) * (T - x);
    if (T > 0.0) beyond += T < 650.0 ? (T - 110.0) / 540.0 : -(T - 650.0) / 750.0;
    return (accumulated + beyond) / T;
}
