#pragma once
// The layer of one image list in a situation: draws every image as its picture, its
// outline or its symbol with a label, and answers clicks and the find panel.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "scene/layers/layer.h"

class TImageLH;
class TImageObject;
class TImageOptions;

// Observers farther than 20 light-years from the Sun see no images (astronomical units).
constexpr double kImageLayerFarthestAU = 1264794.69793906;
constexpr int32_t kImageLayerDimmestSky = 700;

// Shown: enabled, a limiting level above 700, near the Sun.
bool IsImageLayerShown(bool enabled, int32_t limitingLevel, double observerDistanceAU);
// The pictures' opacity at a field whose larger extent is given: fading past 30 degrees,
// never below 0.3 of the setting.
int32_t FadedImageAlpha(int32_t alpha, double largerField);
// The hit score of a click at a sine from the image's direction: a click on the picture
// counts as 2 pixels near its direction, 7 pixels farther out.
double ImagePickScore(double sine, double angularRadius, double radiansPerPixel);

class TImageLayer : public TLayer {
public:
    TImageLayer(TSituation* situation, TImageLH* handler);
    ~TImageLayer() override;

    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    bool IsShown() const override;
    TSelection* FindObjectAt(TScene* scene, int32_t v, int32_t h, bool tolerant, double limit) override;
    void ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) override;
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override;
    bool IsSearchable() const override { return true; }
    void DebugReportTitle() override;
    void DebugReportStatistics() override;

    TImageOptions& ImageOptions() const;
    TImageLH* GetImageHandler() const { return mHandler; }
    int32_t GetLastDrawTime() const { return mLastDrawTime; }
    // The line handed to plug-ins for an image.
    static void FormatPluginDescription(const TImageObject& image, int32_t kind, LString& out);
    // Whether a deep-sky catalogue draws the object the image stands for in the scene now
    // (NGC 205 for M110): an image without a picture of its own then leaves the object to it.
    bool IsDrawnByAnotherLayer(int32_t number, TScene* scene);

private:
    // The images whose direction lies within the sine of the point (nearest first when
    // nearestOnly); the projector's radians per pixel for the scores.
    TImageLH* mHandler;
    int32_t mLastDrawTime = 0;
    // The catalogue's object of each image's designation and name, looked up once (null
    // when no other layer holds it).
    std::map<std::string, std::unique_ptr<TSelection>> mTwins;
};
