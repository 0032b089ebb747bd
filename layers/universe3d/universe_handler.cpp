/*
 * Turns a galaxy catalogue, read as text or from its compiled copy, into the handler that gives
 * each layer its spatial index, parameter table and text pool. Both routes name the handler first,
 * because companion files and folders are found by that name, then prepare the shared attribute
 * lists, fill the index and load the families. The global handler pointer is set only once a
 * handler is complete. A handler made from text writes the compiled copy in its destructor, and
 * when a compiled copy proves damaged, LoadUniverseDataFile goes back to the text.
 */
#include "layers/universe3d/universe_handler.h"
#include "scene/layers/find_categories.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/safe_save.h"
#include "foundation/io/stream.h"
#include "foundation/os/file_types.h"
#include "foundation/os/spec_names.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/layer_string_lists.h"
#include "layers/universe3d/data_interface.h"
#include "layers/universe3d/object_record.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_selection.h"
#include "layers/universe3d/universe_options.h"
#include "scene/layers/handler_list.h"
#include "toolbox/problem_log.h"

namespace {

constexpr int32_t kFirstOrder = 7300;
// Only a placeholder for the base constructor; the constructor body sets the real kind before the
// option sets are made.
constexpr int32_t kUnsetKind = -99999;
constexpr int16_t kCompiledSuffixItem = 8;
constexpr int16_t kProgressItem = 20;
constexpr int32_t kPoolBlock = 10000;
// A compiled copy larger than this is not one of ours.
constexpr int32_t kLargestCompiledCopy = 512 * 1024 * 1024;

// Does not own the handler. The latest complete one is held here, and its destructor clears the
// pointer.
T3dLayerHandler* gHandler = nullptr;
int32_t gNextOrder = kFirstOrder;

// Borrows the string's bytes, so the string must outlive the view; a temporary lasts only to the
// end of the full expression.
std::string_view View(const LString& s) { return {reinterpret_cast<const char*>(s.TextPtr()), s.Length()}; }

// The suffix is cut to 255 bytes because its length has to fit in one byte.
LStr255 Joined(const LString& base, std::string_view suffix) {
    LStr255 name(base);
    name.Append(LStr255(suffix.data(), uint8_t(std::min<size_t>(suffix.size(), 255))));
    return name;
}

// A companion of the catalogue in the program's data folder.
bool FindCompanion(const LString& name, FSSpec& spec) {
    return IsBareFileName(name) && FindDataFile(kDataFolderKind, LStr255(), name, spec, false) == 0;
}

// A file there that begins as a compiled copy does.
bool IsCompiledCopy(const FSSpec& spec) {
    // Only the first byte is tested here; ReadCompiled checks the rest. A file that cannot be
    // opened or read counts as no copy rather than as an error.
    try {
        LFileStream file(spec);
        file.OpenData(kReadPermission);
        return file.Size() > 0 && file.ReadUByte() == kUniverseDataKind;
    } catch (...) {
        return false;
    }
}

// The compiled copy: a shipped one in the data folder, else the user's. Another file of
// that name does not stand for the text.
bool FindCompiledCopy(const LString& name, FSSpec& spec) {
    if (!IsBareFileName(name)) return false;
    // A file of that name in the data folder that fails the first-byte test does not end the
    // search: the user's folder is still tried. spec may have been changed even when the result is
    // false.
    if (FindDataFile(kDataFolderKind, LStr255(), name, spec, false) == 0 && IsCompiledCopy(spec)) return true;
    return FindDataFile(kPreferencesFolderKind, LStr255(), name, spec, false) == 0 && IsCompiledCopy(spec);
}

// A text catalogue's name without its extension.
LStr255 TextBaseName(const FSSpec& file) {
    LStr255 base;
    GetSpecName(file, base, true);
    return base;
}

// A compiled copy's name without the data-file ending.
LStr255 CompiledBaseName(const FSSpec& file) {
    LStr255 name;
    GetSpecName(file, name, false);
    const LStr255 suffix(kFileSuffixesListID, kCompiledSuffixItem);
    // The strict comparison leaves a name that is nothing but the suffix as it is, so the base
    // name does not become empty.
    if (name.Length() > suffix.Length() && View(name).ends_with(View(suffix)))
        name.AssignRaw(name.TextPtr(), name.Length() - suffix.Length());
    return name;
}

LStr255 CompiledName(const LString& base) {
    LStr255 name(base);
    name.Append(LStr255(kFileSuffixesListID, kCompiledSuffixItem));
    return name;
}

// Converts in place, 0 after reading and 1 before writing; with another direction the records stay
// as they are.
void ConvertObjectRecords(T3dObject* records, int32_t count, int32_t direction) {
    for (int32_t i = 0; i < count; ++i) {
        if (direction == 0) records[i].SwapFromFile();
        else if (direction == 1) records[i].SwapToFile();
    }
}

std::unique_ptr<char[]> ReadWholeFile(const FSSpec& spec, int32_t& size) {
    LFileStream file(spec);
    file.OpenData(kReadPermission);
    size = file.Size();
    // The extra byte holds a closing zero that size does not count, so an empty file still gives a
    // valid buffer. The sum is made in size_t, where the largest 32-bit size cannot overflow.
    auto bytes = std::make_unique<char[]>(size_t(size) + 1);
    file.ReadOrThrow(bytes.get(), size);
    bytes[size_t(size)] = 0;
    return bytes;
}

// The name of a family file: an order before the first '_' (2147483647 without one), the
// extension and everything from the first '(' cut off.
void SplitFamilyFileName(std::string name, std::string& display, int32_t& order) {
    // "03_Local Group (near).txt" gives order 3 and the name "Local Group ", with its last space
    // kept. Letters before the '_' make atoi return 0, so "Local_Group.txt" sorts as 0 and is
    // called "Group". The cut is at the first dot, not the last.
    order = 2147483647;
    const size_t underscore = name.find('_');
    if (underscore != std::string::npos) {
        order = std::atoi(name.substr(0, underscore).c_str());
        name.erase(0, underscore + 1);
    }
    const size_t dot = name.find('.');
    if (dot != std::string::npos) name.erase(dot);
    const size_t paren = name.find('(');
    if (paren != std::string::npos) name.erase(paren);
    display = name;
}

}  // namespace

