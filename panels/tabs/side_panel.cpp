#include "panels/tabs/side_panel.h"

TPanel::~TPanel() = default;
