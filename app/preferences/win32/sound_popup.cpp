#include "app/preferences/win32/sound_popup.h"
#include "app/startup/startup_services.h"

TSoundPopup::TSoundPopup(LStream* stream) : LPopupButton(stream) {
    if (const SoundSetState* sets = GetProgramSoundSets()) {
        for (const SoundSet& set : sets->sets) AppendItem(set.itemText);
    }
}

TSoundPopup::~TSoundPopup() = default;

void TSoundPopup::GetSelectedItemText(LString& text) const { GetItemText(int16_t(GetNumericValue()), text); }