T3dLayerHandler* Get3dLayerHandler() { return gHandler; }

T3dLayerHandler::T3dLayerHandler() : TLayerHandler(kUnsetKind, 0) {
    // Each handler constructed uses up an order number, also one whose loading then fails.
    SetOrder(gNextOrder++);
    TakeCommandNumbers();
    SetName(LStr255("3D Layer test"));
    SetKindId(kUniverseLayerKind);
    mTextPool = std::make_unique<TFastHandleStream>(kPoolBlock);
    SetOptionSets(std::make_unique<T3dOptions>(kUniverseLayerKind), std::make_unique<T3dOptions>(kUniverseLayerKind));
    Register3dOptionsClass();
    T3dSelection::Register();
}

T3dLayerHandler::~T3dLayerHandler() {
    // mHasSource is set only after a text catalogue has loaded, so a handler that failed halfway
    // writes nothing, and neither does one whose text gave no objects and therefore no index.
    if (mHasSource && mData != nullptr) WriteCompiledCopy();
    // A handler that is no longer the global one must leave the attribute lists alone, since they
    // then serve its successor.
    if (gHandler == this) {
        gHandler = nullptr;
        ClearAttributeLists();
    }
}

// mBaseName keeps the unchanged name for building file names; only the displayed name has "_3D"
// replaced. Positions count from 1 and 0 means not found: in "Galaxies_3D" the match is at 9.
void T3dLayerHandler::NameAfter(const LString& base) {
    mBaseName.Assign(base);
    LStr255 name(mBaseName);
    if (const uint8_t at = name.FindBytes("_3D", 3, 1)) {
        const LStr255 replacement(kUniverseTextsListID, kDisplayNameItem);
        name.ReplaceRange(at, 3, replacement.TextPtr(), replacement.Length());
    }
    SetName(name);
}

// Needs mBaseName, so NameAfter has to run first.
void T3dLayerHandler::MakeParameterTable() { mParameters = std::make_unique<TGalacticParameterTable>(mBaseName); }

// ---- compiled copies ----------------------------------------------------------------------

