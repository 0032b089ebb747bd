/*
 * Gathers the data-file streams in the planet handler and builds the static tree from them on
 * request. Streams are added first, through LoadSolarSystemDataFile; BuildStaticBodies then reads
 * those held so far, in the order they were added.
 */
#include "layers/planets/planet_data_streams.h"

#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "layers/planets/planet_data_interface.h"
#include "layers/planets/planet_handler.h"

void TPlanetDataStreams::AddDataStream(std::unique_ptr<LStream>& stream) {
    TDataFileHeader header;
    stream->Seek(0, kStreamFromStart);
    if (!TPlanetDI::ReadHeader(*stream, header) || header.kind != kDataFileKind) ThrowLException(eofErr);
    mStreams.push_back(std::move(stream));
}

void TPlanetDataStreams::BuildStaticBodies() {
    std::vector<LStream*> files;
    for (auto& s : mStreams) files.push_back(s.get());
    ReadStaticTree(files, mRoot);
}

void LoadSolarSystemDataFile(TLHList& list, std::unique_ptr<LStream>& stream) {
    auto* handler = dynamic_cast<TPlanetLH*>(list.FindHandler(kPlanetKindId));
    if (handler == nullptr) {
        auto made = std::make_unique<TPlanetLH>();
        // The raw pointer is taken before the move, which empties the owning pointer while the
        // code below still needs the handler.
        handler = made.get();
        list.AddHandler(std::move(made), false);
    }
    list.SetPlanetData(&handler->GetPlanetData());
    handler->GetPlanetData().AddDataStream(stream);
}
