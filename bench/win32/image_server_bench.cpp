// Requests a second that the image server answers through the stand-in gateway: a 640x480
// picture, and a page (its picture drawn and cached, the template filled). The gateway
// times from its first connection to its last reply; the program serves on idle passes as
// it does when running. Run under wine from the test folder (it needs server_gateway.exe,
// Planets and Win32Data.qtr beside it):
//   caelix_image_server_bench.exe [--requests=N]
#include "app/server/image_server.h"
#include "scene/pane/scene.h"
#include "tests/app/server/win32/gateway_process.h"
#include "tests/app/win32/program_run_support.h"
#include <cstdio>
#include <fstream>

namespace {

int gRequests = 20;

class ImageServerBench : public program_test::ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        std::filesystem::create_directories(DataFolder() + "Server");
        WriteFile(DataFolder() + "Server/index.htm",
                  "<html><p><cx_var>Scene_Field_Of_View</cx_var></p>"
                  "<img src=\"?cmd=cached&amp;slot=<cx_var>slot</cx_var>&amp;id=<cx_var>id</cx_var>\"></html>");
        Start();
        ApplicationPreferences().mImageServerEnabled = true;
        TServer::StartIfServerFolder();
    }
    void TearDown() override {
        TServer::ShutDown();
        ProgramRun::TearDown();
    }
    // count requests served; the gateway's own line "<count> <ms> <bytes>".
    bool Serve(const std::string& request, int count, double& milliseconds, double& bytes) {
        const std::string requestFile = mRoot + "request.txt", outFile = mRoot + "timing.txt";
        WriteFile(requestFile, request);
        const DWORD code = server_test::RunGatewayWhileIdling(
            "repeat " + std::to_string(count) + " \"" + requestFile + "\" \"" + outFile + "\"", 30 + count * 5);
        if (code != 0) return false;
        int served = 0;
        std::ifstream(outFile) >> served >> milliseconds >> bytes;
        return served == count;
    }
    // The server's document draws at its window's scene size: made 640 x 480.
    static bool SizeServerScene(int16_t width, int16_t height) {
        TCaelixDoc* document = GetServerDocument();
        if (document == nullptr) return false;
        QDRect frame{};
        if (!document->GetScene()->GetFrameRectLocal(frame)) return false;
        document->GetWindow()->ResizeContentBy(int16_t(width - (frame.right - frame.left)),
                                               int16_t(height - (frame.bottom - frame.top)));
        return document->GetScene()->GetFrameRectLocal(frame) && frame.right - frame.left == width &&
               frame.bottom - frame.top == height;
    }
};

TEST_F(ImageServerBench, RequestsPerSecond) {
    ASSERT_NE(TServer::Get(), nullptr);
    double ms = 0, bytes = 0;
    ASSERT_TRUE(Serve("cmd=image", 1, ms, bytes));   // makes the server's document
    ASSERT_TRUE(SizeServerScene(640, 480));
    struct Row {
        const char* name;
        std::string request;
        double perSecond = 0, bytes = 0;
    } rows[] = {{"picture 640x480", "cmd=image&Scene_Field_Of_View=60"},
                {"page (picture drawn, cached)", "cmd=page&Scene_Field_Of_View=60"}};
    for (Row& row : rows) {
        ASSERT_TRUE(Serve(row.request, 2, ms, bytes)) << row.name;   // warm
        ASSERT_TRUE(Serve(row.request, gRequests, ms, bytes)) << row.name;
        row.perSecond = gRequests * 1000.0 / ms;
        row.bytes = bytes / gRequests;
    }
    std::printf("%-24s %10s %10s %12s\n", "request", "per second", "ms each", "reply bytes");
    for (const Row& row : rows)
        std::printf("%-24s %10.2f %10.1f %12.0f\n", row.name, row.perSecond, 1000.0 / row.perSecond, row.bytes);
    std::printf("page / picture time: %.2f\n", rows[0].perSecond / rows[1].perSecond);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--requests=", 11) == 0) gRequests = std::max(1, std::atoi(argv[i] + 11));
    testing::AddGlobalTestEnvironment(new caelix_test::ProgramEnvironment(argv[0]));
    return RUN_ALL_TESTS();
}
