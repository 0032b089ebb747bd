#pragma once
// The kinds of static record that carry series of periodic terms for their theories: the
// VSOP87 planets (and Saturn, Uranus, Neptune), Pluto's periodic series and the Moon's
// tabular theory. Their term blocks stay in the data file and are read on first use.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/datafile/series_block.h"
#include "ephemeris/theories/cosine_sum.h"
#include <array>
#include <span>

// Accuracy thresholds (arcseconds) of levels 0..4 and time spans (years) of spans 0..2.
extern int32_t SeriesThresholds[5];
extern int32_t SeriesSpans[3];
void InitSeriesTables();

class TStaticDataPlanet : public TStaticPlanet {
public:
    TStaticDataPlanet() : TStaticPlanet(0, 0) {}
    // After the common body: the block offset and size of the term block in dataFile.
    TStaticDataPlanet(LStream& stream, LStream* dataFile);

    // The common body, then the block offset and size; the record's terms then come from
    // the stream being written, at that offset.
    void WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) override;
    virtual void* GetExtraData() const { return nullptr; }
    // Turns the block from the file's byte order into the machine's, in place.
    virtual void ConvertSeriesBlock(unsigned char* block, int32_t size) = 0;

    // The converted term block (read and converted once), or a thrown failure.
    unsigned char* LoadSeries();
    TSeriesBlock* GetSeriesBlock() const { return mSeriesBlock.get(); }
    // Whether the term block lies inside a file of that size. (The series inside the block
    // are held to it when summed.)
    bool SeriesFitFile(int64_t fileSize) const;

    // Where the term block lies in the file being written.
    int32_t mBlockOffset = 0;
    int32_t mBlockSize = 0;

private:
    std::unique_ptr<TSeriesBlock> mSeriesBlock;
};

class TStaticVSOP87Planet : public TStaticDataPlanet {
public:
    struct SeriesEntry {
        int32_t first = 0;
        int32_t count = 0;
    };
    // Counts[coordinate][span][level][power].
    using TermCounts = std::array<std::array<std::array<std::array<int32_t, 6>, 5>, 3>, 3>;

    TStaticVSOP87Planet() = default;
    TStaticVSOP87Planet(LStream& stream, LStream* dataFile);

    // With a series index set, the term counts are computed from the terms as they are
    // written; a record read from a file writes back the counts it holds.
    void WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) override;
    uint8_t GetDataFileTag() const override { return 7; }
    TStaticVSOP87Planet* GetVSOP87Planet() override { return this; }
    // Every whole 24-byte term: three doubles.
    void ConvertSeriesBlock(unsigned char* block, int32_t size) override;

    // Build time: the 18 entries of series body 1..8 from the index table (little-endian
    // 16-bit start and count pairs, start counted from the whole term block at blockBase),
    // and the block offset and size of the body's terms. Throws -50 for a body number or
    // a pair outside the table, or a negative start or count.
    void SetSeriesIndex(uint8_t seriesBody, uint32_t blockBase, std::span<const unsigned char> indexTable);
    // Computes the counts from the loaded terms and writes them; the stream's position is
    // kept. Throws -50 when a series reaches past the term block.
    void WriteTruncationCounts(LStream& stream);
    bool HasSeriesIndex() const { return mHasSeriesIndex; }
    // The loaded terms as columns (empty until LoadSeries has run).
    const TermColumns& GetTermColumns() const { return mColumns; }

    // Longitude powers 0..5, latitude powers 0..5, radius powers 0..5.
    std::array<SeriesEntry, 18> mSeries{};
    TermCounts mTermCounts{};

private:
    void ComputeTermCounts(const unsigned char* terms, int32_t termCount);

    bool mHasSeriesIndex = false;
    TermColumns mColumns;
};

class TStaticSaturn : public TStaticVSOP87Planet {
public:
    TStaticSaturn() = default;
    TStaticSaturn(LStream& stream, LStream* dataFile) : TStaticVSOP87Planet(stream, dataFile) {}
    uint8_t GetDataFileTag() const override { return 2; }
};

class TStaticUranus : public TStaticVSOP87Planet {
public:
    TStaticUranus() = default;
    TStaticUranus(LStream& stream, LStream* dataFile) : TStaticVSOP87Planet(stream, dataFile) {}
    uint8_t GetDataFileTag() const override { return 3; }
};

class TStaticNeptune : public TStaticVSOP87Planet {
public:
    TStaticNeptune() = default;
    TStaticNeptune(LStream& stream, LStream* dataFile) : TStaticVSOP87Planet(stream, dataFile) {}
    uint8_t GetDataFileTag() const override { return 4; }
};

// The two tabular theories keep four term counts, one per accuracy level 0..3.
class TStaticTabularPlanet : public TStaticDataPlanet {
public:
    TStaticTabularPlanet() = default;
    TStaticTabularPlanet(LStream& stream, LStream* dataFile);
    void WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) override;

    std::array<int32_t, 4> mLevelCounts{};
};

class TStaticGoffinPlanet : public TStaticTabularPlanet {
public:
    static constexpr int32_t kBlockSize = 2322;   // 43 x 3 multipliers, then 43 x 6 doubles

    TStaticGoffinPlanet() = default;
    TStaticGoffinPlanet(LStream& stream, LStream* dataFile) : TStaticTabularPlanet(stream, dataFile) {}
    uint8_t GetDataFileTag() const override { return 5; }
    // Stores and writes the fixed counts 6, 14, 22, 43 whatever the terms hold.
    void WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) override;
    void ConvertSeriesBlock(unsigned char* block, int32_t size) override;
};

class TStaticChaprontPlanet : public TStaticTabularPlanet {
public:
    static constexpr int32_t kBlockSize = 2400;   // 60 rows of 24 bytes, then 60 of 16

    TStaticChaprontPlanet() = default;
    TStaticChaprontPlanet(LStream& stream, LStream* dataFile) : TStaticTabularPlanet(stream, dataFile) {}
    uint8_t GetDataFileTag() const override { return 6; }
    // Stores and writes the fixed counts 10, 21, 35, 60 whatever the terms hold.
    void WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) override;
    void ConvertSeriesBlock(unsigned char* block, int32_t size) override;
    // The rotation rate with the Moon's secular slow-down, a mean rate over 0..T.
    double GetRotationRate(double T) const override;
};
