#pragma once
// T3dLayerHandler: the handler of the three-dimensional universe. It is made at start-up
// from a text catalogue (a file whose name ends with the catalogue suffix, with its names,
// filament names and families beside it) or from the compiled copy that a handler made
// from text writes into the user's folder when the program ends, so that later starts
// skip the parsing. It owns the spatial index, the galaxy parameter table and the object
// text pool.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/lstring.h"
#include "scene/layers/layer.h"
#include "toolbox/file_spec.h"

class LStream;
class TGalacticParameterTable;
class TLHList;
class TValueList;
class T3dDataInterface;

class T3dLayerHandler : public TLayerHandler {
public:
    // Empty: no catalogue yet (kind 2500).
    T3dLayerHandler();
    ~T3dLayerHandler() override;

    // A handler read from a compiled copy found at file; a damaged copy throws and leaves
    // nothing behind (the attribute lists are emptied again).
    static std::unique_ptr<T3dLayerHandler> MakeFromCompiled(LStream& stream, const FSSpec& file);
    // The start-up hook for text files: a handler for a catalogue whose compiled copy does
    // not exist yet, else null.
    static std::unique_ptr<T3dLayerHandler> MakeFromCatalogue(const FSSpec& file, int16_t progressItem);

    bool LoadTextCatalogue(const FSSpec& file);
    static std::unique_ptr<TValueList> ReadFilamentNames(const FSSpec& file);
    void LoadFamilies(const FSSpec& file);
    void ReadCompiled(LStream* stream);
    void WriteCompiled(LStream* stream) const;
    // The compiled copy of a handler made from text, written into the user's folder by a
    // temporary file and a swap: 0 or the failure (also logged).
    OSErr WriteCompiledCopy() const;

    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
    void AddMenuEntries(std::vector<TFindMenuEntry>& entries) override;

    T3dDataInterface* GetDataInterface() const { return mData.get(); }
    TGalacticParameterTable* GetParameterTable() const { return mParameters.get(); }
    LStream& GetTextPool() const { return *mTextPool; }
    double GetHubbleConstant() const { return mHubbleConstant; }
    bool IsMadeFromText() const { return mHasSource; }

private:
    void NameAfter(const LString& base);
    static std::unique_ptr<T3dLayerHandler> MakeFromText(const FSSpec& file);
    friend void LoadUniverseDataFile(TLHList& list, std::unique_ptr<LStream>& stream);
    void MakeParameterTable();

    std::unique_ptr<T3dDataInterface> mData;
    std::unique_ptr<TGalacticParameterTable> mParameters;
    std::vector<unsigned char> mPoolBytes;   // the pool read from a compiled copy
    std::unique_ptr<LStream> mTextPool;
    FSSpec mSource{};
    bool mHasSource = false;
    LStr255 mBaseName;
    double mHubbleConstant = 75.0;
};

// The last handler made whole, or null.
T3dLayerHandler* Get3dLayerHandler();

// The start-up table's entries: a compiled copy (first byte 12) and a text catalogue.
void LoadUniverseDataFile(TLHList& list, std::unique_ptr<LStream>& stream);
std::unique_ptr<TLayerHandler> MakeUniverseFromText(const FSSpec& file, int16_t progressItem);

constexpr uint8_t kUniverseDataKind = 12;
constexpr int16_t kCatalogueSuffixItem = 1;
constexpr int16_t kDisplayNameItem = 8;
