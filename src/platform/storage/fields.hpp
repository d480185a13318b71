#pragma once

#include "platform/storage/json.hpp"

#include <initializer_list>
#include <type_traits>

namespace quorrin {

/// Reads or writes a record, which declares its JSON form once, keys in order:
///
///     void describe(Fields& f) {
///         f("idleLevel", idleLevel);
///         f("managers", managers);
///     }
///
/// A field may be a bool, int, int64, uint64, float, double, string, enum (written as its number), record, shared_ptr
/// to a record (empty is written as the default record) or vector of these. A missing key leaves the field as it is; a
/// value of the wrong type, null among them, makes the whole text unreadable unless the reading is told to mend, when
/// it reads as missing. So does a record that lacks a key that `always` names. A value that no sound game writes but
/// that can be put right is put right out loud: reading lists it, and `Files::load` logs a warning that names the file
/// and the field.
class Fields {
public:
    /// What was put right while reading, each as "field was X and is read as Y".
    using Corrections = std::vector<std::string>;
    /// What reading found amiss in a text.
    struct Findings {
        Corrections corrections;
        /// The places of the values of the wrong type, and of the records that lack a key that they always hold, as
        /// JSON pointers: "/savedSceneInfos/2/PrestigeCounter".
        std::vector<std::string> misfits;
        /// Reads a value of the wrong type as though its key were missing, and lists it among the corrections.
        bool mendsMisfits = false;
    };

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (isMisfit) return; // A record that is not whole is read as missing.
        Json::Node* child = member(key);
        if (!child) return;
        Fields field(child, isReading, ok, findings, this, key);
        field.visit(value);
        if (field.isMisfit) forget(key);
    }

    bool reading() const { return isReading; }
    /// While reading, before the fields: the keys that the game has written into every record of this kind since the
    /// kind began, so that a text without one of them holds no such record, such as `{}` for an amount. It counts as a
    /// value of the wrong type, and the whole text as unreadable if it is the record of a file. False for such a text,
    /// when the record reads nothing more: `if (!f.always({"value"})) return;`.
    bool always(std::initializer_list<std::string_view> keys);
    /// While reading: whether the text has this key.
    bool has(std::string_view key) const;
    /// While reading: declares the text unreadable, for values that no sound game writes.
    void require(bool condition) { ok = ok && (condition || !isReading); }
    /// While reading: notes that the field `key` of this record, or the record itself for an empty key, was `was` and
    /// is read as `now`.
    void putRight(std::string_view key, const std::string& was, const std::string& now);
    /// A value from a file as a correction names it: escaped, and cut short.
    static std::string shown(const Json& value);
    /// While reading: brings the field `key`, already read into `value`, within its bounds, and notes it if the text
    /// had it out of them.
    template <class T>
    void keepWithin(std::string_view key, T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        if (!isReading || (value >= lowest && value <= highest)) return;
        const T was = value;
        value = value < lowest ? lowest : highest;
        if (key.empty() || has(key)) putRight(key, std::to_string(was), std::to_string(value));
    }

    template <class T>
    static Json write(const T& record) {
        Json json;
        bool ok = true;
        Fields(json.node.get(), false, ok, nullptr).visit(const_cast<T&>(record));
        return json;
    }
    /// A mending reading takes the values of the wrong type out of `json`.
    template <class T>
    static bool read(const Json& json, T& record, Findings* findings = nullptr) {
        bool ok = true;
        Fields(json.node.get(), true, ok, findings).visit(record);
        return ok;
    }

private:
    Fields(Json::Node* node, bool isReading, bool& ok, Findings* findings, const Fields* parent = nullptr,
           std::string_view key = {}, std::size_t index = 0)
        : node(node), isReading(isReading), ok(ok), findings(findings), parent(parent), key(key), index(index) {}

    /// "savedSceneInfos[2].PrestigeCounter"; only worked out when something is put right.
    std::string path() const;
    /// "/savedSceneInfos/2/PrestigeCounter". The game's keys hold no "/" or "~" that would need escaping.
    std::string pointer() const;
    /// While reading: whether the value has the type that the field needs. One that has not is noted, and either makes
    /// the text unreadable or is left out.
    bool fits(bool hasType);
    /// Takes the key of a value of the wrong type out of this record, so that the record sees it as missing.
    void forget(std::string_view key);

    Json::Node* member(std::string_view key);
    Json::Node* element(std::size_t index);
    bool beginObject();
    /// The size of the array to read, if there is one; or makes one of this size to write into.
    std::optional<std::size_t> beginArray(std::size_t size);

    void visit(bool& value);
    void visit(int& value);
    void visit(std::int64_t& value);
    void visit(std::uint64_t& value);
    void visit(float& value);
    void visit(double& value);
    void visit(std::string& value);

    template <class T>
    void visit(std::vector<T>& list) {
        const std::optional<std::size_t> found = beginArray(list.size());
        if (!found) return;
        const std::size_t size = *found;
        if (isReading) {
            list.clear();
            list.resize(size);
        }
        for (std::size_t i = 0; i < size; ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = list[i];
                Fields(element(i), isReading, ok, findings, this, {}, i).visit(flag);
                if (isReading) list[i] = flag;
            } else {
                Fields(element(i), isReading, ok, findings, this, {}, i).visit(list[i]);
            }
        }
    }
    template <class T>
    void visit(std::shared_ptr<T>& record) {
        if (isReading) record = std::make_shared<T>();
        visit(*(record ? record : std::make_shared<T>()));
    }
    template <class T>
    void visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            visit(number);
            if (isReading) value = static_cast<T>(number);
        } else if (beginObject()) {
            value.describe(*this);
        }
    }

    Json::Node* node;
    bool isReading;
    bool& ok;
    Findings* findings;
    /// Its value was not of the field's type.
    bool isMisfit = false;
    // Where this value stands in its record: a key, or else an index, of its parent.
    const Fields* parent;
    std::string_view key;
    std::size_t index;
};

template <class T>
std::string toJson(const T& record, JsonStyle style = JsonStyle::Pretty) {
    return Fields::write(record).dump(style);
}

/// What `fromJson` makes of a text once it is parsed.
template <class T>
std::optional<T> fromJsonTree(const Json& json, Fields::Findings* findings = nullptr) {
    std::optional<T> record(std::in_place);
    if (!Fields::read(json, *record, findings)) record.reset();
    return record;
}

template <class T>
std::optional<T> fromJson(std::string_view text, Fields::Findings* findings = nullptr) {
    const std::optional<Json> json = Json::parse(text);
    return json ? fromJsonTree<T>(*json, findings) : std::nullopt;
}

} // namespace quorrin
