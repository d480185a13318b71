#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrin {

template <class Key, class T, class... Unused>
class OrderedObject;

enum class JsonStyle { Pretty, Compact };

/// A JSON tree that keeps its keys in order. Copies share the tree. Reading never fails: what is missing reads as
/// null, and a value of another type as the fallback. Reading a text costs time in step with its length, whatever it
/// holds; of a key written twice in one object the last value counts, in the place of the first.
class Json {
public:
    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// JSON has no NaN or infinity: they become 0 and the largest double.
    Json(double value);
    Json(const std::string& value);
    Json(const char* value);
    static Json object();
    static Json array();
    static std::optional<Json> parse(std::string_view text);
    /// The same tree, taken apart on a thread of its own once its last copy goes: a tree of tens of thousands of
    /// members takes milliseconds to take apart, more than a frame can spare.
    static Json takenApartBeside(Json&& json);

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    /// Whether it was written without a point or an exponent.
    bool isInteger() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool(bool fallback = false) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(const std::string& fallback = {}) const;
    /// A string's content, or any other value as it is written.
    std::string toText() const;

    bool has(std::string_view key) const;
    /// Whether there is a value other than null at this JSON pointer, such as "/savedSceneInfos/2/SceneId".
    bool holds(const std::string& pointer) const;
    Json operator[](std::string_view key) const;
    Json operator[](int index) const;
    int size() const;
    std::vector<std::string> keys() const;
    std::vector<Json> items() const;

    // These copy the value in. Whatever was taken out of this object or array before is no longer valid.
    Json& set(std::string_view key, const Json& value);
    Json& push(const Json& value);
    void erase(std::string_view key);

    std::string dump(JsonStyle style = JsonStyle::Compact) const;

private:
    friend class Fields;
    using Node = nlohmann::basic_json<OrderedObject>;
    static Json owning(Node node);
    Json part(Node& child) const;

    std::shared_ptr<Node> node;
};

} // namespace quorrin
