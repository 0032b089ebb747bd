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
        // A password with a slash in it, as typed.
        {"ftp://ann:pa/ss@host.example/sky/now.jpg", "ftp://ann@host.example/sky/now.jpg", "Caelix FTP ann@host.example"},
        {"ftp://ann:a/b@c@host.example/x@y/now.jpg", "ftp://ann@host.example/x@y/now.jpg", "Caelix FTP ann@host.example"},
        {"ftp://ann:/@host.example/now.jpg", "ftp://ann@host.example/now.jpg", "Caelix FTP ann@host.example"},
        // A port and a path with '@' in it are no password.
        {"ftp://host.example:21/dir@x/now.jpg", "ftp://host.example:21/dir@x/now.jpg", ""},
        {"ftp://host.example/dir@x/now.jpg", "ftp://host.example/dir@x/now.jpg", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutPassword(c.url), c.kept) << c.url;
        EXPECT_EQ(CredentialTarget(WithoutPassword(c.url)), c.target) << c.url;
    }
}

int gAsked = 0;
bool Decline(const std::string&, std::string&) { return ++gAsked, false; }
bool Answer(const std::string&, std::string& password) { return ++gAsked, password = "typed", true; }

// The snapshots upload from a timer: an upload never asks, and the question asked as the
// output is set up is asked once per address, a refusal kept.
TEST(FtpCredentials, UploadsNeverAskAndADeclinedQuestionIsNotAskedAgain) {
    const char* url = "ftp://ann@host.example/now.jpg";
    FSSpec file{};
    gAsked = 0;
    TStoredPasswordUploader declining(Decline);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(declining.Upload(url, file));
    EXPECT_EQ(gAsked, 0);
    declining.PrepareUpload(url);
    declining.PrepareUpload("ftp://ann:pw@host.example/other.jpg");   // the same user and host
    EXPECT_EQ(gAsked, 1);
    declining.PrepareUpload("ftp://bob@host.example/now.jpg");
    EXPECT_EQ(gAsked, 2);
    declining.PrepareUpload("ftp://host.example/now.jpg");   // no user: nothing to ask
    EXPECT_EQ(gAsked, 2);

    gAsked = 0;
    TStoredPasswordUploader answering(Answer);
    answering.PrepareUpload(url);
    answering.PrepareUpload(url);
    EXPECT_EQ(gAsked, 1) << "an answer waits for the upload";
    EXPECT_FALSE(answering.Upload(url, file));   // the host builds' server takes nothing
    answering.PrepareUpload(url);
    EXPECT_EQ(gAsked, 2) << "a password the server refused is asked for again when the output is set";
}

}  // namespace
