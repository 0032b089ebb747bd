// The Viewing Location dialog's Body list worked with the keys: in the dropped list the arrows
// move the highlight and Return takes the body; on the closed list each Down goes on to the
// next body and the keyboard stays on the list; typing a name's first letter finds the body,
// a moon's too.
#include "tour/steps/location_map.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <string>

namespace {

bool Dropped(HWND combo) { return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }

}  // namespace

TOUR_STEP("VB1", "bodylist_keys_move_in_the_list_and_keep_the_keyboard") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    HWND dialog = location_map::OpenLocationDialog(tour, sky);
    HWND list = location_map::BodyPopup(tour, dialog);
    TOUR_CHECK(list != nullptr, "no combo of the dialog shows the Earth");
    const std::string before = tour.Text(list);
    typed_fields::GiveKeysToPopup(tour, list);
    const bool keysOnList = typed_fields::KeyboardOf(dialog) == list;

    tour.Key(VK_DOWN, tour::kAlt);
    tour.Settle(2000);
    tour.Key(VK_DOWN);
    tour.Settle(2000);
    tour.Key(VK_DOWN);
    tour.Settle(2000);
    const bool stillDropped = Dropped(list);
    tour.Screenshot("dropped");
    tour.Key(VK_RETURN);
    tour.Settle(2000);
    const std::string taken = tour.Text(list);
    const bool dialogOpen = IsWindow(dialog) && IsWindowVisible(dialog);

    tour.Key(VK_DOWN);
    tour.Settle(2000);
    const std::string firstDown = tour.Text(list);
    const bool keptAfterDown = typed_fields::KeyboardOf(dialog) == list;
    tour.Key(VK_DOWN);
    tour.Settle(2000);
    const std::string secondDown = tour.Text(list);
    tour.Type("I");
    tour.Settle(2000);
    const std::string typed = tour.Text(list);
    tour.Note("\"" + before + "\", Return on \"" + taken + "\", then \"" + firstDown + "\", \"" + secondDown +
              "\", typed I: \"" + typed + "\"");
    if (IsWindow(dialog)) tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);

    TOUR_CHECK(before == "Earth", "the Body list read \"" + before + "\" in London");
    TOUR_CHECK(keysOnList, "Escape left the keyboard off the Body list");
    TOUR_CHECK(stillDropped, "the list closed on the arrows");
    TOUR_CHECK(dialogOpen, "Return in the dropped list closed the dialog");
    TOUR_CHECK(taken == "Mars", "Return took \"" + taken + "\", not the body two down");
    TOUR_CHECK(firstDown == "Phobos" && keptAfterDown, "Down on the closed list showed \"" + firstDown +
                                                           "\" and the keyboard " +
                                                           (keptAfterDown ? "stayed" : "went elsewhere"));
    TOUR_CHECK(secondDown == "Deimos", "the next Down showed \"" + secondDown + "\"");
    TOUR_CHECK(typed == "Io", "typing I showed \"" + typed + "\"");
}
