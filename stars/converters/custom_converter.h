#pragma once
// Turns a tab-separated text catalogue of sky objects into a custom catalogue file. The
// constructor runs the sorting pass: the header lines and then the data lines, in order of
// increasing J2000 declination, go into a temporary text file of the converter's own, which
// is removed with it. Convert then builds the file from that sorted text on a grid that grows
// with the declared number of objects.
#include <memory>
#include <string>

#include "foundation/geometry/matrices.h"
#include "stars/converters/custom_description.h"
#include "stars/converters/dec_ordered.h"

// Shows the alert of a converter error at a line (the error's own text, or the generic one).
void ShowConverterError(int32_t code, int32_t line);
// The alert of a source that could not be opened or read before the conversion began: a
// file's failure says the source could not be read, and why.
void ShowConverterSourceError(int32_t code);

// One entry of the sorting pass: a data line's J2000 declination and where its bytes are.
struct TSortKey {
    double declination = 999.0;
    uint32_t offset = 0;
    uint32_t length = 0;
};
// Shell sort (increments 1, 4, 13, ...), ascending; equal keys keep their order.
void ShellSortKeys(TSortKey* entries, size_t count);

class TCustomConverter : public TDecOrdered {
public:
    // The source is read, never owned; it may be positioned anywhere.
    explicit TCustomConverter(LStream& source);
    ~TCustomConverter() override;

    bool Convert(const FSSpec* destination) override;
    void ReportError(int32_t code) override;
    std::string GetDefaultName() const override;
    std::unique_ptr<ChunkedHeader> MakeHeader() override;
    void FillHeader() override;
    int16_t WriteCellObjects(TConverterCell cell, const double (&bounds)[4]) override;
    void SortRow(TRowBuffer& buffer) override;
    bool ParseRecord(double limit, const std::string& line, unsigned char* record) override;

    // Whether the sorting pass left a sorted text to convert.
    bool HasInput() const { return Input() != nullptr; }
    const TCustomDescription* Description() const { return mDescription.get(); }
    // The sorted text's file while the converter lives (empty when none).
    const std::string& TemporaryPath() const { return mTemporaryPath; }

private:
    std::unique_ptr<LStream> PrepareInput(LStream& source);
    void SortLines(LStream& source, LStream& sorted);
    void SetUpEpoch();
    void TransformToJ2000(TCartesian& direction) const;
    void RemoveTemporaryFile();

    std::unique_ptr<TCustomDescription> mDescription;
    double mPreviousDeclination = -2000.0;
    bool mOrderCheck = false;
    bool mPrecess = false;
    TMatrix3x3 mToJ2000;
    std::string mTemporaryPath;
};
