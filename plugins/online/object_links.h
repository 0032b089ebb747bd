#pragma once
// The address of a sky object's page at the online service: item 4 of string list 10067
// followed by the query, item 9 with the object's values in its placeholders and then the
// program's own placeholders.
#include <cstdint>
#include <optional>
#include <string>

// Where the observer sees the object (radians) and its catalogue designation.
struct TObjectLinkPlace {
    double longitude = 0.0, latitude = 0.0;
    std::string catalogue;
};

// The type: its code when not 0, else its text.
struct TObjectLinkType {
    int32_t code = 0;
    std::string text;
};

struct TObjectLinkValues {
    int32_t lookupKey = 0;
    std::string name;   // the list name
    int32_t layerKind = 0;
    std::optional<TObjectLinkPlace> place;   // only with a scene to see it from
    std::optional<TObjectLinkType> type;     // only for an object of a selection
};

// "_k_" the key, "_n_" the name (; / ? : = & @ escaped before the value escape, so a slash
// arrives as %252F), "_g_" the layer kind, "_r_" "_d_" in degrees with six decimals, "_c_",
// "_t_"; each at its first occurrence.
std::string FillObjectLinkQuery(std::string query, const TObjectLinkValues& values);
std::string MakeObjectLinkQuery(const TObjectLinkValues& values);
std::string MakeObjectLinkURL(const TObjectLinkValues& values);
