#pragma once
// The layer a plug-in asks for: drawn in every sky view at the plug-in's order, it lets the
// plug-in draw over the sky (selector 10) and then asks it for labelled markers, one at a
// time (selector 21), which the layer draws.
#include "plugins/sdk/caelix_plugin.h"
#include "scene/layers/layer.h"
#include <cstdint>

class TPlugin;
class TScene;

class TPluginLH : public TLayerHandler {
public:
    TPluginLH(int32_t kindId, TPlugin* plugin, int32_t order);
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
    TPlugin* GetPlugin() const { return mPlugin; }

private:
    TPlugin* mPlugin;   // lives as long as the manager, which outlives every situation
};

class TPluginLayer : public TLayer {
public:
    TPluginLayer(TSituation* situation, TPluginLH* handler);
    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    bool IsShown() const override { return true; }
    // Asks for markers until the plug-in says the last one, at most kMaxAnnotations a frame.
    virtual int32_t RequestAnnotations(TScene* scene);

    static constexpr int32_t kMaxAnnotations = 1000;

private:
    TPlugin* mPlugin;
};

// A kind id no registered handler has, from the sequence seeded by the clock's seconds.
int32_t ChoosePluginLayerKind(uint32_t seed);
// Presets the annotation record for a scene: the view centre, one degree, the default red.
void PresetAnnotation(TScene* scene, PluginAnnotationRecord& record);
