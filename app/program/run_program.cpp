#include "app/program/run_program.h"
#include "app/program/program_classes.h"
#include "framework/app/program_entry.h"
#include "framework/drawing/text_traits.h"
#include <memory>

// The fonts of text traits live as long as the application object.
TXApplication::~TXApplication() { DisposeFontTable(); }

bool TXApplication::HandleCommand(CommandT command, void* parameter) {
    // A new document is asked for; documents come with their own class.
    if (command == cmd_New) return true;
    return LApplication::HandleCommand(command, parameter);
}

void RunProgram() {
    StartQuickTimeMovies();
    if (!IsQuickTimeReady()) return;
    RegisterProgramClasses();
    auto application = std::make_unique<TXApplication>();
    application->RunEventLoop();
}
