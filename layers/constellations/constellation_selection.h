#pragma once
// A constellation or a free asterism as a selection ('CSel'): the entry's index (100 for an
// asterism) and the names of its figure set and figure, from which the figure is found again
// whenever the names are set or read. Documents keep the names; older ones only the index.
#include <cstdint>
#include <memory>

#include "scene/selection/selection.h"

class TAsterism;
class TConstellationDI;

constexpr uint32_t kConstellationSelectionClassId = 'CSel';

class TConstellationSelection : public TSelection {
public:
    static constexpr int16_t kKind = 2002;

    TConstellationSelection(uint8_t index, const LString& setName, const LString& figureName);
    TConstellationSelection(const TConstellationSelection& other);
    explicit TConstellationSelection(LStream& stream);
    TConstellationSelection(const TValueList& list, int32_t n);
    static void Register();

    uint32_t GetClassId() const override { return kConstellationSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TConstellationSelection>(*this); }
    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void GetDirection(TSituation*, TCartesian& out, double) const override;
    void GetDisplayName(LString& name, TSituation* situation, bool) const override { GetName(name, situation); }
    void GetName(LString& out, TSituation* situation) const override;
    void GetListName(LString& out, TSituation* situation) const override;
    void GetAlternateName(LString& out) const;
    int32_t GetCategoryIndex() const override { return mIndex == 100 ? 35 : 13; }
    void GetTypeName(LString& out) const override;
    double GetZoomScale(TScene* scene) const override;
    // The constellation drawn highlighted and named by the situation's constellation layer.
    void DrawNameLabel(TScene* scene, const TRGBColor& colour) const override;
    uint32_t GetLookupKey(TSituation*) const override;
    bool IsSameObject(const TSelection& other) const override;
    bool HasDescription(TSituation*) override { return false; }

    // The pane scale that fits a figure of the radius (radians) into a view w pixels wide:
    // w over its diameter with a margin, kept within 10 to 100 degrees; the current scale
    // for a view wider than 300 pixels or without a figure.
    static double ZoomScaleFor(int32_t width, const TAsterism* figure, double currentScale);
    // 'CS' and the index; for an asterism a sum of its name's bytes shifted by their place.
    static uint32_t LookupKeyOf(uint8_t index, const LString& figureName);

    uint8_t GetIndex() const { return mIndex; }
    const TAsterism* GetFigure() const { return mFigure; }
    const LStr255& GetSetName() const { return mSetName; }
    const LStr255& GetFigureName() const { return mFigureName; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    void InitCommon();
    // The name set on the selection itself; false when it has none.
    bool OwnName(LString& out) const;
    // Both names from the index when the data holds none.
    void NamesFromIndex();

    uint8_t mIndex = 0;
    LStr255 mSetName;
    LStr255 mFigureName;
    TConstellationDI* mDI = nullptr;
    const TAsterism* mFigure = nullptr;
};