std::unique_ptr<T3dLayerHandler> T3dLayerHandler::MakeFromCompiled(LStream& stream, const FSSpec& file) {
    auto handler = std::make_unique<T3dLayerHandler>();
    handler->NameAfter(CompiledBaseName(file));
    try {
        PrepareAttributeLists();
        handler->mData = std::make_unique<T3dDataInterface>();
        // The converter is in place before ReadCompiled, so that the index has it when it takes
        // records from the stream.
        handler->mData->SetRecordConverter(ConvertObjectRecords);
        handler->ReadCompiled(&stream);
    } catch (...) {
        // A failed read drops the index and empties the shared lists before the exception goes on,
        // and gHandler has not been touched yet.
        handler->mData.reset();
        ClearAttributeLists();
        throw;
    }
    handler->MakeParameterTable();
    handler->LoadFamilies(file);
    gHandler = handler.get();
    return handler;
}

// Reads the fields in exactly the order WriteCompiled writes them: kind byte, layer kind, Hubble
// constant, pool size, pool bytes, index. A change to one method needs the same change in the
// other. The kind and the constant are stored only after the last check has passed.
void T3dLayerHandler::ReadCompiled(LStream* stream) {
    if (stream == nullptr) ThrowLException(kNilPointerCode);
    if (stream->ReadUByte() != kUniverseDataKind) ThrowLException('asrt');
    const int32_t kind = stream->ReadLong();
    const double h = stream->ReadDouble();
    const int32_t poolSize = stream->ReadLong();
    // The first test is written as a negation so that it also refuses a value that is not a
    // number. Holding the pool size to the bytes left in the stream keeps a damaged length from
    // asking for a huge buffer.
    if (!(h > 0.0) || !std::isfinite(h) || poolSize < 0 || poolSize > stream->Size() - stream->Tell())
        ThrowLException(-19);
    mPoolBytes.assign(size_t(poolSize), 0);
    if (poolSize > 0) stream->ReadOrThrow(mPoolBytes.data(), poolSize);
    mData->ReadFromStream(*stream);
    // Every record's text entry must lie inside the pool.
    for (int32_t cell = 0; cell < mData->GetCellCount(); ++cell) {
        T3dObject* records = nullptr;
        int32_t count = 0;
        mData->GetCell(cell, records, count);
        // A pool of 1000 bytes admits offsets 0 to 999; with an empty pool no record is accepted.
        for (int32_t i = 0; i < count; ++i)
            if (records[i].infoOffset >= uint32_t(poolSize)) ThrowLException(-19);
    }
    SetKindId(kind);
    mHubbleConstant = h;
    // mPoolBytes is declared ahead of mTextPool, so the stream is destroyed before the bytes it
    // was made from.
    mTextPool = std::make_unique<LDataStream>(mPoolBytes.data(), poolSize);
}

void T3dLayerHandler::WriteCompiled(LStream* stream) const {
    if (stream == nullptr) ThrowLException(kNilPointerCode);
    stream->WriteUByte(kUniverseDataKind);
    stream->WriteLong(kUniverseLayerKind);
    stream->WriteDouble(mHubbleConstant);
    const int32_t poolSize = mTextPool->Size();
    stream->WriteLong(poolSize);
    std::vector<unsigned char> pool(static_cast<size_t>(poolSize));
    // The pool is shared through GetTextPool, so its position is saved here and put back after the
    // copy; the method is const for its callers although it moves the marker for a while.
    const int32_t at = mTextPool->Tell();
    mTextPool->Seek(0, kStreamFromStart);
    if (poolSize > 0) mTextPool->ReadOrThrow(pool.data(), poolSize);
    mTextPool->Seek(at, kStreamFromStart);
    if (poolSize > 0) stream->WriteOrThrow(pool.data(), poolSize);
    mData->WriteToStream(*stream);
}

