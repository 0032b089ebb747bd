// The image server's pages: which template names a request may ask for, and templates
// filled with the request's values, which never become mark-up.
#include "app/server/server_exchange.h"
#include "app/server/server_pages.h"
#include "foundation/values/value_list.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Tests three stages of answering a page request: judging the template's name, filling the
// template with the query's values, and checking the exchange record that holds request and reply.
// Replies are read by replyLength, not up to a terminator, so a reply that fills its buffer to the
// last byte is compared correctly.
std::string Reply(const ServerExchange& exchange) { return {exchange.reply.get(), size_t(exchange.replyLength)}; }

std::string Filled(const std::string& text, const char* query, int32_t capacity = 4096) {
    TValueList values(nullptr);
    // SetFromQuery takes a writable buffer, so the query is copied out of its literal first.
    std::string buffer(query);
    values.SetFromQuery(buffer.data());
    ServerExchange exchange(16, capacity);
    FillTemplate(text, values, exchange);
    return Reply(exchange);
}

}  // namespace

// Windows reserves device names whatever extension follows, so the part before the first dot
// decides: "NUL .htm" and "lpt9.x.html" are refused even with a space or a second dot. COM10,
// console and auxiliary merely begin like a device and pass.
TEST(ServerTemplateName, OnlyBareHtmlNamesOfTheFolderPass) {
    struct Case {
        const char* name;
        bool allowed;
    } cases[] = {
        {"index.htm", true},   {"Sky Page.HTML", true}, {"a.html", true},
        {"../x.htm", false},   {"..\\x.htm", false},    {"sub/x.htm", false},
        {"C:x.htm", false},    {"x.htm.exe", false},    {"x.txt", false},
        {".htm", false},       {"..htm", false},        {"", false},
        {"x.htmlx", false},    {"a..b.htm", false},     {"x\tx.htm", false},
        {"COM1.htm", false},   {"AUX.html", false},     {"con.htm", false},
        {"NUL .htm", false},   {"lpt9.x.html", false},  {"CONOUT$.htm", false},
        {"COM10.htm", true},   {"console.htm", true},   {"auxiliary.html", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsServerTemplateName(LStr255(c.name)), c.allowed) << c.name;
    // The longest name a request can carry is read to its end, and no further.
    EXPECT_TRUE(IsServerTemplateName(LStr255((std::string(251, 'n') + ".htm").c_str())));
}

// The query is decoded before the value is escaped: %3C becomes "<" and then "&lt;", while "+"
// becomes a space. A tag naming a value the query lacks leaves nothing behind.
TEST(ServerTemplate, ValuesReplaceTheirTagsEscaped) {
    struct Case {
        std::string text;
        const char* query;
        std::string expected;
    } cases[] = {
        {"plain <b>page</b>", "a=1", "plain <b>page</b>"},
        {"[<cx_var>a</cx_var>][<cx_var>b</cx_var>]", "a=1+2&b=%41%42", "[1 2][AB]"},
        {"x<cx_var>missing</cx_var>y", "a=1", "xy"},
        {"<cx_var>v</cx_var>", "v=%3Cscript%3E%26%22%27", "&lt;script&gt;&amp;&quot;&#39;"},
        {"<cx_var>v</cx_var>", "v=<i>", "&lt;i&gt;"},
        {"a<cx_var>v</cx_var>b<cx_var>v", "v=1", "a1b<cx_var>v"},   // unclosed: the rest as it stands
        {"<cx_var>v", "v=1", "<cx_var>v"},
        {"<cx_var></cx_var>!", "v=1", "!"},
    };
    for (const Case& c : cases) EXPECT_EQ(Filled(c.text, c.query), c.expected) << c.text;
}

TEST(ServerTemplate, TheReplyStopsAtItsCapacity) {
    EXPECT_EQ(Filled("abcdef", "", 4), "abcd");
    // The capacity counts bytes after escaping: "ab" and "&amp;" need 7, so the reply is cut at 5,
    // in the middle of the entity.
    EXPECT_EQ(Filled("ab<cx_var>v</cx_var>", "v=%26", 5), "ab&am");
}

TEST(ServerExchangeRecord, OnlyASoundRecordIsHandled) {
    // Both buffers hold 8 bytes. A record is ready with a request of 3 and an empty reply, but not
    // with a reply already begun or a request length of 9, past its buffer.
    ServerExchange exchange(8, 8);
    EXPECT_FALSE(IsExchangeReady(exchange));   // nothing received
    exchange.requestLength = 3;
    EXPECT_TRUE(IsExchangeReady(exchange));
    exchange.replyLength = 1;
    EXPECT_FALSE(IsExchangeReady(exchange));
    exchange.replyLength = 0;
    exchange.requestLength = 9;
    EXPECT_FALSE(IsExchangeReady(exchange));
}

TEST(ServerExchangeRecord, TheRequestEndsAtItsFirstNulOrItsLength) {
    ServerExchange exchange(8, 8);
    // Seven characters and the literal's own terminator make the 8 bytes. The length of 7 reaches
    // beyond the inner NUL, so it is the NUL that ends the text.
    std::memcpy(exchange.request.get(), "a=1\0b=2", 8);
    exchange.requestLength = 7;
    EXPECT_EQ(RequestText(exchange), "a=1");
    // Now the buffer is full and has no NUL in it, so the length alone ends the text.
    std::memcpy(exchange.request.get(), "abcdefgh", 8);
    exchange.requestLength = 5;
    EXPECT_EQ(RequestText(exchange), "abcde");
}
