// Streams on hot paths (undo snapshots, catalogue records): a few MB written and read back
// through TFastHandleStream, in raw blocks and through the typed big-endian writers.
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/io/memory_streams.h"

namespace {

// Measures throughput of an in-memory stream, with each iteration moving kBytes in one direction.
// The write benchmarks build a new stream every iteration, so growing its storage is part of their
// time. The read benchmarks fill one stream before the clock starts and seek back to its start for
// each pass. In the typed pair a group of values takes 4 + 2 + 2 + 8 = 16 bytes, hence the kBytes
// / 16 = 262,144 rounds.
constexpr int32_t kBytes = 4 * 1024 * 1024;

void WriteRawBlocks(benchmark::State& state) {
    const int32_t chunk = int32_t(state.range(0));
    std::vector<unsigned char> block(std::size_t(chunk), 0x5A);
    for (auto _ : state) {
        TFastHandleStream s(2000);
        // The chunk must divide kBytes for the reported byte count to hold: 16 gives 262,144
        // writes and 4096 gives 1,024. Another size would write past kBytes in the last round.
        for (int32_t done = 0; done < kBytes; done += chunk) s.WriteOrThrow(block.data(), chunk);
        benchmark::DoNotOptimize(s.Size());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBytes));
}
BENCHMARK(WriteRawBlocks)->Arg(16)->Arg(4096);

void WriteTypedValues(benchmark::State& state) {
    for (auto _ : state) {
        TFastHandleStream s(10000);
        for (int32_t i = 0; i < kBytes / 16; ++i) {
            s.WriteLong(i);
            s.WriteShort(int16_t(i));
            s.WriteUShort(uint16_t(i));
            s.WriteDouble(i * 0.5);
        }
        benchmark::DoNotOptimize(s.WriteError());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBytes));
}
BENCHMARK(WriteTypedValues);

void ReadTypedValues(benchmark::State& state) {
    TFastHandleStream s(100000);
    for (int32_t i = 0; i < kBytes / 16; ++i) {
        s.WriteLong(i);
        s.WriteShort(int16_t(i));
        s.WriteUShort(uint16_t(i));
        s.WriteDouble(i * 0.5);
    }
    for (auto _ : state) {
        s.Seek(0, kStreamFromStart);
        double sum = 0;
        for (int32_t i = 0; i < kBytes / 16; ++i) {
            // The reads follow the order and widths of the writes above. Change one side alone and
            // the later values are put together from the wrong bytes. The sum gives every value
            // read a use.
            sum += s.ReadLong();
            sum += s.ReadShort();
            sum += s.ReadUShort();
            sum += s.ReadDouble();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBytes));
}
BENCHMARK(ReadTypedValues);

void ReadRawBlocks(benchmark::State& state) {
    TFastHandleStream s(100000);
    std::vector<unsigned char> block(4096, 1);
    for (int32_t done = 0; done < kBytes; done += 4096) s.WriteOrThrow(block.data(), 4096);
    for (auto _ : state) {
        s.Seek(0, kStreamFromStart);
        for (int32_t done = 0; done < kBytes; done += 4096) s.ReadOrThrow(block.data(), 4096);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kBytes));
}
BENCHMARK(ReadRawBlocks);

}  // namespace
