// The figure sets as items of the constellation menus: choosing one makes it current.
#include "framework/menus/menu_bar.h"
#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_options.h"

void TConstellationDI::AddFigureSetMenuItems() const {
    LMenuBar* bar = LMenuBar::GetCurrent();
    if (bar == nullptr) return;
    for (LMenu* menu = nullptr; bar->NextMenu(menu);) {
        // Only menus that already hold the figures command receive the sets.
        if (menu->PositionOfCommand(cmd_ConstellationFigures) == 0) continue;
        bool separated = false;
        for (const auto& set : mFigureSets) {
            const uint32_t id = uint32_t(set->GetId());
            // Skipping ids already in the menu makes a repeated call add nothing, and the
            // separator waits for the first set that is really added.
            if (id > kLastFigureSetCommand || menu->PositionOfCommand(CommandT(id)) != 0) continue;
            if (!separated) menu->AddCommandItem(LStr255("-"), 0, menu->ItemCount(), true);
            separated = true;
            LStr255 text;
            const LStr255& name = set->GetDisplayName();
            // A menu takes a single '&' as the mark of a shortcut letter, so each is doubled:
            // "A&B" is added as "A&&B".
            for (int i = 1; i <= name.Length(); ++i) {
                text.AppendChar(name[i]);
                if (name[i] == '&') text.AppendChar('&');
            }
            menu->AddCommandItem(text, CommandT(id), menu->ItemCount());
        }
    }
}
