#pragma once
// Textures kept by a 32-bit key, so that a picture asked for on every frame is loaded from
// its file once. The cache does not know where files are: a locator, set just before each
// request, turns the key into a file. The key is a quick hash of a name: the name itself
// decides, so two names of the same hash get a texture each. A key whose file could not be
// located or loaded stays failed for the cache's life.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolbox/file_spec.h"

class TTexture;

// Turns a request into a file: 0 with spec filled, else the reason there is none. name is
// the text the key was made from (entries of one key and another name are kept apart).
class TSpecBuider {
public:
    virtual ~TSpecBuider() = default;
    virtual int16_t GetFileSpec(uint32_t key, FSSpec& spec, uint8_t flag, int32_t argument) = 0;
};

// Makes, refreshes and destroys textures (the program's loader works with OpenGL textures
// and bitmaps; tests put in their own).
class TTextureLoader {
public:
    virtual ~TTextureLoader() = default;
    // A loaded texture, or null when the file cannot be loaded.
    virtual TTexture* Load(const FSSpec& spec, int32_t source, uint8_t textureFlag) = 0;
    // Loads the image again when the budget released it.
    virtual void Reload(TTexture* texture, int32_t source) = 0;
    virtual void Destroy(TTexture* texture) = 0;
};


class TTextureCache {
public:
    // Loads through the loader given, else the program's loader of the moment.
    explicit TTextureCache(TTextureLoader* loader = nullptr);
    virtual ~TTextureCache();
    TTextureCache(const TTextureCache&) = delete;
    TTextureCache& operator=(const TTextureCache&) = delete;

    void SetLocator(TSpecBuider* locator) { mLocator = locator; }
    // The texture of (key, name), or null; a failed entry is never tried again.
    TTexture* GetTexture(uint32_t key, const std::string& name, int32_t source, uint8_t locatorFlag,
                         uint8_t textureFlag, int32_t locatorArgument);
    // Keeps every texture (their images stay loaded).
    void PurgeAll() {}
    int32_t CountEntries() const { return int32_t(mItems.size()); }

private:
    struct TCachedTextureItem {
        uint32_t key;
        std::string name;
        TTexture* texture;   // owned; null when the load failed
    };
    TTextureLoader* Loader() const;

    std::vector<TCachedTextureItem> mItems;
    TSpecBuider* mLocator = nullptr;
    TTextureLoader* mLoader;
};

// The program-wide cache the horizon pictures share (made on first use).
TTextureCache& ProgramTextureCache();
