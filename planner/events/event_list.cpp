/*
 * Keeps one list of events in memory, loaded on first use and searched by date. A load takes the
 * folder's files in name order, cuts them into lines, turns usable lines into events, sorts by day
 * and sends one warning for what failed. Failures collect in a problem list, so a bad file does
 * not stop the others. The search bisects and needs sorted events: LoadEventFolder sorts, while
 * LoadEventFile and Append only add at the end.
 */
#include "planner/events/event_list.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/foundation_string_lists.h"
#include "foundation/io/text_lines.h"
#include "foundation/os/program_folder.h"

namespace {

constexpr size_t kLongestLine = 255;
constexpr int16_t kProblemMessageItem = 15;
constexpr int16_t kProblemFurtherItem = 16;
constexpr size_t kProblemsNamed = 5;

bool IsTextFileName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = char(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".TXT";
}

// Lines of two characters or fewer, and lines of blanks, tabs and line ends only, say nothing.
bool IsUsable(const std::string& line) {
    if (line.size() <= 2 || line.compare(0, 2, "//") == 0) return false;
    return line.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace

void TInterestingEventList::ReadLines(const std::string& text, const std::string& name) {
    int32_t number = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        ++number;
        std::string line = text.substr(at, end - at);
        size_t next = end;
        if (line.size() > kLongestLine) {
            // Its first 255 characters are the line; the rest is read as the next one.
            mProblems.push_back({name, number});
            line.resize(kLongestLine);
            next = at + kLongestLine;
        } else if (next < text.size()) {
            next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
        }
        at = next;
        if (!IsUsable(line)) continue;
        auto event = std::make_unique<TInterestingEvent>();
        try {
            event->ReadFromLine(LStr255(line.c_str()));
        } catch (...) {
            mProblems.push_back({name, number});
            return;
        }
        mEvents.push_back(std::move(event));
    }
}

void TInterestingEventList::LoadEventFile(const std::filesystem::path& file) {
    // Binary mode leaves the line ends as stored; ReadLines tells CR, LF and CR LF apart itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        mProblems.push_back({file.filename().string(), 0});
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ReadLines(text, file.filename().string());
}

void TInterestingEventList::LoadEventFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<std::filesystem::path> files;
    // With error codes a folder that cannot be listed does not throw: the loop ends and the files
    // found so far are loaded.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && IsTextFileName(it->path())) files.push_back(it->path());
    // Directory order is unspecified; sorting the paths, with the stable sort by day later, leaves
    // events of the same instant in file and line order.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) LoadEventFile(file);
    Sort();
    ReportProblems();
}

void TInterestingEventList::Sort() {
    std::stable_sort(mEvents.begin(), mEvents.end(),
                     [](const auto& a, const auto& b) { return a->julianDay < b->julianDay; });
}

int32_t TInterestingEventList::FindEventIndexByDate(double julianDay) const {
    const int32_t count = GetCount();
    int32_t low = 1, high = count, middle = 1;
    double difference = 0.0;
    while (low <= high) {
        middle = (low + high) / 2;
        difference = ItemAt(middle)->julianDay - julianDay;
        if (difference == 0.0) break;
        if (difference > 0.0) high = middle - 1;
        else low = middle + 1;
    }
    // The last probe is either the first later event or the one just before it, which needs one
    // step on. For days 10, 20, 30 and a search for 15, the probes are 2 and 1; event 1 is
    // earlier, so the answer is 2.
    if (difference <= 0.0 && middle < count) ++middle;
    return middle;
}

// One warning for the whole load: how many lines failed, and where the first few are.
void TInterestingEventList::ReportProblems() const {
    if (mProblems.empty()) return;
    LStr255 message(kFileWarningsListID, kProblemMessageItem);
    LStr255 count;
    count.AppendLong(int32_t(mProblems.size()));
    const std::string text(reinterpret_cast<const char*>(message.TextPtr()), message.Length());
    const size_t star = text.find('*');
    std::string expanded = star == std::string::npos ? text : text.substr(0, star) +
        std::string(reinterpret_cast<const char*>(count.TextPtr()), count.Length()) + text.substr(star + 1);
    std::string further(reinterpret_cast<const char*>(LStr255(kFileWarningsListID, kProblemFurtherItem).TextPtr()),
                        LStr255(kFileWarningsListID, kProblemFurtherItem).Length());
    // With seven problems the message counts 7, but only the first five are named here, each as
    // file and line.
    for (size_t i = 0; i < mProblems.size() && i < kProblemsNamed; ++i)
        further += (i == 0 ? " " : ", ") + mProblems[i].file + " " + std::to_string(mProblems[i].line);
    if (further.size() > kLongestLine) further.resize(kLongestLine);
    if (expanded.size() > kLongestLine) expanded.resize(kLongestLine);
    // The data files' warning goes where the program sends it (nowhere without a handler).
    const DataFileWarningProc proc = SetDataFileWarningProc(nullptr);
    SetDataFileWarningProc(proc);
    if (proc != nullptr) proc(LStr255(expanded.c_str()), LStr255(further.c_str()));
}

namespace {

std::unique_ptr<TInterestingEventList>& HeldList() {
    static std::unique_ptr<TInterestingEventList> list;
    return list;
}

}  // namespace

// Destroys the events too, so references to the list and pointers from ItemAt end here.
void ForgetInterestingEventList() { HeldList().reset(); }

TInterestingEventList& GetInterestingEventList() {
    std::unique_ptr<TInterestingEventList>& list = HeldList();
    if (!list) {
        // Held before the load starts, so a warning handler that asks for the list gets this one,
        // already sorted, instead of starting a second load.
        list = std::make_unique<TInterestingEventList>();
        const LStr255 name(kInterestingEventTextsListID, 1);
        list->LoadEventFolder(std::filesystem::path(ApplicationFolderPath) /
                              std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()));
    }
    return *list;
}
