#pragma once

#include "platform/storage/json.hpp"

#include <iosfwd>
#include <span>

namespace quorrin {

// A place in a file is keys joined by "/", in which "[]" stands for every element of a list.

/// One way of putting a value out of range while keeping its type.
struct Damage {
    const char* name;
    bool (Json::*suits)() const;
    Json (*apply)(const Json& value);
};

void PrintTo(const Damage& damage, std::ostream* out);

std::vector<Damage> damages();
std::vector<std::string> placesFor(const Damage& damage, const Json& file);
Json damaged(const Json& file, const Damage& damage, std::span<const std::string> places);
/// Texts become numbers, and all else texts.
Json withWrongTypes(const Json& file);
Json valueAt(Json file, const std::string& place);

} // namespace quorrin
