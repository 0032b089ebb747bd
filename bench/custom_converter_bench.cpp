// The custom catalogue converter on a source of a million objects: both passes (sorting the
// lines by declination into its own file, then building the catalogue on the 80 x 50 grid).
// One iteration is one whole conversion; the peak resident size of the process is reported.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "foundation/io/file_stream.h"
#include "stars/converters/custom_converter.h"
#include "toolbox/resource_files.h"

namespace {

constexpr int kObjects = 1000000;

// The fixed seed gives the same objects on each run, so timings can be compared.
std::string WriteMillionObjects(const std::string& folder) {
    const std::string path = folder + "/million.txt";
    std::ofstream out(path, std::ios::binary);
    out << "#Custom\tName\tMillion\n#Custom\tCount\t" << kObjects << "\n#Custom\tColumn\t1\tMajor Axis\n";
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> ra(0.0, 360.0), z(-1.0, 1.0), magnitude(2.0, 18.0);
    char line[160];
    for (int i = 1; i <= kObjects; ++i) {
        // Drawing the sine of the declination evenly spreads the objects evenly over the sphere;
        // drawing the angle itself would crowd them at the poles. A draw of 0.5 gives 30 degrees.
        const double dec = std::asin(z(random)) * 180.0 / 3.14159265358979323846;
        // The last field cycles from 0.5 to 19.5; object 25 gets 5.5.
        std::snprintf(line, sizeof line, "%d\t6\t%.2f\t%d\t%.6f\t%.6f\tObject %d\t%.1f\n", i, magnitude(random), i % 50,
                      ra(random), dec, i, 0.5 + (i % 20));
        out << line;
    }
    return path;
}

void BM_ConvertMillionObjects(benchmark::State& state) {
#ifdef CAELIX_BENCH_RESOURCES
    FSSpec resources;
    if (MakeFileSpecFromPath(CAELIX_BENCH_RESOURCES, &resources) == noErr)
        SetProgramResourceFile(OpenResourceFile(resources, kReadPermission));
#endif
    // Converter messages are swallowed during the run, and the procedure is cleared again at the
    // end.
    SetConverterMessageProc([](const LString&, const LString&) {});
    const std::string folder = std::filesystem::temp_directory_path().string() + "/caelix-converter-bench";
    std::filesystem::create_directories(folder);
    const std::string source = WriteMillionObjects(folder), target = folder + "/million.dat";
    FSSpec sourceSpec, targetSpec;
    PathToFileSpec(source.c_str(), sourceSpec);
    PathToFileSpec(target.c_str(), targetSpec);
    bool built = false;
    for (auto _ : state) {
        // Opening the stream is timed with the conversion, while writing the source happened
        // before the loop and is not.
        LFileStream stream(sourceSpec);
        stream.OpenData(1);
        TCustomConverter converter(stream);
        built = converter.Convert(&targetSpec);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes. It is the peak of the whole process so far, so it
    // includes writing the source and any benchmark run earlier.
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    if (built) state.counters["file_MB"] = double(std::filesystem::file_size(target)) / 1048576.0;
    else state.SkipWithError("the conversion failed");
    SetConverterMessageProc(nullptr);
    // The folder goes last, because the size of the target is read from it just above.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ConvertMillionObjects)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
