#pragma once
// The settings files installed with the program: factory copies in the data folder's
// factory folder, restored into the user's folder when missing (every start) or always
// (a factory reset).
class TPreferences;
class TProduct;

// Every preference back to its factory value (with the edition's own changes) and the
// settings files restored: at every start before the preferences file is read (force
// false), and when the user asks for the factory settings (force true).
void ResetToFactoryDefaults(TPreferences& preferences, const TProduct* edition, bool force);

// force: overwrite the copies that a reset restores; otherwise only missing files are
// restored. Failures leave the target as it was and are not reported.
void RestoreFactorySettingsFiles(bool force, const TProduct& edition);
