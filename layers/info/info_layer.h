#pragma once
// The information overlay (kind and order 60000, drawn after every other built-in layer):
// a block of lines in one corner of the view (the observer's place and times, the Julian
// day, the view direction, the field of view, the magnitude limit, one line per selected
// object), centred distance lines at the top, two direction arrows, the user's notes in the
// other half of the view and the compass inset. While printing the block goes below the
// picture. The location and the clock write their own lines through DrawTextLine.
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/time/info_lines.h"
#include "layers/info/info_options.h"
#include "scene/layers/layer.h"

class TInfoLH;
struct FRect;

constexpr int16_t kInfoTextsListID = 10035;

class TInfoLayer : public TLayer, public TInfoLineDrawer {
public:
    TInfoLayer(TSituation* situation, TLayerHandler* handler);
    ~TInfoLayer() override;

    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    // The switch of the whole overlay.
    bool IsShown() const override { return mOptions->IsEnabled(); }
    // Whether the lines are drawn in a frame of the scene last set: while printing, the
    // switch; otherwise the switch and, with only-while-moving, an interactive frame.
    bool IsShownIn(bool interactive) const;
    // The height of the corner block Draw would write for the scene, drawn clipped away.
    int16_t BeginTextBlock(TScene* scene);

    // ---- TInfoLineDrawer ----
    void GetDateLineTemplate(LString& out) const override;
    void GetJulianDayTemplate(LString& out) const override;
    void GetLineTemplate(TInfoTemplate which, LString& out) const override;
    bool ShowsLocation() const override { return mOptions->Get(TInfoOptions::kShowLocation); }
    bool ShowsLocalTime() const override { return mOptions->Get(TInfoOptions::kShowLocalTime); }
    bool ShowsSiderealTime() const override { return mOptions->Get(TInfoOptions::kShowSiderealTime); }
    void DrawTextLine(const LString& text) override;

    void AdvanceLine();
    bool DrawNotes(TScene* scene);
    void DrawDirectionArrows(TScene* scene);

    TInfoOptions& Options() const { return *mOptions; }
    TInfoLH* GetInfoHandler() const { return mHandler; }
    // The line cursor of the last draw.
    int16_t GetLineY() const { return mLineY; }
    int16_t GetStartY() const { return mStartY; }
    int16_t GetLineX() const { return mLineX; }
    int16_t GetLineHeight() const { return mLineHeight; }

private:
    void DrawBlock(TScene* scene, bool interactive);
    void DrawCentredLines(TScene* scene, int16_t& centredY, int16_t centre);
    void DrawDirectionLine(TScene* scene, int16_t& centredY, int16_t centre);
    void DrawLayerLines(TScene* scene);

    int16_t mLineY = 0;
    int16_t mStartY = 0;
    int16_t mLineX = 0;
    int16_t mLineHeight = 0;
    LStr255 mFirstArrowLabel;
    LStr255 mSecondArrowLabel;
    bool mMeasuring = false;
    bool mInteractive = false;
    TInfoOptions* mOptions;   // owned by the TLayer part
    TInfoLH* mHandler;
};

class TInfoLH : public TLayerHandler {
public:
    TInfoLH();
    ~TInfoLH() override;

    // The templates' defaults (string list 10035).
    void LoadStrings();
    void SetDefaultPreferences() override { LoadStrings(); }
    // A present, non-empty value replaces a template.
    void ReadPreferences(const TValueList& preferences) override;
    void WritePreferences(TValueList& preferences) const override;
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;

    const LStr255& GetTemplate(TInfoTemplate which) const { return mTemplates[size_t(which)]; }
    void SetTemplate(TInfoTemplate which, const LString& text) { mTemplates[size_t(which)].Assign(text); }

private:
    std::array<LStr255, size_t(TInfoTemplate::kCount)> mTemplates;
};

// The compass inset in the rectangle (top, left, bottom, right).
void DrawCompass(TScene* scene, const FRect& inset);
