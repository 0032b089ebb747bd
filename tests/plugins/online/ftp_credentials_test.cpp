// FTP addresses keep no password: it is cut out before an address is kept, and the store
// keys the password by user and host.
#include <gtest/gtest.h>

#include "plugins/online/ftp_credentials.h"

namespace {

TEST(FtpCredentials, ThePasswordIsCutOutOfTheAddress) {
    struct Case {
        const char* url;
        const char* kept;
        const char* target;
    } cases[] = {
        {"ftp://ann:s3cr@t@host.example/sky/now.jpg", "ftp://ann@host.example/sky/now.jpg", "Caelix FTP ann@host.example"},
        {"ftp://ann@host.example:2121/now.jpg", "ftp://ann@host.example:2121/now.jpg", "Caelix FTP ann@host.example:2121"},
        {"ftp://host.example/now.jpg", "ftp://host.example/now.jpg", ""},
        {"http://ann:pw@host.example/", "http://ann@host.example/", ""},
        {"not an address", "not an address", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutPassword(c.url), c.kept) << c.url;
        EXPECT_EQ(CredentialTarget(WithoutPassword(c.url)), c.target) << c.url;
    }
}

}  // namespace
