// The galaxy textures of a parameter set: chosen by level and size class once, loaded from
// the catalogue's folder, with a smaller level, class 0 and the shared fallbacks standing in
// for missing files.
#include <array>
#include <memory>

#include "layers/galaxies/galactic_parameters.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "toolbox/file_spec.h"

namespace {

// The fallbacks, one per level, shared by every set and kept for the whole run.
std::array<std::unique_ptr<TTexture>, TGalacticParameterSet::kLevels>& Fallbacks() {
    // Built at the first call, so it does not depend on the order in which static objects of other
    // sources are set up.
    static std::array<std::unique_ptr<TTexture>, TGalacticParameterSet::kLevels> textures;
    return textures;
}

constexpr uint8_t kLoadCode = 2;

}  // namespace

// The sets keep plain pointers to these textures in mChosen, so this may run only when no set will
// use its chosen textures again. A later FallbackTexture call loads the entry afresh.
void ReleaseGalaxyFallbackTextures() {
    for (auto& texture : Fallbacks()) texture.reset();
}

TTexture* TGalacticParameterSet::GetGalaxyTexture(double apparentSize, double diameter, bool, TScreenEnvironment* environment) {
    return TextureFor(TextureLevel(apparentSize), SizeClass(diameter), environment);
}

// Gives the texture for a slot and remembers the outcome, including failure, so missing files are
// searched for once per set and slot. The range test comes first because the level and class index
// the arrays directly.
TTexture* TGalacticParameterSet::TextureFor(int32_t level, int32_t sizeClass, TScreenEnvironment* environment) {
    if (level < 0 || level >= kLevels || sizeClass < 0 || sizeClass >= kClasses) return nullptr;
    TTexture*& chosen = mChosen[size_t(level)][size_t(sizeClass)];
    bool& tried = mTried[size_t(level)][size_t(sizeClass)];
    if (chosen == nullptr && tried) return nullptr;
    tried = true;
    if (chosen != nullptr) {
        // The slot may have been filled long ago, so the texture is asked to reload before it is
        // handed out again.
        chosen->Reload(true, 0);
        return chosen;
    }
    TTexture* t = nullptr;
    // For level 2 and class 3 the order is 2/3, 1/3, 0/3, then 2/0, 1/0, 0/0, then the shared
    // fallback of level 2. The right class at a smaller level therefore wins over class 0 at the
    // full level.
    for (int32_t l = level; l >= 0 && t == nullptr; --l) t = LoadTexture(l, sizeClass, kTextureSuffixItem, environment);
    for (int32_t l = level; l >= 0 && t == nullptr && sizeClass != 0; --l)
        t = LoadTexture(l, 0, kTextureSuffixItem, environment);
    if (t == nullptr) t = FallbackTexture(level, environment);
    chosen = t;
    return t;
}

TTexture* TGalacticParameterSet::LoadTexture(int32_t level, int32_t sizeClass, int16_t suffixItem,
                                             TScreenEnvironment*) {
    TTexture*& loaded = mLoaded[size_t(level)][size_t(sizeClass)];
    if (loaded != nullptr) return loaded;
    FSSpec spec;
    if (!MakeTextureFileSpec(level, sizeClass, suffixItem, spec)) return nullptr;
    auto texture = std::make_shared<TTexture>();
    if (!texture->LoadImageFile(spec, kLoadCode, 0, false)) return nullptr;
    loaded = texture.get();
    // This is the slot of the file found, which may be a smaller level than the one asked for; a
    // later request for that slot then finds it without a search.
    mChosen[size_t(level)][size_t(sizeClass)] = loaded;
    // The set owns the texture from here on. Moving the shared pointer does not move the texture,
    // so the plain pointers stored above stay valid.
    mOwned.push_back(std::move(texture));
    return loaded;
}

TTexture* TGalacticParameterSet::FallbackTexture(int32_t level, TScreenEnvironment*) {
    std::unique_ptr<TTexture>& entry = Fallbacks()[size_t(level)];
    if (entry == nullptr) {
        FSSpec spec;
        if (!MakeTextureFileSpec(level, 0, kFallbackSuffixItem, spec)) return nullptr;
        entry = std::make_unique<TTexture>();
        if (!entry->LoadImageFile(spec, kLoadCode, 0, false)) {
            // An entry left behind without an image would look loaded to the next set that asks.
            entry.reset();
            return nullptr;
        }
    } else {
        entry->Reload(true, 0);
    }
    return entry.get();
}

void TGalacticParameterSet::ReleaseLargeTextures() {
    // The release hook keeps the images: nothing is given back here.
}

uint32_t TGalacticParameterSet::GetTintPixel(double diameter, TScreenEnvironment* environment, double saturation) {
    if (environment == nullptr) return 0;
    // The tints of all classes are made together for one saturation; asking with another value
    // recomputes them all.
    if (!mTintsReady || saturation != mTintSaturation) {
        mTintSaturation = saturation;
        PrepareTints(environment);
    }
    return mTints[size_t(SizeClass(diameter))].PixelFor(environment->GetPixelFormat());
}

void TGalacticParameterSet::PrepareTints(TScreenEnvironment* environment) {
    mTintsReady = true;
    for (int32_t c = 0; c < kClasses; ++c) ComputeTint(c, environment);
}

void TGalacticParameterSet::ComputeTint(int32_t sizeClass, TScreenEnvironment* environment) {
    // The sums are taken from the bitmap, which only a texture loaded without OpenGL has.
    const TOpenGLTurnOffForThisCall gdiOnly;
    TTexture* texture = TextureFor(0, sizeClass, environment);
    if (texture == nullptr) texture = TextureFor(0, 0, environment);
    // With no texture the count and the sums stay zero and are passed on like that, so
    // MakeGalaxyTint has to cope with a count of 0.
    double red = 0.0, green = 0.0, blue = 0.0;
    int32_t count = 0;
    if (texture != nullptr) count = texture->GetColourSums(red, green, blue, environment);
    mTints[size_t(sizeClass)] = MakeGalaxyTint(count, red, green, blue, mTintSaturation);
}
