/*
 * Builds small catalogues with the program's converter and loads them into a handler list that
 * takes the place of the program's own. Control runs from SourceWith, which makes the text,
 * through Build, which converts it into a file, to CatalogueList::Load, which opens that file. The
 * current list and the command counter are shared by the whole program, so a CatalogueList saves
 * both when it is made and puts them back when it goes.
 */
#include "tests/layers/custom/custom_layer_support.h"

#include <fstream>

#include "foundation/io/file_stream.h"
#include "scene/situation/situation.h"
#include "stars/converters/custom_converter.h"
#include "tests/support/scene_fields.h"

namespace custom_layer_test {

std::string SourceWith(const std::string& objects, const std::string& extraHeader) {
    return "#Custom\tName\tTest NGC Objects\n"
           "#Custom\tDescription\tA test catalogue\n"
           "#Custom\tCount\t40\n"
           "#Custom\tKind\t1\tNGC\n"
           "#Custom\tKind\t2\tIC\n"
           "#Custom\tGroupLabel\t0\tOpen cluster\n"
           "#Custom\tGroupLabel\t5\tGalaxy\n"
           "#Custom\tGroupLabel\t6\tNebula\n"
           "#Custom\tColumn\t1\tName\n"
           "#Custom\tColumn\t2\tMajor Axis\n"
           "#Custom\tColumn\t3\tMinor Axis\n"
           "#Custom\tColumn\t4\tPosition Angle\n" +
           extraHeader + objects;
}

std::string Build(const std::string& folder, const std::string& source, const char* name) {
    const std::string sourcePath = folder + "source.txt";
    std::ofstream(sourcePath, std::ios::binary) << source;
    const std::string target = folder + name;
    FSSpec sourceSpec, targetSpec;
    if (PathToFileSpec(sourcePath.c_str(), sourceSpec) != noErr) return {};
    // The target need not exist yet, so fnfErr passes here; the source has just been written and
    // must be found.
    const OSErr named = PathToFileSpec(target.c_str(), targetSpec);
    if (named != noErr && named != fnfErr) return {};
    const TConverterMessageProc previous = SetConverterMessageProc([](const LString&, const LString&) {});
    bool built = false;
    {
        LFileStream stream(sourceSpec);
        stream.OpenData(1);
        TCustomConverter converter(stream);
        built = converter.HasInput() && converter.Convert(&targetSpec);
    }
    SetConverterMessageProc(previous);
    return built ? target : std::string();
}

// Other tests may have taken command numbers up to the ceiling: these lists start afresh.
CatalogueList::CatalogueList() : mPrevious(GetHandlerList()), mCommands(GetHandlerCommandCounter()) {
    PutSceneHandlerList(&list);
    SetHandlerCommandCounter(kFirstHandlerCommand);
}

CatalogueList::~CatalogueList() {
    // Each list puts back what it found, so nested ones must end in reverse order. The designated
    // catalogue is cleared because it may be a handler of the list that is ending.
    PutSceneHandlerList(mPrevious);
    SetHandlerCommandCounter(mCommands);
    SetDesignatedCustomCatalogue(nullptr);
}

TCustomLH* CatalogueList::Load(const std::string& path, bool editionLoadsAll) {
    FSSpec spec;
    if (PathToFileSpec(path.c_str(), spec) != noErr) return nullptr;
    auto file = std::make_unique<LFileStream>(spec);
    file->OpenData(1);
    std::unique_ptr<LStream> stream = std::move(file);
    // A refused file shows only in the unchanged count. After a success the handler is found by
    // its path, and the stream must have been taken over, which leaves it null.
    const int32_t before = list.CountHandlers();
    LoadCustomCatalogueFile(list, stream, editionLoadsAll);
    if (list.CountHandlers() == before) return nullptr;
    for (int32_t i = 0; i < list.CountHandlers(); ++i)
        if (auto* handler = dynamic_cast<TCustomLH*>(list.GetHandler(i)); handler != nullptr && !stream)
            if (handler->GetDataInterface()->GetPath() == path) return handler;
    return nullptr;
}

}  // namespace custom_layer_test
