// The image server's request path over arbitrary bytes from the gateway, as far as it runs
// without a document: the request taken from its exchange, the values it may change in the
// document, the template name it asks for and a page filled with every value it brought.
// Beyond memory safety: the request text stays within the bytes read; a view value taken is
// one of the view's keys with a finite number in its range, or a layer's switch; a template
// name taken is a plain page of the folder, never a device; and no value brings a '<' into
// the page.
//
// With CAELIX_SERVER_REQUEST_SEEDS=<folder> the target writes its seeds there and ends: the
// requests of a page as the program writes its view values, and of the picture link a page
// fills in.
#include "app/server/server_cache.h"
#include "app/server/server_exchange.h"
#include "app/server/server_pages.h"
#include "app/server/server_view_values.h"
#include "foundation/values/value_list.h"
#include "plugins/online/url_text.h"
#include "foundation/os/program_folder.h"
#include "fuzz_string_lists.h"
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string_view View(const LString& s) { return {reinterpret_cast<const char*>(s.TextPtr()), s.Length()}; }

// The string lists the request path reads, as the program's resource file holds them.
void InstallStrings() {
    InstallFuzzStringLists(
        "request-fuzz",
        {{10086, {{2, "Scene_Gaze_Latitude"}, {3, "Scene_Gaze_Longitude"}, {4, "Scene_Field_Of_View"}}},
         {10089, {{10, "Elevation"}, {11, "Latitude"}, {12, "Longitude"}, {13, "Time_Zone_Seconds"}}},
         {10090, {{1, "Time_JulianDay"}}},
         {10091, {{1, "_Shown"}}},
         {kServerKeysID, {{1, "cmd"}, {3, "slot"}, {4, "id"}, {6, "page"}}},
         {kServerCommandsID, {{1, "page"}, {2, "cached"}, {3, "image"}, {6, "index.htm"}}}});
}

// The view's keys and their ranges, as the server's document may take them.
struct Range {
    const char* key;
    double lowest, highest;
    bool whole;
};
constexpr Range kRanges[] = {
    {"Time_JulianDay", 0.0, 5373484.5, false},   {"Latitude", -90.0, 90.0, false},
    {"Longitude", -180.0, 180.0, false},         {"Elevation", -12000.0, 1.0e6, false},
    {"Time_Zone_Seconds", -50400.0, 50400.0, true}, {"Scene_Gaze_Latitude", -90.0, 90.0, false},
    {"Scene_Gaze_Longitude", -360.0, 360.0, false}, {"Scene_Field_Of_View", 1.0e-6, 360.0, false},
};

bool IsLayerSwitch(std::string_view key) {
    constexpr std::string_view kShown = "_Shown";
    if (key.size() <= kShown.size() || !key.ends_with(kShown)) return false;
    for (char c : key.substr(0, key.size() - kShown.size()))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ' ') return false;
    return true;
}

void CheckViewValue(const TValueList& view, const LStr255& key) {
    const std::string_view name = View(key);
    for (const Range& range : kRanges) {
        if (name != range.key) continue;
        double number = NAN;
        if (!view.GetDouble(key, number) || !std::isfinite(number)) std::abort();
        if (number < range.lowest || number > range.highest) std::abort();
        if (range.whole && number != std::floor(number)) std::abort();
        return;
    }
    if (!IsLayerSwitch(name)) std::abort();
}

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    for (size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - ending.size() + i])) != ending[i]) return false;
    return true;
}

