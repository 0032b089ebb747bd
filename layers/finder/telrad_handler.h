#pragma once
// The finder layer: its handler owns the program's one list of finder indicators, read
// from the indicator file in the user's folder at start and written back at the end; each
// situation's layer draws the shown indicators in its scene. Its option set only carries
// the font of the names and can never be switched off.
#include <memory>
#include <vector>

#include "foundation/messaging/broadcaster.h"
#include "layers/finder/indicator.h"
#include "layers/layer_commands.h"
#include "layers/layer_messages.h"
#include "scene/layers/layer.h"
#include "toolbox/file_spec.h"

constexpr int32_t kFinderLayerOrder = 40000;

class TTelradOptions : public TLabelOptions {
public:
    TTelradOptions();
    uint32_t GetClassId() const override { return 'TeOp'; }
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void ReadFromValueList(const TValueList& list) override;
    void GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark, uint16_t& mark,
                          LString& name) override;
    bool HandleCommand(TSituation* situation, int32_t command) override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
};

class TTelradLH;

class TTelradLayer : public TLayer {
public:
    TTelradLayer(TSituation* situation, TTelradLH* handler);
    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    // The finder layer cannot be switched off.
    bool IsShown() const override { return true; }
    // Offered to each indicator; none takes it.
    bool HandleClick(TScene* scene, intptr_t click);
    // The colour an indicator is drawn in: its own, inverted while the scene is busy.
    static TFloatColour DrawingColour(const TRGBColor& colour, bool busy);

private:
    TTelradLH* mHandler;
};

class TTelradLH : public TLayerHandler, public LBroadcaster {
public:
    // Reads the indicator file of the user's folder (the factory copy when it has none).
    TTelradLH();
    // Writes the list back, then deletes it.
    ~TTelradLH() override;
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;

    void LoadIndicators();
    // 0, or the failure of the write (the file then keeps its former content).
    OSErr SaveIndicators();
    void DeleteAllIndicators();

    // The list, in panel and drawing order; the handler owns its indicators.
    const std::vector<std::unique_ptr<TIndicator>>& GetIndicators() const { return mIndicators; }
    TIndicator* GetIndicator(size_t i) const { return i < mIndicators.size() ? mIndicators[i].get() : nullptr; }
    size_t CountIndicators() const { return mIndicators.size(); }
    // Appends and announces it (msg_IndicatorListed).
    void AppendIndicator(std::unique_ptr<TIndicator> indicator);
    // Takes the indicator out of the list and hands it back; null when it is not listed.
    std::unique_ptr<TIndicator> RemoveIndicator(const TIndicator* indicator);
    bool IsListed(const TIndicator* indicator) const;
    // Tells the lists and views that the indicator changed (msg_IndicatorChanged).
    void AnnounceChange(TIndicator* indicator);

    const TRGBColor& GetDefaultColour() const { return mDefaultColour; }
    void SetDefaultColour(const TRGBColor& colour) { mDefaultColour = colour; }
    // Where the list is kept (valid after LoadIndicators).
    const FSSpec& GetIndicatorFile() const { return mFile; }

private:
    bool ReadIndicatorFile(const FSSpec& spec);

    FSSpec mFile{};
    bool mHaveFile = false;
    TRGBColor mDefaultColour;
    std::vector<std::unique_ptr<TIndicator>> mIndicators;
};

// The program's finder handler (null before the first is made).
TTelradLH* GetTelradHandler();
// The colour of new indicators: the handler's, else the measuring tools' preference.
TRGBColor GetFinderDefaultColour();
void SetFinderDefaultColour(const TRGBColor& colour);
