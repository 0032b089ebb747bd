#pragma once
// Layers and their handlers. A handler exists once per kind of sky object for the whole
// run: it owns the kind's current and scratch option sets and makes one layer for every
// situation. A layer draws its kind for one situation, answers searches and hit tests,
// and passes its kind's menu commands to its own option set.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/core/lstring.h"
#include "scene/options/options.h"

class LStream;
class TScene;
class TSelection;
class TSituation;
class TLayerHandler;
class TValueList;

// One entry of the find panel's category menu; the section it goes to follows from the
// category unless the handler names one.
constexpr int32_t kFindGroupByCategory = -1;
struct TFindMenuEntry {
    LStr255 name;
    int32_t category = 0;
    int32_t group = kFindGroupByCategory;
};

class TSearchQuery;
class TSelectionList;

struct QDRect;
// The update rectangle a frame hands its layers as their argument.
inline intptr_t FrameArgument(const QDRect& updateRect) { return reinterpret_cast<intptr_t>(&updateRect); }
inline const QDRect* FrameUpdateRect(intptr_t argument) { return reinterpret_cast<const QDRect*>(argument); }

class TLayer {
public:
    TLayer(TSituation* situation, TLayerHandler* handler);
    virtual ~TLayer();
    TLayer(const TLayer&) = delete;
    TLayer& operator=(const TLayer&) = delete;

    virtual void CollectOptions(TOptionsList& list);
    virtual bool AdjustCursor(TScene* scene, int32_t v, int32_t h) { return false; }
    // The frame's calls. The argument carries the frame's update rectangle (read it with
    // FrameUpdateRect); the flag is set in interactive frames, where a layer may draw less.
    virtual void PrepareForDraw(TScene* scene, intptr_t argument, bool interactive) {}
    virtual void Draw(TScene* scene, intptr_t argument, bool interactive) = 0;
    // The solar-system layer draws the body the observer stands near before the sky's
    // other layers, so that the ground globe lies under them.
    virtual void DrawNearSurfaceBodyFirst(TScene* scene, intptr_t argument, bool interactive) {}
    virtual void DebugReportStatistics() {}
    virtual double GetBrightnessFactor(TScene* scene, int16_t magnitude) { return 0.0; }
    virtual bool IsShown() const;
    virtual TSelection* FindObjectAt(TScene* scene, int32_t v, int32_t h, bool tolerant, double limit) {
        return nullptr;
    }
    // Every object within radius (radians) of the screen point goes into the list.
    virtual void ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) {}
    // New selections of the objects whose names (identifiers) match the query, within its
    // category, until the list holds the query's hit limit.
    virtual void SearchByName(const TSearchQuery& query, TSelectionList& results) {}
    virtual void SearchByIdentifier(const TSearchQuery& query, TSelectionList& results) {}
    virtual bool IsSearchable() const { return false; }
    // The faintest magnitude the layer draws now, in hundredths; 32767 when it has none.
    virtual int16_t GetMagnitudeLimit() const { return 32767; }
    virtual void CopyOptionsToHandler();
    virtual void CopyOptionsFromHandler();
    // The label font of the layer's option set when it is a label option set.
    virtual const TLabelOptions::TextStyle* GetLabelStyle() const;
    // Applies the label font to the drawing port at the scale (nothing without one).
    void ApplyLabelFont(double scale) const;
    virtual void DebugReportTitle() {}
    virtual void ChunkerHook() {}
    virtual void GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark, LString& name);
    virtual bool HandleCommand(int32_t command);
    virtual void SetScene(TScene* scene) { mScene = scene; }

    TScene* GetScene() const { return mScene; }
    int32_t GetOrder() const { return mOrder; }
    int32_t GetSearchOrder() const { return mSearchOrder; }
    int32_t GetKindId() const { return mKindId; }
    TOptions* GetOptions() const { return mOptions.get(); }
    TSituation* GetSituation() const { return mSituation; }
    TLayerHandler* GetHandler() const { return mHandler; }

