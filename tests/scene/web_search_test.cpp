// The find panel's web search: only web templates, the typed text escaped as one value and
// put in once, the address never cut at 255 bytes, and nothing without a browser.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plugins/links/web_links.h"
#include "scene/find/search_query.h"

namespace {

// The text is taken by pointer and length, not up to a zero byte. An LStr255 holds at most 255
// bytes, which is the limit the 300-byte test below leans on.
LStr255 Str(const std::string& text) {
    LStr255 s;
    s.AssignRaw(text.data(), text.size());
    return s;
}

// Stands in for the browser: it keeps each address it is handed and reports success, so a true
// result from UNetscape::OpenURL means that the address got this far.
class RecordingConnector : public TInternetConnector {
public:
    bool OpenURL(const char* url) override {
        // The characters are copied into a string of its own, so the record does not depend on how
        // long the caller keeps the pointer.
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class WebSearch : public ::testing::Test {
protected:
    // The connector is shared by the whole program while this object lives only as long as one
    // test. It is therefore put in before each test and taken out in TearDown, or later tests
    // would call through a dangling pointer.
    void SetUp() override { UNetscape::SetConnector(&connector); }
    void TearDown() override { UNetscape::SetConnector(nullptr); }
    RecordingConnector connector;
};

TEST(WebSearchAddress, TheTextGoesInOnceAsOneEscapedValue) {
    struct Case {
        const char* templ;
        std::string text;
        std::string address;
    } cases[] = {
        {"https://x.example/?q=_n_", "M 31", "https://x.example/?q=M%2031"},
        {"https://x.example/?q=_n_&lang=en", "A&B=C", "https://x.example/?q=A%26B%3DC&lang=en"},
        {"https://x.example/?q=_n_", "100%", "https://x.example/?q=100%25"},
        {"https://x.example/?q=_n_", "\"><script>", "https://x.example/?q=%22%3E%3Cscript%3E"},
        // A typed placeholder is not expanded again, and only the first one is replaced.
        {"https://x.example/?q=_n_&r=_n_", "_n_", "https://x.example/?q=_n_&r=_n_"},
        {"HTTP://x.example/_n_", "a/b?c#d", "HTTP://x.example/a%2Fb%3Fc%23d"},
        {"https://x.example/", "VEGA", "https://x.example/"},   // no placeholder
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeWebSearchAddress(Str(c.templ), Str(c.text)), c.address) << c.templ << " / " << c.text;
}

TEST(WebSearchAddress, OnlyWebTemplatesAreTaken) {
    // The last template fails for its leading space alone. Spaces are trimmed only by
    // UNetscape::OpenURL, tested at the end, not when the address is made.
    for (const char* templ : {"file:///C:/_n_", "javascript:alert('_n_')", "mailto:_n_", "", " https://x/_n_"})
        EXPECT_EQ(MakeWebSearchAddress(Str(templ), Str("VEGA")), "") << templ;
}

TEST(WebSearchAddress, ALongTextMakesAnAddressLongerThan255Bytes) {
    const std::string text(255, '&');
    const std::string address = MakeWebSearchAddress(Str("https://x.example/?q=_n_"), Str(text));
    // Each of the 255 ampersands becomes the three bytes %26, so the address is 21 + 765 = 786
    // bytes long.
    EXPECT_EQ(address.size(), std::strlen("https://x.example/?q=") + 3 * 255);
    EXPECT_EQ(address.substr(address.size() - 6), "%26%26");
}

TEST_F(WebSearch, TheQueryOpensTheTemplateWithItsNormalisedText) {
    TSearchQuery query(Str("  andromeda & m 31 "), kMatchBeginsWith, kAllCategories, 40);
    query.SearchWeb();
    ASSERT_EQ(connector.opened.size(), 1u);
    const std::string& url = connector.opened[0];
    EXPECT_EQ(url.substr(0, 8), "https://");
    // The query trims the ends and turns the text to capitals before it is escaped, so the inner
    // spaces and the ampersand arrive as %20%26%20.
    EXPECT_NE(url.find("ANDROMEDA%20%26%20M%2031"), std::string::npos) << url;
    EXPECT_EQ(url.find("_n_"), std::string::npos) << url;
}

TEST_F(WebSearch, ThreeHundredTypedBytesKeepTheFirst255Whole) {
    TSearchQuery query(Str(std::string(300, '%')), kMatchBeginsWith, kAllCategories, 40);
    query.SearchWeb();
    ASSERT_EQ(connector.opened.size(), 1u);
    const std::string& url = connector.opened[0];
    size_t count = 0;
    // The search resumes three bytes on, just past the escape it found. An address cut at 255
    // bytes could hold no more than 85 of these escapes.
    for (size_t at = url.find("%25"); at != std::string::npos; at = url.find("%25", at + 3)) ++count;
    EXPECT_EQ(count, 255u) << url;
}

TEST(WebSearchWithoutBrowser, NothingIsOpened) {
    UNetscape::SetConnector(nullptr);
    TSearchQuery query(Str("Vega"), kMatchBeginsWith, kAllCategories, 40);
    query.SearchWeb();   // no connector: nothing to reach, nothing fails
    EXPECT_FALSE(UNetscape::OpenURL(std::string("https://x.example/")));
}

TEST_F(WebSearch, OpeningTrimsEscapesUnsafeCharactersAndRefusesOtherSchemes) {
    EXPECT_TRUE(UNetscape::OpenURL(std::string("  https://x.example/a b<c>%41  ")));
    EXPECT_FALSE(UNetscape::OpenURL(std::string("file:///C:/Windows/notepad.exe")));
    ASSERT_EQ(connector.opened.size(), 1u);
    // An existing escape such as %41 stays as it is here, because OpenURL takes a finished
    // address; MakeWebSearchAddress, which takes typed text, turns a percent sign into %25.
    EXPECT_EQ(connector.opened[0], "https://x.example/a%20b%3Cc%3E%41");
}

}  // namespace
