#include "platform/storage/settings.hpp"

#include "platform/storage/files.hpp"

#include <stdexcept>

namespace quorrin::Settings {
namespace {

struct Values {
    Json json = Json::object();
};

} // namespace

std::string get(std::string_view key) {
    const Json value = runState<Values>().json[key];
    return value.isNull() ? std::string() : value.toText();
}

void set(std::string_view key, const std::string& value) {
    runState<Values>().json.set(key, value);
}

void load(const std::string& path) {
    const auto text = readWholeFile(path);
    if (!text) return;
    const auto json = Json::parse(*text);
    if (!json || !json->isObject()) throw std::runtime_error("the settings file " + path + " is not a JSON object");
    runState<Values>().json = *json;
}

} // namespace quorrin::Settings
