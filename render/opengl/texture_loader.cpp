/*
 * Supplies one shared loader whose textures are allocated with new on loading and handed back to
 * Destroy for deletion.
 */
#include "render/opengl/texture_loader.h"

#include "render/opengl/texture.h"
#include "render/textures/texture_cache.h"

namespace {

class TProgramTextureLoader : public TTextureLoader {
public:
    TTexture* Load(const FSSpec& spec, int32_t, uint8_t textureFlag) override {
        auto* texture = new TTexture;
        // A failed load deletes the half-made texture, so the caller gets either a loaded texture
        // or null.
        if (texture->LoadImageFile(spec, TTexture::kFull, textureFlag, true)) return texture;
        delete texture;
        return nullptr;
    }
    void Reload(TTexture* texture, int32_t) override {
        if (!texture->HasImage()) texture->Reload(true, 0);
    }
    void Destroy(TTexture* texture) override { delete texture; }
};

}  // namespace

TTextureLoader& ProgramTextureLoader() {
    static TProgramTextureLoader loader;
    return loader;
}
