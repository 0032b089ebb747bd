#pragma once
// One object of a custom catalogue as a selection: its own copy of the 36-byte record (in file
// byte order), answered from that copy and the catalogue's data interface. Saved as 'USe3' in
// both document forms; a stored object whose catalogue is no longer installed is not rebuilt.
#include <cstdint>
#include <memory>

#include "layers/custom/custom_record.h"
#include "scene/selection/selection.h"

class TCustomDI;
class TCustomLH;

constexpr uint32_t kCustomSelectionClassId = 'USe3';
constexpr int16_t kCustomSelectionKind = 2006;

class TCustomSelection : public TSelection {
public:
    // Throws 'asrt' when no catalogue handler has the layer kind.
    TCustomSelection(const TCustomDI* di, const unsigned char* record, int32_t layerKind, int32_t rank);
    TCustomSelection(const TCustomSelection& other);
    explicit TCustomSelection(LStream& stream);
    TCustomSelection(const TValueList& list, int32_t n);
    static void Register();

    uint32_t GetClassId() const override { return kCustomSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TCustomSelection>(*this); }

    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    // Where the observer sees it, as the drawn sky shows it.
    void GetDirection(TSituation* situation, TCartesian& out, double) const override;
    // -9999 when the record has no magnitude.
    double GetVisualMagnitude(TSituation*) const override;
    void GetDesignation(LString& out, TSituation*) const override;
    void GetName(LString& out, TSituation* situation) const override;
    void GetDisplayName(LString& name, TSituation* situation, bool) const override { GetName(name, situation); }
    void GetTypeName(LString& out) const override;
    // The object's own description, else its name followed by its type's description.
    bool HasDescription(TSituation* situation) override;
    uint32_t GetLookupKey(TSituation*) const override { return mRecord.GetTextureKey(); }
    // The first shape value as stored: -999 without extent.
    double GetAngularExtent() const { return mRecord.FirstShape(); }
    bool IsSameObject(const TSelection& other) const override;

    // The name column's text of the object's entry; false when it has none.
    bool GetTextName(LString& out) const;
    void GetObjectRecord(CustomObjectRecord& out) const { out = mRecord; }
    // The scale (pixels per radian) at which the object fills a frame this many pixels wide.
    double ZoomScaleFor(double paneScale, int32_t frameWidth) const;
    const TCustomDI* GetDataInterface() const { return mDI; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    void BindHandler();
    void LoadTextName();
    void ReadValues(const TValueList& list, int32_t n);

    CustomObjectRecord mRecord;
    const TCustomDI* mDI = nullptr;
    TCustomLH* mHandler = nullptr;
    bool mHasTextName = false;
    LStr255 mTextName;
};
