#include "render/textures/texture_cache.h"

#include "render/render_services.h"

TTextureCache::TTextureCache(TTextureLoader* loader) : mLoader(loader) {}

TTextureCache::~TTextureCache() {
    TTextureLoader* loader = Loader();
    for (const TCachedTextureItem& item : mItems)
        if (item.texture != nullptr && loader != nullptr) loader->Destroy(item.texture);
}

TTextureLoader* TTextureCache::Loader() const { return mLoader != nullptr ? mLoader : RenderServices().textureLoader; }

TTexture* TTextureCache::GetTexture(uint32_t key, const std::string& name, int32_t source, uint8_t locatorFlag,
                                    uint8_t textureFlag, int32_t locatorArgument) {
    TTextureLoader* loader = Loader();
    // The hash finds candidates quickly; the name tells two pictures of one hash apart.
    for (const TCachedTextureItem& item : mItems) {
        if (item.key != key || item.name != name) continue;
        if (item.texture != nullptr && loader != nullptr) loader->Reload(item.texture, source);
        return item.texture;
    }
    int16_t result = fnfErr;
    FSSpec spec;
    if (mLocator != nullptr) result = mLocator->GetFileSpec(key, spec, locatorFlag, locatorArgument);
    TTexture* texture = result == noErr && loader != nullptr ? loader->Load(spec, source, textureFlag) : nullptr;
    mItems.push_back({key, name, texture});
    return texture;
}

TTextureCache& ProgramTextureCache() {
    static TTextureCache cache;
    return cache;
}
