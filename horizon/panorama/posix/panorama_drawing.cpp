#include "horizon/panorama/panorama.h"

// Without OpenGL or a screen there is nothing to draw on and no texture is made.
void TPanorama::DeleteChunks() {
    mTextureChunks.clear();
    mSoftwareChunks.clear();
    mWholePicture = nullptr;
}

bool TPanorama::Load(TScreenEnvironment*, const std::string& folder) {
    LocatePicture(folder);
    return false;
}

bool TPanorama::Preload(const std::string&) { return false; }

bool TPanorama::Draw(TScene&, const FRect&, double, const std::string&, const TCartesian*, const TRGBColor*, bool, bool) {
    return false;
}

bool DrawPanoramaOnScene(TPanorama&, TScene&, double, const std::string&) { return false; }