// The whole copy is built in memory before the file is touched, so a failure while building leaves
// an existing copy as it was. Exceptions become error codes here, which matters because the
// destructor is the caller.
OSErr T3dLayerHandler::WriteCompiledCopy() const {
    OSErr err = noErr;
    try {
        const LStr255 name = CompiledName(mBaseName);
        FSSpec target;
        if (!IsBareFileName(name)) {
            err = bdNamErr;
        } else {
            const int16_t found = FindDataFile(kPreferencesFolderKind, LStr255(), name, target, false);
            // -43 is the Mac OS code for a file not found, the normal case on the first write.
            if (found != 0 && found != -43) err = found;
        }
        if (err == noErr) {
            TFastHandleStream bytes(TFastHandleStream::kMaxBlockSize);   // grows by whole megabytes
            WriteCompiled(&bytes);
            // The memory stream keeps its write error to itself, so it has to be asked before the
            // bytes are saved.
            if (bytes.WriteError() != 0) err = OSErr(bytes.WriteError());
            if (err == noErr) {
                // The Handle is dereferenced only after the writing is finished, because growing
                // the block may have moved it.
                const Handle h = bytes.GetHandle();
                err = SaveFileSafely(target, *h, bytes.Size(), 'vIZE', 'xDAT');
            }
        }
    } catch (const LException& e) {
        err = OSErr(e.GetErrorCode());
    } catch (...) {
        err = ioErr;
    }
    if (err != noErr)
        LogProblem("The galaxy catalogue's compiled copy could not be written (error " + std::to_string(err) + ")");
    return err;
}

// ---- text catalogues ----------------------------------------------------------------------

std::unique_ptr<T3dLayerHandler> T3dLayerHandler::MakeFromCatalogue(const FSSpec& file, int16_t progressItem) {
    // Only one universe is made from text: once a complete handler exists, further catalogues are
    // passed over.
    if (gHandler != nullptr) return nullptr;
    FSSpec compiled;
    // No dates are compared. An edited text catalogue is therefore not read again while a compiled
    // copy is still found.
    if (FindCompiledCopy(CompiledName(TextBaseName(file)), compiled)) return nullptr;
    GetStartupReporter().ShowProgress(kStartupProgressListID, progressItem != 0 ? progressItem : kProgressItem);
    char path[1024];
    if (FileSpecToPath(file, path, sizeof path) != noErr) return nullptr;
    if (!std::string_view(path).ends_with(View(LStr255(kUniverseTextsListID, kCatalogueSuffixItem)))) return nullptr;
    return MakeFromText(file);
}

std::unique_ptr<T3dLayerHandler> T3dLayerHandler::MakeFromText(const FSSpec& file) {
    auto handler = std::make_unique<T3dLayerHandler>();
    try {
        handler->LoadTextCatalogue(file);
    } catch (...) {
        ClearAttributeLists();   // no half-read catalogue stays behind
        throw;
    }
    // From here on the destructor will write a compiled copy. Setting this after the load keeps a
    // partial catalogue from being saved.
    handler->mSource = file;
    handler->mHasSource = true;
    gHandler = handler.get();
    return handler;
}

std::unique_ptr<TValueList> T3dLayerHandler::ReadFilamentNames(const FSSpec& file) {
    // The result is null when the companion is missing or cannot be read, and LoadTextCatalogue
    // goes on with that null.
    FSSpec spec;
    if (!FindCompanion(Joined(TextBaseName(file), "_Filaments.txt"), spec)) return nullptr;
    int32_t size = 0;
    std::unique_ptr<char[]> bytes;
    try {
        bytes = ReadWholeFile(spec, size);
    } catch (const LException&) {
        return nullptr;
    }
    auto names = std::make_unique<TValueList>(nullptr);
    std::string_view rest(bytes.get(), size_t(size));
    auto trimmed = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    while (!rest.empty()) {
        // Without a line end the search gives the largest size_t, which the minimum turns into the
        // rest of the text. A CR LF pair yields an extra empty line, which the test for an empty
        // name skips.
        const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        std::string_view line = rest.substr(0, std::min<size_t>(end, 255));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Columns are fixed: the code takes up to 9 characters from offset 11 and the name up to
        // 67 from offset 33. The length tests keep substr from throwing on short lines.
        const std::string_view code = line.size() >= 12 ? trimmed(line.substr(11, 9)) : std::string_view();
        const std::string_view text = line.size() >= 34 ? trimmed(line.substr(33, 67)) : std::string_view();
        if (text.empty()) continue;
        std::string value(text);
        // Very short names get their code added to tell them apart: "A" with code "12" becomes "A
        // (12)".
        if (value.size() <= 3) value += " (" + std::string(code) + ")";
        const LStr255 key(code.data(), uint8_t(code.size()));
        names->SetString(key, LStr255(value.data(), uint8_t(std::min<size_t>(value.size(), 255))), false);
    }
    return names;
}

