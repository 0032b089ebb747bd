/*
 * Turns the text descriptions in a folder into data sets of the star handler. The folder is made
 * if missing, its .txt files are gathered and sorted, and each is then read, checked and added on
 * its own, so a bad one is skipped and the rest still load.
 */
#include "stars/layer/catalogue_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "foundation/io/file_stream.h"
#include "foundation/values/value_list_text.h"
#include "scene/layers/handler_list.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_options.h"

int32_t LoadFileChunkedCatalogues(TLHList& list, const std::string& catalogueFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code forms are used so that a folder that cannot be made or read gives an empty
    // list and a result of 0, not an exception.
    fs::create_directories(fs::path(catalogueFolder), ec);
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(fs::path(catalogueFolder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string suffix = it->path().extension().string();
        for (char& ch : suffix) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (suffix == ".txt" && it->is_regular_file(ec)) entries.push_back(it->path());
    }
    // A directory is listed in no fixed order; sorting fixes the order of the catalogues, which is
    // also the order in which the handler searches them.
    std::sort(entries.begin(), entries.end());
    int32_t added = 0;
    for (const fs::path& entry : entries) {
        try {
            FSSpec spec;
            if (PathToFileSpec(entry.string().c_str(), spec) != noErr) continue;
            std::unique_ptr<TValueList> values = TValueListText::CreateFromFile(&spec, true);
            if (values == nullptr) continue;
            ChunkedHeader header;
            if (!header.ReadText(*values)) continue;
            LStr255 name;
            values->GetString(kDataSetKeysListID, 1, name);
            bool isCache = false;
            values->GetBoolean(kDataSetKeysListID, 4, isCache);
            if (!TFileChunkedDI::IsUsableName(ToStdString(name)) || !TFileChunkedDI::IsUsableGrid(header)) continue;
            auto di = std::make_unique<TUSNOChunkedDI>(catalogueFolder, ToStdString(name), header, isCache);
            auto* handler = static_cast<TStarLH*>(list.FindHandler(kStarLayerKind));
            // The handler is made only once a description has passed every check, so a folder
            // without usable ones leaves the list as it was.
            if (handler == nullptr) {
                list.AddHandler(std::make_unique<TStarLH>(), false);
                handler = static_cast<TStarLH*>(list.FindHandler(kStarLayerKind));
            }
            handler->AddDI(std::move(di));
            ++added;
        } catch (...) {
            // One description's failure leaves that one out.
        }
    }
    return added;
}
