// Documents that write snapshots of the sky as they are opened: the user is asked first, a
// picture of the user's under the name the document gives stays as it was, and an upload
// that needs a password asks for it once, as the user agrees, never again from the timer.
#include "tour/tour_driver.h"
#include "tour/steps/typed_fields.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct Entry {
    const char* key;
    std::string value;
};

// A document with the tour's place and clock and the given snapshot settings.
std::string WriteSnapshotDocument(const std::string& path, const std::vector<Entry>& entries) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<!-- Caelix value list -->\r\n<values>\r\n";
    const std::vector<Entry> place = {{"Time_RunMode", "2"},      {"Location_Kind", "Surface"}, {"Location_Name", "London"},
                                      {"Body_Code", "4"},         {"Latitude", "51.5074"},      {"Longitude", "-0.1278"},
                                      {"Snapshot_Period", "1"}};
    for (const auto* list : {&place, &entries})
        for (const Entry& e : *list) out << "<entry key=\"" << e.key << "\" value=\"" << e.value << "\">\r\n";
    out << "</values>\r\n";
    return path;
}

std::string FreshFolder(tour::Driver& tour, const std::string& name) {
    const std::string folder = tour.OutputFolder() + "\\" + name;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WindowTitles(tour::Driver& tour) {
    std::string titles;
    for (HWND window : tour.TopWindows()) titles += "\"" + tour.Text(window) + "\" ";
    return titles;
}

using typed_fields::WaitForAlert;

// Opens the document as a double click on it does and answers the question it asks.
void OpenAnswering(tour::Driver& tour, const std::string& path, const std::string& title, const char* button) {
    tour.HandOver("\"" + path + "\"");
    HWND question = WaitForAlert(tour);
    tour.Screenshot(std::string("asked_") + title);
    TOUR_CHECK(question != nullptr, "opening " + title + " asked nothing; windows: " + WindowTitles(tour));
    tour.PressButton(question, button);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(question) || !IsWindowVisible(question); }, 8000),
               "the question stayed open");
}

// A file's time of its last write; 0 while it is not there.
long long WriteTime(const std::string& path) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    return error ? 0 : static_cast<long long>(time.time_since_epoch().count());
}

// Waits (bounded) until the snapshot file has been written twice, so that several periods
// of every open document have passed.
bool WaitForTwoSnapshots(tour::Driver& tour, const std::string& path, const std::function<void()>& look = {}) {
    long long first = 0;
    return tour.WaitUntil(
        [&] {
            if (look) look();
            const long long now = WriteTime(path);
            if (first == 0) first = now;
            return first != 0 && now != first;
        },
        60000);
}

void CloseDocument(tour::Driver& tour, const std::string& title) {
    HWND window = tour.FindWindowTitled("Caelix - " + title);
    if (window == nullptr) return;
    tour.CloseWindow(window);
    TOUR_CHECK(tour.WaitUntil([&] { return tour.FindWindowTitled("Caelix - " + title) == nullptr; }, 10000),
               title + " stayed open; windows: " + WindowTitles(tour));
}

}  // namespace

TOUR_STEP("G1", "input_document_snapshots_ask_and_spare_the_users_pictures") {
    const std::string folder = FreshFolder(tour, "snapshots");
    const std::string holiday = folder + "\\Holiday.jpg";
    const std::string picture = "a picture of the user's, not a snapshot";
    std::ofstream(holiday, std::ios::binary) << picture;
    const std::string sky = folder + "\\Sky.jpg";
    const std::string declined = folder + "\\Declined.jpg";
    auto toFile = [](const std::string& file) {
        return std::vector<Entry>{{"Snapshot_To_File", "Yes"}, {"Snapshot_File", "0, 0, " + file}};
    };
    OpenAnswering(tour, WriteSnapshotDocument(folder + "\\Declines.cxf", toFile(declined)), "Declines", "Don't Write");
    OpenAnswering(tour, WriteSnapshotDocument(folder + "\\Spares.cxf", toFile(holiday)), "Spares", "Write Snapshots");
    OpenAnswering(tour, WriteSnapshotDocument(folder + "\\Writes.cxf", toFile(sky)), "Writes", "Write Snapshots");
    for (const char* title : {"Declines", "Spares", "Writes"}) tour.WaitForWindow(std::string("Caelix - ") + title);

    const bool written = WaitForTwoSnapshots(tour, sky);
    tour.Screenshot("written");
    TOUR_CHECK(written, "Sky.jpg was not written twice (" + std::to_string(FileBytes(sky).size()) + " bytes)");
    TOUR_CHECK(FileBytes(holiday) == picture,
               "Holiday.jpg was replaced (" + std::to_string(FileBytes(holiday).size()) + " bytes)");
    TOUR_CHECK(!std::filesystem::exists(declined), "the declined document wrote Declined.jpg");
    for (const char* title : {"Declines", "Spares", "Writes"}) CloseDocument(tour, title);
}

TOUR_STEP("G2", "input_upload_password_is_asked_once_not_by_the_timer") {
    const std::string folder = FreshFolder(tour, "upload");
    const std::string sky = folder + "\\Uploaded.jpg";
    // Nothing listens on the discard port: no upload could succeed even with a password.
    const std::string document = WriteSnapshotDocument(
        folder + "\\Uploads.cxf", {{"Snapshot_To_File", "Yes"},
                                    {"Snapshot_File", "0, 0, " + sky},
                                    {"Snapshot_Upload", "Yes"},
                                    {"Snapshot_Upload_Address", "ftp://tour@127.0.0.1:9/sky.jpg"}});
    OpenAnswering(tour, document, "Uploads", "Write Snapshots");
    HWND prompt = tour.WaitForWindow("Caelix FTP tour@127.0.0.1", 15000);
    tour.Screenshot("password");
    tour.PressButton(prompt, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); }, 8000),
               "the password prompt stayed open after Cancel");
    tour.WaitForWindow("Caelix - Uploads");

    int promptsSeen = 0;
    const bool written = WaitForTwoSnapshots(tour, sky, [&] {
        if (tour.FindWindowTitled("Caelix FTP") != nullptr) ++promptsSeen;
    });
    tour.Screenshot("after");
    TOUR_CHECK(written, "Uploaded.jpg was not written twice");
    TOUR_CHECK(promptsSeen == 0 && tour.FindWindowTitled("Caelix FTP") == nullptr,
               "a password prompt came back after Cancel (" + std::to_string(promptsSeen) + " looks saw one); windows: " +
                   WindowTitles(tour));
    CloseDocument(tour, "Uploads");
}
