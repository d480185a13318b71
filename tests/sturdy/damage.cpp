/*
 * One recursive copy of a JSON tree does both halves of the work here. placesFor walks a file with
 * it to note where a kind of damage suits, and damaged walks again to change the values at the
 * places it is given. Since damaged does not ask again whether the damage suits, its places should
 * come from placesFor for the same damage.
 */
#include "sturdy/damage.hpp"

#include <climits>
#include <ostream>
#include <sstream>

namespace quorrin {
namespace {

using Change = std::function<Json(const std::string& place, const Json& value)>;

/// Copies the tree from its leaves up, with each value as `change` gives it back.
Json rebuilt(const Json& value, const Change& change, const std::string& place = "") {
    Json copy = value.isObject() ? Json::object() : value.isArray() ? Json::array() : value;
    // {"a": [{"b": 1}]} is visited as a[]/b, a[], a and last the empty place of the root.
    for (const std::string& key : value.keys())
        copy.set(key, rebuilt(value[key], change, place.empty() ? key : place + "/" + key));
    for (const Json& item : value.items())
        copy.push(rebuilt(item, change, place + "[]"));
    // A list or object comes here after its parts, so what `change` returns for it replaces them,
    // changed or not.
    return change(place, copy);
}

/// Only points in time are known to be too wide for an int.
Json greatest(const Json& number) {
    if (!number.isInteger()) return 1e308;
    return number.asInt64() > INT_MAX ? Json(std::int64_t{INT64_MAX}) : Json(INT_MAX);
}

Json shortened(const Json& list) {
    return list.size() > 1 ? Json::array().push(list[0]) : Json::array();
}

Json lengthened(const Json& list) {
    constexpr int extra = 35;
    Json longer = Json::array();
    // [1, 2] becomes 1, 2, 1, 2 and so on, 37 long; an empty list has nothing to repeat and stays
    // empty.
    for (int i = 0; list.size() > 0 && i < list.size() + extra; ++i)
        longer.push(list[i % list.size()]);
    return longer;
}

} // namespace

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

std::vector<Damage> damages() {
    return {
        {"negative", &Json::isNumber, [](const Json& number) { return number.isInteger() ? Json(-7) : Json(-1e9); }},
        {"zero", &Json::isNumber, [](const Json&) { return Json(0); }},
        {"greatest", &Json::isNumber, greatest},
        {"emptied", &Json::isArray, [](const Json&) { return Json::array(); }},
        {"shortened", &Json::isArray, shortened},
        {"lengthened", &Json::isArray, lengthened},
        {"misspelt", &Json::isString, [](const Json&) { return Json("Z9"); }}};
}

std::vector<std::string> placesFor(const Damage& damage, const Json& file) {
    std::vector<std::string> places;
    rebuilt(file, [&](const std::string& place, const Json& value) {
        // Elements of a list share one place, which is noted once, even if only one of them suits.
        if ((value.*damage.suits)() && !std::ranges::count(places, place)) places.push_back(place);
        return value;
    });
    return places;
}

Json damaged(const Json& file, const Damage& damage, std::span<const std::string> places) {
    return rebuilt(file, [&](const std::string& place, const Json& value) {
        return std::ranges::count(places, place) ? damage.apply(value) : value;
    });
}

Json withWrongTypes(const Json& file) {
    Json wrong = Json::object();
    for (const std::string& key : file.keys())
        wrong.set(key, file[key].isString() ? Json(5) : Json("five"));
    return wrong;
}

Json valueAt(Json file, const std::string& place) {
    std::istringstream keys(place);
    // An empty place yields no key, so the whole file comes back.
    for (std::string key; std::getline(keys, key, '/');)
        file = file[key];
    return file;
}

} // namespace quorrin