bool T3dLayerHandler::LoadTextCatalogue(const FSSpec& file) {
    // Comes first because the companion files, the parameter table and the families folder are all
    // looked up by mBaseName.
    NameAfter(TextBaseName(file));
    std::unique_ptr<TValueList> names;
    FSSpec namesSpec;
    if (FindCompanion(Joined(mBaseName, "_Names.txt"), namesSpec)) names = TValueListText::CreateFromFile(&namesSpec, true);
    const std::unique_ptr<TValueList> filamentNames = ReadFilamentNames(file);
    PrepareAttributeLists();
    MakeMorphologicalTypes();

    int32_t size = 0;
    const std::unique_ptr<char[]> bytes = ReadWholeFile(file, size);
    std::string_view rest(bytes.get(), size_t(size));
    const std::string_view firstLine = rest.substr(0, std::min(rest.find_first_of("\r\n"), size_t(255)));
    // The layout is decided once from the first line. The search starts at 1, so a marker byte in
    // the very first position does not count.
    const bool secondLayout = firstLine.size() > 1 && firstLine.find('\x93', 1) != std::string_view::npos;

    // Rows are collected before the index is made, since its cell size depends on their number and
    // on the greatest distance, both known only after the last row.
    std::vector<T3dObject> records;
    double greatest = 0.0;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        T3dObject object;
        // True from either parser keeps the row; a refused row is skipped and the reading goes on.
        const bool accepted =
            secondLayout ? RejectCatalogueRow(object, line, mHubbleConstant, mTextPool.get(), names.get(), filamentNames.get())
                         : object.ParseCatalogueRow(line, mHubbleConstant, mTextPool.get(), names.get(), filamentNames.get());
        if (!accepted) continue;
        greatest = std::max(greatest, object.GetDistance());
        records.push_back(object);
    }
    // No usable row is not treated as a failure: mData stays null and the layers made from this
    // handler are empty.
    if (records.empty()) return true;
    if (mData == nullptr) {
        // The cells of one axis together span twice the greatest distance. With a greatest
        // distance of 100 million and n = 10, each cell is 20 million wide.
        const int32_t n = CellsPerAxisFor(int32_t(records.size()));
        MakeParameterTable();
        mData = std::make_unique<T3dDataInterface>(greatest * 2.0 / n, n, T3dDataInterface::kRecordSize, 7, -30.0, -5.0,
                                                   0.1);
        mData->SetRecordConverter(ConvertObjectRecords);
    }
    // Set before the first object goes in. The drawing and picking loops stop at the first record
    // past their magnitude limit, so every cell has to run from bright to faint.
    mData->SetCellHook(SortObjectsByMagnitude);
    for (const T3dObject& o : records) {
        const double p[3] = {o.x, o.y, o.z};
        mData->AddObject(p, o, o.absoluteMagnitude);
    }
    LoadFamilies(file);
    mData->FinishLoading();
    return true;
}

// ---- families -----------------------------------------------------------------------------

