#pragma once
// TPluginWindow: the window a plug-in asked for. The plug-in draws its content (selector 3)
// and gets its clicks (selector 9); closing it only hides it, for it lives as long as its
// plug-in, which shows it again through its Window-menu item.
#include "framework/windows/window.h"

class TPlugin;

class TPluginWindow : public LWindow {
public:
    TPluginWindow(int16_t templateID, uint32_t attributes, TPlugin* plugin, LCommander* superCommander);
    ~TPluginWindow() override;

    void OnClick(SMouseDownEvent& event) override;
    void DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) override;
    void DrawContent() override;
    void RequestClose() override;
    TPlugin* GetPlugin() const { return mPlugin; }

private:
    TPlugin* mPlugin;   // owns this window
    RgnHandle mUpdate = nullptr;   // the region being drawn, in window coordinates
};