// A name taken must stay a plain page of the templates' folder, and no device.
void CheckTemplateName(const LStr255& name) {
    const std::string_view text = View(name);
    if (text.find_first_of("/\\:") != std::string_view::npos || text.find("..") != std::string_view::npos) std::abort();
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20) std::abort();
    if (!EndsWithNoCase(text, ".htm") && !EndsWithNoCase(text, ".html")) std::abort();
    std::string stem(text.substr(0, text.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (stem == device) std::abort();
    if (stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && std::isdigit(stem[3])) std::abort();
}

// The page's own mark-up: every '<' of the reply must start one of these.
constexpr std::string_view kMarkup[] = {"<html>", "<body>", "<p title=\"", "</p>", "</body>", "</html>"};

// A page with each value of the list twice, in an attribute and in the text.
std::string PageOf(const TValueList& values) {
    std::string page = "<html><body>";
    for (ArrayIndexT i = 1; i <= values.CountPairs(); ++i) {
        LStr255 key;
        values.Pairs().ItemAt(i)->GetKey(key);
        const std::string_view name = View(key);
        // A key that is mark-up itself cannot name a tag's value.
        if (name.find_first_of("<>") != std::string_view::npos) continue;
        const std::string tag = "<cx_var>" + std::string(name) + "</cx_var>";
        page += "<p title=\"" + tag + "\">" + tag + "</p>";
    }
    return page + "</body></html>";
}

void CheckPage(const std::string_view reply) {
    for (size_t at = reply.find('<'); at != std::string_view::npos; at = reply.find('<', at + 1)) {
        bool own = false;
        for (std::string_view markup : kMarkup) own = own || reply.substr(at).starts_with(markup);
        // The reply may end inside the page's own mark-up.
        for (std::string_view markup : kMarkup) own = own || markup.starts_with(reply.substr(at));
        if (!own) std::abort();
    }
}

// ---- seeds ----

// A request as the gateway forwards it: each key and value escaped as one value.
std::string QueryOf(const TValueList& values) {
    std::string query;
    for (ArrayIndexT i = 1; i <= values.CountPairs(); ++i) {
        LStr255 key, value;
        values.Pairs().ItemAt(i)->GetKey(key);
        values.Pairs().ItemAt(i)->GetValue(value);
        if (!query.empty()) query += '&';
        query += EscapeURLValue(key.TextPtr(), key.Length()) + "=" + EscapeURLValue(value.TextPtr(), value.Length());
    }
    return query;
}

void WriteSeed(const std::filesystem::path& folder, const char* name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

void WriteSeeds(const char* folder) {
    std::filesystem::create_directories(folder);
    // A page request: the view values as the server writes them into its document.
    TValueList asked(nullptr);
    std::string query = "Time_JulianDay=2461041.25&Latitude=52.52&Longitude=13.4&Elevation=34&Time_Zone_Seconds=3600&"
                        "Scene_Gaze_Latitude=30&Scene_Gaze_Longitude=180&Scene_Field_Of_View=60&Stars_Shown=Yes&"
                        "Planets_Shown=No&Time_JulianDay_Extra=1";
    asked.SetFromQuery(query.data());
    TValueList page(nullptr);
    CopyViewValues(asked, page);
    page.SetString(kServerKeysID, 1, LStr255(kServerCommandsID, kServerPageCommand), false);
    page.SetString(kServerKeysID, kServerTemplateKey, LStr255(kServerCommandsID, kServerDefaultTemplateItem), false);
    WriteSeed(folder, "page", QueryOf(page));
    // The picture link a page fills in with its slot and id.
    TValueList stored(nullptr);
    stored.SetLong(kServerKeysID, kServerSlotKey, 7, false);
    stored.SetLong(LStr255(kServerKeysID, kServerIdKey), uint32_t(4000000123u), false);
    ServerExchange link(16, 4096);
    FillTemplate("cmd=cached&slot=<cx_var>slot</cx_var>&id=<cx_var>id</cx_var>", stored, link);
    WriteSeed(folder, "cached_link", std::string(link.reply.get(), size_t(link.replyLength)));
    // Values that are mark-up, and a template name that is a device.
    TValueList hostile(nullptr);
    hostile.SetString(kServerKeysID, kServerTemplateKey, LStr255("COM1.htm"), false);
    hostile.SetString(LStr255("Stars_Shown"), LStr255("<script>\"'&"), false);
    hostile.SetString(LStr255("Latitude"), LStr255("1e999"), false);
    WriteSeed(folder, "hostile", QueryOf(hostile));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // With the media layer marked as running, containers release their storage when they go.
    gQuickTimeRunning = true;
    InstallStrings();
    if (const char* folder = std::getenv("CAELIX_SERVER_REQUEST_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 16)) return 0;
    // The request buffer as the pipe fills it: exactly the bytes read, and the closing room.
    ServerExchange exchange(int32_t(size), 1 << 16);
    std::memcpy(exchange.request.get(), data, size);
    exchange.requestLength = int32_t(size);
    if (!IsExchangeReady(exchange)) std::abort();
    const std::string_view text = RequestText(exchange);
    if (text.data() != exchange.request.get() || text.size() > size || text.find('\0') != std::string_view::npos)
        std::abort();
    std::string query(text);
    TValueList values(nullptr);
    values.SetFromQuery(query.data());

    TValueList view(nullptr);
    CopyViewValues(values, view);
    for (ArrayIndexT i = 1; i <= view.CountPairs(); ++i) {
        LStr255 key;
        view.Pairs().ItemAt(i)->GetKey(key);
        CheckViewValue(view, key);
    }

    LStr255 name(kServerCommandsID, kServerDefaultTemplateItem);
    values.GetString(kServerKeysID, kServerTemplateKey, name);
    if (IsServerTemplateName(name)) CheckTemplateName(name);

    FillTemplate(PageOf(values), values, exchange);
    if (exchange.replyLength < 0 || exchange.replyLength > exchange.replyCapacity) std::abort();
    CheckPage({exchange.reply.get(), size_t(exchange.replyLength)});
    return 0;
}