void T3dLayerHandler::LoadFamilies(const FSSpec& file) {
    (void)file;
    const LStr255 folderName = Joined(mBaseName, "_Families");
    if (!IsBareFileName(folderName)) return;
    // Shipped families sit in the data folder; the user's own folder is made in the user's
    // folder, never in the program's.
    std::string folder;
    // The second call runs only if the first finds no folder, and it may create one; the method
    // gives up only when both fail.
    if (!ResolveFolderKind(kDataFolderKind, folderName, false, folder) &&
        !ResolveFolderKind(kPreferencesFolderKind, folderName, true, folder))
        return;
    struct Element {
        FSSpec spec;
        std::string name;
        int32_t order;
    };
    std::vector<Element> elements;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(std::filesystem::path(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string leaf = it->path().filename().string();
        if (leaf.ends_with(kFileTypeSideSuffix)) continue;
        FSSpec spec;
        if (PathToFileSpec(it->path().string().c_str(), spec) != noErr) continue;
        const OSType type = GetFileTypeFromName(spec, nullptr);
        if (type != 'TEXT' && type != 'xDOC' && type != 'xOPT') continue;
        Element element{spec, {}, 0};
        SplitFamilyFileName(leaf, element.name, element.order);
        elements.push_back(element);
    }
    // Lower orders come first and files without a number last. The stable sort keeps files of
    // equal order as the directory listed them.
    std::stable_sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) { return a.order < b.order; });
    const LStr255 membersKey(kFamilyKeysListID, 6);
    const LStr255 nameKey(kFamilyKeysListID, 25);
    for (Element& element : elements) {
        auto* family = new TNembraAttribute();
        // Ids are handed out in sorted order, so they depend on which files are in the folder.
        family->SetId(AttributeCounters().families++);
        family->MakeGroup();
        // A file that gives no list still makes a family, without members and named after the
        // file.
        if (std::unique_ptr<TValueList> list = TValueListText::CreateFromFile(&element.spec, true)) {
            TStateList members;
            members.ReadFromValueList(*list, membersKey);
            int32_t id = 0;
            for (uint32_t i = 1; members.GetValueAt(i, id); ++i) family->AddMemberId(id);
            LStr255 display;
            // A name inside the file takes precedence over the one cut from the file name, unless
            // it is empty.
            if (list->GetString(nameKey, display) && display.Length() > 0) element.name.assign(View(display));
        }
        family->SetName(LStr255(element.name.data(), uint8_t(std::min<size_t>(element.name.size(), 255))));
        gFamilyList.AddItem(family);
        const TNembraMembers* members = family->GetMembers();
        for (ArrayIndexT i = 1; i <= ArrayIndexT(members->values.GetCount()); ++i) {
            int32_t id = 0;
            members->values.CopyItemAt(i, &id);
            // The filaments follow their family directly in the list. The same object then stands
            // in both gFilamentList and gFamilyList, and ids without a filament are passed over.
            if (TNembraAttribute* filament = FindAttributeById(id, gFilamentList)) gFamilyList.AddItem(filament);
        }
    }
}

// ---- the handler's other parts ------------------------------------------------------------

std::unique_ptr<TLayer> T3dLayerHandler::CreateLayer(TSituation* situation) {
    return std::make_unique<T3dLayer>(situation, this);
}

void T3dLayerHandler::AddMenuEntries(std::vector<TFindMenuEntry>& entries) {
    TFindMenuEntry entry;
    GetName(entry.name);
    entry.category = TakeFindCategory();
    entries.push_back(entry);
}

void LoadUniverseDataFile(TLHList& list, std::unique_ptr<LStream>& stream) {
    auto* file = dynamic_cast<LFileStream*>(stream.get());
    if (file == nullptr) return;
    // Copied now, because the stream is closed before the spec is needed.
    const FSSpec spec = file->Spec();
    try {
        if (file->Size() > kLargestCompiledCopy) ThrowLException(-19);
        int32_t size = file->Size();
        auto bytes = std::make_unique<unsigned char[]>(size_t(size));
        // Starts again at the beginning whatever has been read so far, since ReadCompiled expects
        // the kind byte first.
        file->Seek(0, kStreamFromStart);
        file->ReadOrThrow(bytes.get(), size);
        // The file is closed before parsing; from here on only the bytes in memory are used.
        stream.reset();
        LDataStream whole(bytes.get(), size);
        list.AddHandler(T3dLayerHandler::MakeFromCompiled(whole, spec), false);
        return;
    } catch (...) {
        stream.reset();
    }
    // A damaged copy is set aside (the next exit replaces it) and the text read instead.
    LogProblem("The galaxy catalogue's compiled copy is damaged: the text catalogue is read instead");
    const LStr255 text = Joined(CompiledBaseName(spec), ".txt");
    FSSpec textSpec;
    if (Get3dLayerHandler() != nullptr || !FindCompanion(text, textSpec)) return;
    char path[1024];
    if (FileSpecToPath(textSpec, path, sizeof path) != noErr ||
        !std::string_view(path).ends_with(View(LStr255(kUniverseTextsListID, kCatalogueSuffixItem))))
        return;
    // Calls MakeFromText directly: MakeFromCatalogue would refuse as long as the damaged copy
    // still begins with the right byte. The handler now counts as made from text, so its
    // destructor writes a new copy.
    list.AddHandler(T3dLayerHandler::MakeFromText(textSpec), false);
}

std::unique_ptr<TLayerHandler> MakeUniverseFromText(const FSSpec& file, int16_t progressItem) {
    return T3dLayerHandler::MakeFromCatalogue(file, progressItem);
}