protected:
    void SetSearchOrder(int32_t order) { mSearchOrder = order; }
    void SetOptions(std::unique_ptr<TOptions> options) { mOptions = std::move(options); }

private:
    int32_t mOrder;
    int32_t mSearchOrder = 4000;
    std::unique_ptr<TOptions> mOptions;
    int32_t mKindId;
    TSituation* mSituation;
    TScene* mScene = nullptr;
    TLayerHandler* mHandler;
};

class TLayerHandler {
public:
    TLayerHandler(int32_t kindId, int32_t order);
    virtual ~TLayerHandler();
    TLayerHandler(const TLayerHandler&) = delete;
    TLayerHandler& operator=(const TLayerHandler&) = delete;

    virtual void ReadPreferences(const TValueList& preferences) {}
    virtual void WritePreferences(TValueList& preferences) const {}
    virtual void SetDefaultPreferences() {}
    // A new layer of the kind for the situation, or null.
    virtual std::unique_ptr<TLayer> CreateLayer(TSituation* situation) = 0;
    // A kind that recognises the text file takes the stream and answers true.
    virtual bool HandleDataFile(std::unique_ptr<LStream>& stream) { return false; }
    // Both copy the handler's further pairs too, in its override.
    virtual void CommitScratchOptions();
    virtual void ResetScratchOptions();
    // Option-set pairs (current, scratch) the handler owns besides its own, in the order
    // the options manager lists them.
    virtual void GetFurtherOptionPairs(std::vector<std::pair<TOptions*, TOptions*>>& pairs) const {}
    void GetOptions(TOptions*& current, TOptions*& scratch) const {
        current = mCurrentOptions.get();
        scratch = mScratchOptions.get();
    }

    // A searchable kind appends its entries to the find panel's category menu.
    virtual void AddMenuEntries(std::vector<TFindMenuEntry>& entries) {}
    // A kind appends a new selection for each of its objects.
    virtual void CollectSelections(std::vector<std::unique_ptr<TSelection>>& selections) {}
    // The objects named by the lines of the kind's object-list file, in file order, found
    // in the situation's layer of the kind (a scene passes its own situation); lines naming
    // nothing are skipped; no file or no layer of the kind leaves the array alone.
    void LoadObjectListFile(TSituation* situation, std::vector<std::unique_ptr<TSelection>>& result) const;

    void GetName(LString& text) const { text.Assign(mName); }
    // String 4 of list 10124 with its first "*" replaced by the name.
    void GetMenuTitle(LString& text) const;

    int32_t GetKindId() const { return mKindId; }
    int32_t GetOrder() const { return mOrder; }
    int32_t GetToggleCommand() const { return mToggleCommand; }
    int32_t GetDialogCommand() const { return mDialogCommand; }
    int32_t GetLabelsCommand() const { return mLabelsCommand; }
    int32_t GetFindCategory() const { return mFindCategory; }

protected:
    void SetName(const LString& name) { mName.Assign(name); }
    void SetOptionSets(std::unique_ptr<TOptions> current, std::unique_ptr<TOptions> scratch);
    // A kind made from a data file takes the next three command numbers.
    void TakeCommandNumbers();
    void SetOrder(int32_t order) { mOrder = order; }
    void SetKindId(int32_t kindId) { mKindId = kindId; }

private:
    int32_t mToggleCommand = 0;
    int32_t mDialogCommand = 0;
    int32_t mLabelsCommand = 0;
    int32_t mFindCategory = 0;
    int32_t mKindId;
    int32_t mOrder;
    LStr255 mName;
    std::unique_ptr<TOptions> mCurrentOptions;
    std::unique_ptr<TOptions> mScratchOptions;
};

// The process-wide counter of the command numbers of handlers made from data files. It
// starts at 5220 and only grows; custom catalogues are refused from 5400 on.
constexpr int32_t kFirstHandlerCommand = 5220;
constexpr int32_t kHandlerCommandCeiling = 5400;
int32_t GetHandlerCommandCounter();
void SetHandlerCommandCounter(int32_t next);   // for tests and the start only

