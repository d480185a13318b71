/*
 * Keeps the preferences in memory as a map of JSON values, filled from the file when the run's
 * store is built. The getters look values up there and convert them, the setters change only the
 * map and mark it, and save() carries a marked map to the file.
 */
#include "platform/storage/preferences.hpp"

#include "platform/storage/files.hpp"
#include "platform/text/numbers.hpp"

#include <algorithm>
#include <cfloat>

namespace quorrin::Preferences {
namespace {

constexpr auto fileName = "preferences.json";

struct Store {
    std::map<std::string, Json, std::less<>> values;
    bool changed = false;

    Store() {
        // The game writes the file once it holds a preference, and removes it once it holds none.
        const auto holdsAPreference = [](const std::string& text, bool) {
            const auto json = Json::parse(text);
            return Files::Reading{json && json->isObject() && json->size() > 0};
        };
        // With no text to be had, "{}" stands in and the store begins empty.
        const Json file = Json::parse(service<Files>().read(fileName, holdsAPreference).value_or("{}")).value();
        for (const std::string& key : file.keys())
            values.emplace(key, file[key]);
    }
};

const Json* lookUp(std::string_view key) {
    const auto& values = runState<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void set(std::string_view key, const Json& value) {
    // The values are compared as they would be written, so setting the same one again causes no
    // write.
    if (const Json* old = lookUp(key); old && old->dump() == value.dump()) return;
    runState<Store>().values.insert_or_assign(std::string(key), value);
    runState<Store>().changed = true;
}

} // namespace

bool hasKey(std::string_view key) {
    return lookUp(key) != nullptr;
}

int getInt(std::string_view key, int fallback) {
    const Json* value = lookUp(key);
    // Goes through double, so 2.9 gives 2 and 3000000000 stops at 2147483647.
    return value ? truncateToInt(value->asDouble(fallback)) : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const Json* value = lookUp(key);
    // A double beyond float's range must be clamped before the cast, which would otherwise be
    // undefined: 1e300 gives FLT_MAX.
    return value ? static_cast<float>(std::clamp<double>(value->asDouble(fallback), -FLT_MAX, FLT_MAX)) : fallback;
}

std::string getString(std::string_view key, const std::string& fallback) {
    const Json* value = lookUp(key);
    return value ? value->asString(fallback) : fallback;
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setFloat(std::string_view key, float value) {
    set(key, Fields::write(value));
}

void setString(std::string_view key, const std::string& value) {
    set(key, value);
}

void deleteKey(std::string_view key) {
    Store& store = runState<Store>();
    // Adds to the mark rather than setting it, or deleting an absent key would hide an earlier
    // change that is still to be saved.
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void save() {
    Store& store = runState<Store>();
    if (!std::exchange(store.changed, false)) return;
    if (store.values.empty()) {
        service<Files>().remove(fileName);
        return;
    }
    Json file = Json::object();
    // The map is sorted, so the file lists its keys in that order, however they were set.
    for (const auto& [key, value] : store.values)
        file.set(key, value);
    service<Files>().write(fileName, file.dump(JsonStyle::Pretty));
}

} // namespace quorrin::Preferences
