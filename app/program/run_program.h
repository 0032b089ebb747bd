#pragma once
// The program's main body: the application object, its main loop, then the teardown.
#include "framework/app/application.h"
#include <memory>

class LMenuBar;

class TXApplication : public LApplication {
public:
    TXApplication();
    ~TXApplication() override;
    bool HandleCommand(CommandT command, void* parameter) override;
    // The edition's menu bar.
    void PrepareToolbox() override;
    // Takes the Window menu's fixed item count once the menus are built.
    void InitializeProgram() override;

private:
    std::unique_ptr<LMenuBar> mMenuBar;
};

void RunProgram();
