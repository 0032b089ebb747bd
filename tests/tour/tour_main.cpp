// The tour's runner: starts the program, runs the registered steps in the order of their keys,
// saves a screenshot after each, starts the program again after a step that failed, and ends
// the program whatever happened. The exit status is the number of failed steps.
// Usage: caelix_tour --program <Caelix.exe> --out <folder>
//        (CAELIX_TOUR_STEPS=word,word runs only the steps whose name holds one of the words)
#include "tour/tour_internal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <sstream>
#include <thread>

namespace tour {

std::vector<Step>& Steps() {
    static std::vector<Step> steps;
    return steps;
}

StepRegistration::StepRegistration(const char* order, const char* name, StepFunction function) {
    Steps().push_back(Step{order, name, function});
}

void Fail(const std::string& what) { throw Failure(what); }

std::string WindowsPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return path;
    std::string out = "Z:" + path;
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

void Log(Driver::State& state, const std::string& line) {
    std::printf("tour: %s\n", line.c_str());
    std::fflush(stdout);
    if (state.log) {
        state.log << line << "\n";
        state.log.flush();
    }
}

class Runner {
public:
    static int Run(const std::string& program, const std::string& output, const std::vector<std::string>& only);
};

namespace {

bool Wanted(const Step& step, const std::vector<std::string>& only) {
    if (only.empty()) return true;
    return std::any_of(only.begin(), only.end(),
                       [&](const std::string& word) { return step.name.find(word) != std::string::npos; });
}

std::vector<std::string> SplitWords(const char* text) {
    std::vector<std::string> words;
    if (text == nullptr) return words;
    std::stringstream in(text);
    std::string word;
    while (std::getline(in, word, ','))
        if (!word.empty()) words.push_back(word);
    return words;
}

// A step that runs longer than this has hung: the tour says which and ends, with the program.
constexpr DWORD kStepLimitMilliseconds = 180000;

// Watches the running step from a thread of its own, so that no step can hold up CI.
class Watchdog {
public:
    explicit Watchdog(Driver::State& state) : mState(state), mThread([this] { Watch(); }) {}
    ~Watchdog() {
        mDone = true;
        mThread.join();
    }
    void StepStarted() { mStarted = GetTickCount(); }
    void StepEnded() { mStarted = 0; }

private:
    void Watch() {
        while (!mDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const DWORD started = mStarted;
            if (started == 0 || GetTickCount() - started < kStepLimitMilliseconds) continue;
            Log(mState, "  FAILED step " + mState.stepOrder + "-" + mState.stepName + ": still running after " +
                            std::to_string(kStepLimitMilliseconds / 1000) + " s; the tour ends here");
            if (mState.process.hProcess != nullptr) TerminateProcess(mState.process.hProcess, 1);
            std::fflush(stdout);
            ExitProcess(103);
        }
    }
    Driver::State& mState;
    std::atomic<bool> mDone{false};
    std::atomic<DWORD> mStarted{0};
    std::thread mThread;
};

// One try of a step, with its screenshot and its line in the log; the failure, or empty.
// A failed try leaves a program as it starts for what comes next.
std::string RunStep(Driver& driver, Driver::State& state, Watchdog& watchdog, const Step& step) {
    state.shots = 0;
    const DWORD stepStart = GetTickCount();
    std::string failure;
    watchdog.StepStarted();
    try {
        if (!ProgramRunning(state)) StartProgram(state);
        step.function(driver);
    } catch (const Failure& e) {
        failure = e.what();
    } catch (const std::exception& e) {
        failure = std::string("error: ") + e.what();
    }
    std::string shot;
    try {
        shot = driver.Screenshot();
    } catch (const std::exception& e) {
        shot = std::string("(no screenshot: ") + e.what() + ")";
    }
    watchdog.StepEnded();
    const double seconds = double(GetTickCount() - stepStart) / 1000.0;
    char took[32];
    std::snprintf(took, sizeof took, "%.1f s", seconds);
    if (failure.empty()) {
        Log(state, "  passed (" + std::string(took) + "), " + shot);
        return failure;
    }
    Log(state, "  FAILED step " + step.order + "-" + step.name + ": " + failure);
    Log(state, "  screenshot: " + shot);
    // What comes next starts from a program as it starts, not from whatever this try left.
    try {
        EndProgram(state);
        ForgetStartSwitch(state);
        StartProgram(state);
    } catch (const std::exception& e) {
        Log(state, std::string("  could not start the program again: ") + e.what());
    }
    return failure;
}

}  // namespace

int Runner::Run(const std::string& program, const std::string& output, const std::vector<std::string>& only) {
    Driver driver;
    Driver::State state;
    driver.mState = &state;
    state.program = WindowsPath(program);
    state.output = WindowsPath(output);
    std::filesystem::create_directories(state.output);
    for (const auto& entry : std::filesystem::directory_iterator(state.output))
        if (entry.path().extension() == ".png") std::filesystem::remove(entry.path());
    state.log.open(state.output + "\\tour.log", std::ios::trunc);

    std::vector<Step> steps = Steps();
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.order < b.order; });
    int failed = 0, run = 0;
    const DWORD started = GetTickCount();
    try {
        StartProgram(state);
    } catch (const std::exception& e) {
        Log(state, std::string("FAILED to start the program: ") + e.what());
        EndProgram(state);
        return 100;
    }
    Watchdog watchdog(state);
    for (const Step& step : steps) {
        if (!Wanted(step, only)) continue;
        ++run;
        state.stepOrder = step.order;
        state.stepName = step.name;
        Log(state, "step " + step.order + "-" + step.name);
        // A step is tried a second time, from a fresh start, before it counts as failed: on a
        // loaded machine a start or a frame can outlast a wait. Both tries are in the log.
        for (int attempt = 1;; ++attempt) {
            const std::string failure = RunStep(driver, state, watchdog, step);
            if (failure.empty()) break;
            if (attempt == 2) {
                ++failed;
                break;
            }
            Log(state, "  trying the step again from a fresh start");
        }
    }
    EndProgram(state);
    char summary[160];
    std::snprintf(summary, sizeof summary, "%d steps, %d failed, %.1f s", run, failed,
                  double(GetTickCount() - started) / 1000.0);
    Log(state, summary);
    if (run == 0) {
        Log(state, "no step matched");
        return 101;
    }
    return failed;
}

}  // namespace tour

int main(int argc, char** argv) {
    std::string program, output;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--program") program = argv[++i];
        else if (option == "--out") output = argv[++i];
    }
    if (program.empty() || output.empty()) {
        std::fprintf(stderr, "usage: caelix_tour --program <Caelix.exe> --out <folder>\n");
        return 2;
    }
    try {
        return tour::Runner::Run(program, output, tour::SplitWords(std::getenv("CAELIX_TOUR_STEPS")));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tour: %s\n", e.what());
        return 102;
    }
}
