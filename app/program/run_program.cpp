#include "app/program/run_program.h"
#include "app/program/program_classes.h"
#include "framework/app/program_entry.h"
#include "app/product/product.h"
#include "framework/drawing/text_traits.h"
#include "framework/menus/menu_bar.h"
#include "framework/menus/window_menu.h"
#include <memory>

namespace {
void ExpandProductPlaceholders(LString& text) {
    if (TProduct* product = TProduct::Get(false)) product->ExpandTextMacros(text);
}
}  // namespace

TXApplication::TXApplication() { WindowMenu::Reset(); }

// The fonts of text traits live as long as the application object.
TXApplication::~TXApplication() {
    mMenuBar.reset();
    WindowMenu::Reset();
    DisposeFontTable();
}

void TXApplication::PrepareToolbox() {
    TProduct* product = TProduct::Get(true);
    mMenuBar = std::make_unique<LMenuBar>(product->GetMenuBarID());
    WindowMenu::SetMenuNumber(product->GetWindowMenuNumber());
    WindowMenu::SetTitleExpander(ExpandProductPlaceholders);
}

void TXApplication::InitializeProgram() { WindowMenu::RecordFixedItemCount(); }

bool TXApplication::HandleCommand(CommandT command, void* parameter) {
    // A new document is asked for; documents come with their own class.
    if (command == cmd_New) return true;
    if (command >= WindowMenu::kFirstWindowCommand) {
        WindowMenu::ShowWindow(command);
        return true;
    }
    return LApplication::HandleCommand(command, parameter);
}

void RunProgram() {
    StartQuickTimeMovies();
    if (!IsQuickTimeReady()) return;
    RegisterProgramClasses();
    auto application = std::make_unique<TXApplication>();
    application->RunEventLoop();
}
