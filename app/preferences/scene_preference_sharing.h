#pragma once
// The sky views read their settings (field of view, whole-sky zoom, horizon hold and the
// framed view, pole markers, ground-picture limit, highlight colour, what is drawn of a
// highlighted constellation) from copies of their own; these keep the copies equal to the
// application's preference record.
class TPreferences;

// Copies the record's values into the views' settings now.
void ShareScenePreferences(const TPreferences& preferences);
// The highlighted constellation's settings, edited in their dialog, back into the record
// (before it is saved).
void TakeSharedPreferences(TPreferences& preferences);
// Copies now and again whenever the record announces a whole-sky zoom change; the record
// must outlive the program's views. Null stops following and gives the views back
// their own defaults.
void FollowScenePreferences(TPreferences* preferences);
