#include "panels/rows/option_rows.h"

#include "scene/options/options.h"

bool TOptionObjectItem::IsShown() const { return mOptions != nullptr && mOptions->IsEnabled(); }

void TOptionObjectItem::SetShown(bool shown) {
    if (mOptions != nullptr) mOptions->SetEnabled(shown);
}
