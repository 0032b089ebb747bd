#pragma once
// One image of an image list as a selectable sky object: a click on a picture, a find
// result or a saved selection. It keeps the image's number and its list, so that it shows
// the image as it is now.
#include <cstdint>
#include <memory>

#include "scene/selection/selection.h"

class TImageLH;
class TImageObject;

constexpr uint32_t kImageSelectionClassId = 'MSel';
constexpr int16_t kImageSelectionKind = 2004;
constexpr int16_t kImageNumberKey = 14;
constexpr int32_t kImageEditCommand = 1014;

class TImageSelection : public TSelection {
public:
    TImageSelection(int32_t number, int32_t layerKind);
    TImageSelection(const TImageSelection& other);
    // Reading throws when the image cannot be found again (see Register).
    explicit TImageSelection(LStream& stream);
    TImageSelection(const TValueList& list, int32_t n);

    uint32_t GetClassId() const override { return kImageSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TImageSelection>(*this); }
    void WriteToStream(LStream& stream) const override;
    void WriteToValueList(TValueList& list, int32_t n) const override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void GetDirection(TSituation* situation, TCartesian& out, double precision) const override;
    double GetVisualMagnitude(TSituation*) const override;
    double GetAngularDiameter(TSituation*) const override;
    void GetDisplayName(LString& name, TSituation* situation, bool full) const override;
    void GetName(LString& out, TSituation* situation) const override;
    void GetTypeName(LString& out) const override;
    uint32_t GetLookupKey(TSituation*) const override;
    bool IsSameObject(const TSelection& other) const override;
    void GetCatalogueDesignations(std::vector<LStr255>& out) const override;
    double GetZoomScale(TScene* scene) const override;
    // 1014 opens the image editor on the image.
    bool DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation) override;

    int32_t GetImageNumber() const { return mNumber; }
    TImageLH* GetImageHandler() const { return mHandler; }
    TImageObject* GetImage() const;

    // The class's creators; a saved selection whose image is gone is dropped with a
    // message and the rest of the document reads on.
    static void Register();

private:
    void FindHandler();
    // Looks the image up again by the stored name when the number now names another one.
    void Refind();

    int32_t mNumber = 1;
    TImageLH* mHandler = nullptr;
};
