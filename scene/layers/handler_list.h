#pragma once
// The list of every layer handler of the run, kept in drawing order. At the start it
// registers the built-in handlers, scans the data folders (each data file becomes a
// handler or data of one), lets every handler read its preferences and refuses to go on
// without solar-system data. Subsystems join through a registry of handler makers and
// data-file kinds: one line each.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "scene/layers/layer.h"
#include "toolbox/file_spec.h"

class LStream;
class TLHList;
class TBodySituation;
class TDynamicPlanet;
class TSelection;
class TValueList;

// The solar-system data that the planet handler gathers from the data files.
class TBodyDataSource {
public:
    virtual ~TBodyDataSource() = default;
    virtual bool HasPlanetData() const = 0;
    // Builds the static bodies from the gathered streams.
    virtual void BuildStaticBodies() = 0;
    // A new family of dynamic bodies for the situation (null before the static bodies
    // exist); the caller owns the root.
    virtual std::unique_ptr<TDynamicPlanet> MakeFamily(TBodySituation* situation) const = 0;
    // A selection of one body of a family (null when the source makes none).
    virtual std::unique_ptr<TSelection> MakeBodySelection(TDynamicPlanet& body) const;
};

// Where the start reports to the user: progress texts, alerts, and the end of the
// program. The program's own reporter shows real alerts and ends the process; tests put
// in one that records.
class TStartupReporter {
public:
    virtual ~TStartupReporter() = default;
    virtual void ShowProgress(int16_t listID, int16_t item) {}
    // A progress text made by the caller (a name filled in).
    virtual void ShowProgressText(const LString& text) {}
    // kind 0 stop, 1 note; buttonItem 0 is the default button title.
    virtual void ShowAlert(int16_t kind, const LString& message, const LString& second, int16_t buttonItem);
    // Records the clean-shutdown flag and ends the program at once.
    virtual void ExitProgram(int32_t cleanFlag, int32_t exitCode);
};
// The scene services' reporter, else a default one that writes to stderr and exits.
TStartupReporter& GetStartupReporter();

// The type a folder entry has: its type record, else its name's extension.
OSType FileTypeOf(const FSSpec& spec, const std::filesystem::path& path);

// Layer descriptions (value-list texts of the data folders) become handlers through the
// reader of their list type (null: the description makes no handler).
using TLayerDescriptionReader = std::unique_ptr<TLayerHandler> (*)(const TValueList& description, const TLHList& list);
// The file of the description being read (null outside a reader's call): a handler that
// writes its file back needs to know it.
const FSSpec* CurrentDescriptionFile();

using THandlerMaker = std::unique_ptr<TLayerHandler> (*)();

// A data-file kind (the file's first byte). The loader gets the stream rewound to its
// start and either takes it (moves it out) or leaves it to be closed; it throws on a
// damaged file. A kind that also comes as a text catalogue is offered every text file
// that no handler claims (it answers null for files that are not its own).
struct TDataKindEntry {
    uint8_t kind;
    int16_t progressItem;   // of list 10041, 0 for none
    void (*load)(TLHList& list, std::unique_ptr<LStream>& stream);
    std::unique_ptr<TLayerHandler> (*makeFromText)(const FSSpec& file, int16_t progressItem) = nullptr;
};

// A kind of layer description: value-list text whose list type (the text under key item 1
// of list 10085) is, byte for byte, item typeItem of list 10123.
struct TDescriptionEntry {
    int16_t typeItem;
    int16_t progressItem;   // of list 10041
    TLayerDescriptionReader read;
};

struct THandlerRegistry {
    std::span<const THandlerMaker> builtIns = {};   // in registration order
    std::span<const TDataKindEntry> dataKinds = {};
    std::span<const TDescriptionEntry> descriptions = {};
    // After every folder was scanned, before the handlers read their preferences: what
    // the scan found nothing for (a default list of a kind) is made here.
    void (*afterScan)(TLHList& list) = nullptr;
};

class TLHList {
public:
    TLHList();
    virtual ~TLHList();
    TLHList(const TLHList&) = delete;
    TLHList& operator=(const TLHList&) = delete;

    // With replace, every handler of the same kind id goes first. The list is sorted again.
    void AddHandler(std::unique_ptr<TLayerHandler> handler, bool replace);
    TLayerHandler* FindHandler(int32_t kindId) const;
    // One layer per handler, in drawing order.
    std::vector<std::unique_ptr<TLayer>> MakeLayers(TSituation* situation);

    // The start: built-ins, each folder scanned in turn, sort, preferences, and the end of
    // the program (through the reporter) without solar-system data.
    virtual void Initialize(const TValueList& preferences, const THandlerRegistry& registry,
                            const std::vector<std::string>& folders);
    void RegisterBuiltInHandlers(const THandlerRegistry& registry);
    void LoadDataFolder(const THandlerRegistry& registry, const std::string& folder);
    void LoadDataFile(const THandlerRegistry& registry, const FSSpec& file);
    // True when a handler took the file. A description is read by the entry of its type;
    // afterwards the text catalogues are still asked (false).
    bool LoadTextFile(const THandlerRegistry& registry, const FSSpec& file);
    // A help file's resources (string lists among them) join the program's for the run.
    void OpenHelpResources(const FSSpec& file);
    void LoadTextCatalogue(const THandlerRegistry& registry, const FSSpec& file);

    TBodyDataSource* GetPlanetData() const { return mPlanetData; }
    // Set once, by the first planet handler; never cleared.
    void SetPlanetData(TBodyDataSource* data) {
        if (mPlanetData == nullptr) mPlanetData = data;
    }

    int32_t CountHandlers() const { return int32_t(mHandlers.size()); }
    TLayerHandler* GetHandler(int32_t index) const { return mHandlers[size_t(index)].get(); }

    // High 16 bits: microseconds of the fine counter; low 16: the tick clock.
    static uint32_t MakeTimeStampWord();

private:
    void Sort();
    void ReadDescription(const THandlerRegistry& registry, const FSSpec& file);

    std::vector<std::unique_ptr<TLayerHandler>> mHandlers;
    TBodyDataSource* mPlanetData = nullptr;
    std::vector<int16_t> mHelpFiles;   // open as long as the list
};

// The shell sort of sorted lists: compare answers 1 when the first belongs after the
// second; only such pairs are exchanged.
template <typename T, typename Compare>
void ShellSortItems(std::vector<T>& items, Compare compare) {
    const int64_t n = int64_t(items.size());
    int64_t h = 1;
    while (h <= n) h = 3 * h + 1;
    for (h /= 3; h > 0; h /= 3) {
        for (int64_t i = h; i < n; ++i) {
            for (int64_t j = i - h; j >= 0 && compare(items[size_t(j)], items[size_t(j + h)]) == 1; j -= h)
                std::swap(items[size_t(j)], items[size_t(j + h)]);
        }
    }
}

constexpr int16_t kStartupProgressListID = 10041;
constexpr int16_t kDataFileErrorsListID = 10109;
