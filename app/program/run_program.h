#pragma once
// The program's main body: the application object, its main loop, then the teardown.
#include "framework/app/application.h"

class TXApplication : public LApplication {
public:
    ~TXApplication() override;
    bool HandleCommand(CommandT command, void* parameter) override;
};

void RunProgram();
