#pragma once
// The handler of one custom catalogue file: its own layer kind, drawing order, commands, find
// category and option sets over the file's data interface. It also knows where the
// catalogue's object images lie (a folder under the data folder, looked up once a run and
// never created).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "layers/custom/custom_di.h"
#include "scene/layers/layer.h"
#include "toolbox/file_spec.h"

class TCustomOptions;
class TTexture;

// Type pictures are deleted where textures are known (the native build has none).
struct TTypePictureDeleter {
    void operator()(TTexture* texture) const;
};
class TLHList;

class TCustomLH : public TLayerHandler {
public:
    TCustomLH(std::unique_ptr<LStream> file, const CustomHeader& header, std::string path);
    ~TCustomLH() override;

    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
    void AddMenuEntries(std::vector<TFindMenuEntry>& entries) override;

    TCustomDI* GetDataInterface() const { return mDI.get(); }
    TCustomOptions* GetCurrentOptions() const;
    // The find panel's category of the catalogue, taken when its menu entry is made.
    int32_t GetCatalogueFindCategory() const { return mFindCategory; }

    // Whether the catalogue has an image folder; resolved on the first call of the run.
    bool ResolveImageFolder();
    // The image file of the record: 0 when it exists, -43 otherwise (also without folder).
    int16_t LocateImageFile(const CustomObjectRecord& record, FSSpec& out);
    // The image folder's name: the folder pattern with the handler's name, made safe.
    std::string ImageFolderName() const;
    // The picture file of an object type ("Type <n>.pct"), in the data folder's sub-folder
    // named after the catalogue, else in the shared type-picture folder: 0 when it exists,
    // -43 otherwise.
    int16_t LocateTypePicture(int32_t type, FSSpec& out) const;
    // That picture, loaded on first request and kept for the run; null without one.
    TTexture* GetTypePicture(int32_t type);

private:
    using TypePicture = std::unique_ptr<TTexture, TTypePictureDeleter>;
    // The type's picture read from its file; null without one (the native build has none).
    TypePicture LoadTypePicture(int32_t type) const;

    std::unique_ptr<TCustomDI> mDI;
    int32_t mFindCategory = 0;
    bool mFolderResolved = false;
    bool mFolderFound = false;
    std::string mFolderPath;
    std::array<TypePicture, kCustomGroups> mTypePictures;
    std::array<bool, kCustomGroups> mTypePictureLooked{};
};

// The catalogue whose name holds the designated word (the last one made), or null.
TCustomLH* GetDesignatedCustomCatalogue();
void SetDesignatedCustomCatalogue(TCustomLH* handler);   // for tests

// The start-up scan's loader of kind-11 files: a handler is made when fewer than 180 dynamic
// commands are taken, the edition loads every catalogue or the file says it is available,
// its drawing order lies above 1000 and no handler has its kind yet.
void LoadCustomCatalogueFile(TLHList& list, std::unique_ptr<LStream>& stream, bool editionLoadsAll);
