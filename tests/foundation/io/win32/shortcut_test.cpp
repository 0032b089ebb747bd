/*
 * Makes a real shell link through COM, resolves its spec in place and reads the file it then
 * names; a .lnk file of three meaningless bytes must be refused.
 */
#include "foundation/io/shortcuts.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/foundation/io/win32/shortcut_test_support.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>

namespace {

using io_test::MakeShortcut;

TEST(Shortcuts, ALinkResolvesToItsTarget) {
    HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::string folder = caelix_test::MakeScratchFolder("links");
    for (char& c : folder)
        if (c == '/') c = '\\';
    std::string target = folder + "target.txt";
    io_test::WriteFileBytes(target, {1, 2, 3});
    ASSERT_TRUE(MakeShortcut(folder + "Target.LNK", target));

    FSSpec spec = io_test::SpecOf(folder + "Target.LNK");
    EXPECT_TRUE(ResolveShortcutSpec(spec));
    // The target comes back as a short path: compare the files, not the texts.
    EXPECT_EQ(io_test::ReadFileBytes(FileSpecPath(spec)), (io_test::Bytes{1, 2, 3}));

    FSSpec broken = io_test::SpecOf(folder + "broken.lnk");
    io_test::WriteFileBytes(FileSpecPath(broken), {0, 1, 2});
    EXPECT_FALSE(ResolveShortcutSpec(broken));
    // CoUninitialize may only balance a successful start. If the thread already had another
    // threading model, the start failed and there is nothing to undo.
    if (SUCCEEDED(init)) CoUninitialize();
}

}  // namespace
