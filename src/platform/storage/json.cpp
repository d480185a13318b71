// Json and Fields share a file because the library's header is slow to compile; no other file includes it.
#include "platform/storage/json.hpp"

#include "platform/storage/fields.hpp"
#include "platform/storage/json_object.hpp"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <climits>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace quorrin {
namespace {

using Tree = nlohmann::basic_json<OrderedObject>;

// `bits` must lie between 1 and 63: with 0 the right shift would be by 64, which the language
// leaves undefined.
std::uint64_t turnLeft(std::uint64_t word, int bits) {
    return (word << bits) | (word >> (64 - bits));
}

/// SipHash with one round a word and three at the end: quick on short keys, and without its key nobody can aim at
/// one slot of the index.
class KeyedHash {
public:
    KeyedHash() {
        try {
            std::random_device device;
            // Each draw gives 32 bits, so two fill one half. If a draw throws after the first half
            // is set, the fallback below writes both halves again.
            for (std::uint64_t& half : key)
                half = (std::uint64_t(device()) << 32) ^ device();
        } catch (const std::exception&) {
            // With no source of chance the clock and where the program lies in memory serve.
            key[0] = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
            key[1] = reinterpret_cast<std::uintptr_t>(this) ^ std::uint64_t(std::time(nullptr));
        }
    }

    // Takes the text eight bytes at a time, then a last word with the rest and the length. The
    // result depends on the key drawn for this object, so it means nothing to another object or a
    // later run and must not be stored.
    std::uint64_t operator()(std::string_view text) const {
        std::uint64_t v[4] = {key[0] ^ 0x736f6d6570736575, key[1] ^ 0x646f72616e646f6d, key[0] ^ 0x6c7967656e657261,
                              key[1] ^ 0x7465646279746573};
        const auto round = [&v] {
            v[0] += v[1];
            v[1] = turnLeft(v[1], 13) ^ v[0];
            v[0] = turnLeft(v[0], 32);
            v[2] += v[3];
            v[3] = turnLeft(v[3], 16) ^ v[2];
            v[0] += v[3];
            v[3] = turnLeft(v[3], 21) ^ v[0];
            v[2] += v[1];
            v[1] = turnLeft(v[1], 17) ^ v[2];
            v[2] = turnLeft(v[2], 32);
        };
        // The word goes in on both sides of the round, so each word's effect depends on all that
        // came before it and the order of words counts.
        const auto take = [&](std::uint64_t word) {
            v[3] ^= word;
            round();
            v[0] ^= word;
        };
        std::size_t at = 0;
        for (; at + 8 <= text.size(); at += 8) {
            std::uint64_t word;
            // Copied rather than read through a cast pointer, since the text may start at any
            // address.
            std::memcpy(&word, text.data() + at, 8);
            take(word);
        }
        // The top byte holds the length and at most seven left-over bytes fill the others from the
        // lowest up, so they cannot meet. "ab" gives 0x0200000000006261. Without the length, "a"
        // and "a" followed by a zero byte would give the same word.
        std::uint64_t last = std::uint64_t(text.size()) << 56;
        for (int shift = 0; at < text.size(); ++at, shift += 8)
            last |= std::uint64_t(static_cast<unsigned char>(text[at])) << shift;
        take(last);
        v[2] ^= 0xff;
        for (int i = 0; i < 3; ++i)
            round();
        return v[0] ^ v[1] ^ v[2] ^ v[3];
    }

private:
    std::uint64_t key[2];
};

/// Builds the tree from the parser's events, one value at a time, and refuses a text nested deeper than `deepest`.
/// A key read again in the same object finds its member through the object's index, so no event costs more than a
/// step or two whatever came before.
class TreeBuilder {
public:
    // Copying and writing a tree recurse, so a hostile depth must not get in.
    static constexpr std::size_t deepest = 100;

    using Integer = Tree::number_integer_t;
    using Unsigned = Tree::number_unsigned_t;
    using Real = Tree::number_float_t;
    using String = Tree::string_t;

    // The parser goes on while an event returns true and stops at the first false. `add` returns
    // the address of the value it placed, so these events go on.
    bool null() { return add(nullptr) != nullptr; }
    bool boolean(bool value) { return add(value) != nullptr; }
    bool number_integer(Integer value) { return add(value) != nullptr; }
    bool number_unsigned(Unsigned value) { return add(value) != nullptr; }
    bool number_float(Real value, const String&) { return add(value) != nullptr; }
    bool string(String& value) { return add(std::move(value)) != nullptr; }
    bool binary(Tree::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Tree::object()); }
    // Makes the member at once, as null, and the value event that follows fills it in. For a key
    // read twice the later value replaces the earlier one whole: {"a":1,"a":2} gives 2, and two
    // objects under one key are not merged.
    bool key(String& key) {
        member = &(*stack.back())[std::move(key)];
        return true;
    }
    bool end_object() {
        stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return open(Tree::array()); }
    bool end_array() {
        stack.pop_back();
        return true;
    }
    // Ends the parse without an exception; `Json::parse` then returns nothing.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    Tree root;

private:
    // Puts a value where the parser stands: as the root if nothing is open, in the member made by
    // the last `key` if the innermost open value is an object, otherwise at the end of the open
    // array. Returns its address there, which `open` needs to fill it further.
    template <class Value>
    Tree* add(Value&& value) {
        if (stack.empty()) return &(root = Tree(std::forward<Value>(value)));
        if (stack.back()->is_object()) return &(*member = Tree(std::forward<Value>(value)));
        stack.back()->push_back(Tree(std::forward<Value>(value)));
        return &stack.back()->back();
    }
    // Checked before the value is added: with 100 objects or arrays open, the next one ends the
    // parse.
    bool open(Tree empty) {
        if (stack.size() >= deepest) return false;
        stack.push_back(add(std::move(empty)));
        return true;
    }

    /// The objects and arrays not yet closed, outermost first. A child is filled in before its parent grows again, so
    /// these stay in place.
    std::vector<Tree*> stack;
    /// Where the value after the last key goes.
    Tree* member = nullptr;
};

// JSON has no way to write a NaN or an infinity, and the library would write null, which reads
// back as no number at all. NaN becomes 0 and an infinity the largest value of its sign.
template <class Real>
Real finite(Real value) {
    return std::isnan(value) ? 0
                             : std::clamp(value, std::numeric_limits<Real>::lowest(), std::numeric_limits<Real>::max());
}

std::optional<std::int64_t> wholeNumber(const Tree& node) {
    // Must come first: the library counts unsigned numbers as integers too, and
    // 9223372036854775808 would turn negative in the next line.
    if (node.is_number_unsigned() && node.get<std::uint64_t>() > INT64_MAX) return std::nullopt;
    if (node.is_number_integer()) return node.get<std::int64_t>();
    // A real loses its fraction towards zero, so 2.7 gives 2 and -2.7 gives -2. The bound lies
    // just inside the 64-bit range, beyond which the cast is undefined; a NaN fails the comparison
    // as well.
    if (node.is_number() && std::abs(node.get<double>()) < 9e18) return static_cast<std::int64_t>(node.get<double>());
    return std::nullopt;
}

/// Escaped, and cut short, since the text comes from a file and goes into the log.
std::string shownNode(const Tree& node) {
    constexpr std::size_t longest = 40;
    std::string text = node.dump(-1, ' ', false, Tree::error_handler_t::replace);
    if (text.size() <= longest) return text;
    std::size_t cut = longest;
    // `text[cut]` is the first byte left out. If a two-byte character fills bytes 39 and 40, byte
    // 40 is a continuation, so the cut moves to 39 and the whole character goes.
    while ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) // Not within a character.
        --cut;
    return text.substr(0, cut) + "...";
}

} // namespace

// The hash object is made at the first call and kept, so equal keys give equal hashes throughout a
// run, though not from one run to the next.
std::uint64_t keyHash(std::string_view key) {
    static const KeyedHash hash;
    return hash(key);
}

Json::Json() : node(std::make_shared<Node>()) {}
Json::Json(bool value) : node(std::make_shared<Node>(value)) {}
Json::Json(int value) : node(std::make_shared<Node>(value)) {}
Json::Json(std::int64_t value) : node(std::make_shared<Node>(value)) {}
Json::Json(double value) : node(std::make_shared<Node>(finite(value))) {}
Json::Json(const std::string& value) : node(std::make_shared<Node>(value)) {}
// Without this one a string literal would pick the constructor for bool, as a pointer turns into a
// bool more readily than into a std::string.
Json::Json(const char* value) : node(std::make_shared<Node>(value)) {}

Json Json::owning(Node tree) {
    Json json;
    *json.node = std::move(tree);
    return json;
}

// The pointer aims at the child but shares ownership of the whole tree, so the part stays valid
// after the Json it came from is gone. Nothing is copied: a change made through the part shows in
// the tree.
Json Json::part(Node& child) const {
    Json json = *this;
    json.node = std::shared_ptr<Node>(node, &child);
    return json;
}

Json Json::object() {
    return owning(Node::object());
}

Json Json::array() {
    return owning(Node::array());
}

// Empty for a syntax error, an empty text, anything but white space after the value, or nesting
// that `TreeBuilder` refuses.
std::optional<Json> Json::parse(std::string_view text) {
    TreeBuilder builder;
    try {
        if (!Node::sax_parse(text, &builder)) return std::nullopt;
    } catch (const nlohmann::detail::exception&) {
        return std::nullopt;
    }
    return owning(std::move(builder.root));
}

// Moves the content into a new node whose deleter hands it to a thread of its own, so whoever lets
// go of the last share need not wait while a large tree is freed. If no thread can be started, it
// is freed on the spot. `json` is left null, and so is any other Json that shares its node.
Json Json::takenApartBeside(Json&& json) {
    const auto takeApart = [](Node* tree) {
        try {
            std::thread([tree] { delete tree; }).detach();
        } catch (const std::system_error&) {
            delete tree;
        }
    };
    Json moved;
    moved.node = std::shared_ptr<Node>(new Node(std::move(*json.node)), takeApart);
    return moved;
}

bool Json::isNull() const {
    return node->is_null();
}

bool Json::isBool() const {
    return node->is_boolean();
}

bool Json::isNumber() const {
    return node->is_number();
}

// Goes by how the number was written: 3 is an integer and 3.0 is not, though `asInt64` reads both
// as 3.
bool Json::isInteger() const {
    return node->is_number_integer();
}

bool Json::isString() const {
    return node->is_string();
}

bool Json::isArray() const {
    return node->is_array();
}

bool Json::isObject() const {
    return node->is_object();
}

bool Json::asBool(bool fallback) const {
    return isBool() ? node->get<bool>() : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    return wholeNumber(*node).value_or(fallback);
}

double Json::asDouble(double fallback) const {
    return isNumber() ? node->get<double>() : fallback;
}

std::string Json::asString(const std::string& fallback) const {
    return isString() ? node->get<std::string>() : fallback;
}

std::string Json::toText() const {
    return isString() ? asString() : dump();
}

// True for a member that is null, unlike `holds`; false for anything but an object.
bool Json::has(std::string_view key) const {
    return node->contains(key);
}

// In {"a":{"b":null}}, "/a" is held and "/a/b" is not. A malformed pointer, such as one without
// its leading slash, makes the library throw and counts as not held.
bool Json::holds(const std::string& pointer) const {
    try {
        const Node::json_pointer place(pointer);
        return node->contains(place) && !node->at(place).is_null();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// A missing key adds nothing and gives a new null Json, so lookups can be chained without a check.
// That null is not tied to the tree: setting something in it leaves the tree as it was.
Json Json::operator[](std::string_view key) const {
    const auto found = node->find(key);
    return found == node->end() ? Json() : part(*found);
}

Json Json::operator[](int index) const {
    return isArray() && index >= 0 && index < size() ? part((*node)[index]) : Json();
}

int Json::size() const {
    // The library gives a string or a number the size 1; here only arrays and objects have one.
    return node->is_structured() ? static_cast<int>(node->size()) : 0;
}

std::vector<std::string> Json::keys() const {
    std::vector<std::string> result;
    if (isObject())
        for (const auto& entry : node->items())
            result.push_back(entry.key());
    return result;
}

std::vector<Json> Json::items() const {
    std::vector<Json> result;
    if (isArray())
        for (Node& item : *node)
            result.push_back(part(item));
    return result;
}

Json& Json::set(std::string_view key, const Json& value) {
    // Copied before anything changes, since `value` may be this very Json or a part of it, which
    // the next lines could empty or move.
    Node copy = *value.node;
    // Whatever was here before, if not an object, is dropped.
    if (!isObject()) *node = Node::object();
    (*node)[std::string(key)] = std::move(copy);
    return *this;
}

Json& Json::push(const Json& value) {
    // Copied first for the same reason as in `set`: pushing an array's own element may make the
    // array grow and move that element.
    Node copy = *value.node;
    if (!isArray()) *node = Node::array();
    node->push_back(std::move(copy));
    return *this;
}

void Json::erase(std::string_view key) {
    if (isObject()) node->erase(std::string(key));
}

std::string Json::dump(JsonStyle style) const {
    return node->dump(style == JsonStyle::Pretty ? 4 : -1, ' ', false, Node::error_handler_t::replace);
}

std::string Fields::shown(const Json& value) {
    return shownNode(*value.node);
}

void Fields::putRight(std::string_view field, const std::string& was, const std::string& now) {
    if (!isReading || !findings) return;
    const std::string here = path();
    const std::string name = field.empty() ? here : here.empty() ? std::string(field) : here + "." + std::string(field);
    findings->corrections.push_back(name + " was " + was + " and is read as " + now);
}

// Built from the root down, for the log: the name in the third entry of a list gives
// "items[2].name". The root itself has an empty path.
std::string Fields::path() const {
    if (!parent) return {};
    const std::string above = parent->path();
    if (key.empty()) return above + "[" + std::to_string(index) + "]";
    return above.empty() ? std::string(key) : above + "." + std::string(key);
}

// The same way as `path`, but in the form that `Files::Reading` passes on: "/items/2/name".
std::string Fields::pointer() const {
    if (!parent) return {};
    return parent->pointer() + "/" + (key.empty() ? std::to_string(index) : std::string(key));
}

// Every type check of a reading ends here; writing passes. A misfit fails the whole reading,
// unless misfits are being mended and this is not the root. Its place is noted either way, if
// there are findings to note it in, so that a reading that fails still tells where.
bool Fields::fits(bool hasType) {
    if (!isReading || hasType) return true;
    isMisfit = true;
    // A text that is not even the record has nothing to mend.
    if (!findings || !findings->mendsMisfits || !parent) ok = false;
    if (!findings || !parent) return false;
    findings->misfits.push_back(pointer());
    if (findings->mendsMisfits) putRight({}, shownNode(*node), "missing");
    return false;
}

bool Fields::always(std::initializer_list<std::string_view> keys) {
    // An object already found to be a misfit is not checked again, or its place would be noted
    // twice.
    if (isReading && !isMisfit && !std::ranges::all_of(keys, [&](std::string_view key) { return node->contains(key); }))
        fits(false);
    return !isMisfit;
}

void Fields::forget(std::string_view field) {
    if (findings && findings->mendsMisfits) node->erase(std::string(field));
}

bool Fields::has(std::string_view key) const {
    return node->contains(key);
}

// Writing makes the member if need be; reading returns null for a missing one and leaves the tree
// unchanged.
Json::Node* Fields::member(std::string_view key) {
    if (!isReading) return &(*node)[std::string(key)];
    const auto found = node->find(key);
    return found == node->end() ? nullptr : &*found;
}

Json::Node* Fields::element(std::size_t index) {
    return &(*node)[index];
}

bool Fields::beginObject() {
    if (!isReading) *node = Tree::object();
    return fits(node->is_object());
}

// When writing, all elements are made at once as nulls, so the array does not grow, and move them,
// while they are filled. When reading, `size` is ignored and the count in the file is returned, or
// nothing if it is no array.
std::optional<std::size_t> Fields::beginArray(std::size_t size) {
    if (!isReading) *node = Tree::array_t(size);
    return fits(node->is_array()) ? std::optional(node->size()) : std::nullopt;
}

void Fields::visit(bool& value) {
    if (!isReading) *node = value;
    // On a misfit `value` keeps what it held before the call, here and in the other overloads.
    if (fits(node->is_boolean()) && isReading) value = node->get<bool>();
}

void Fields::visit(std::int64_t& value) {
    if (!isReading) *node = value;
    const auto number = wholeNumber(*node);
    if (fits(number.has_value()) && isReading) value = *number;
}

void Fields::visit(std::uint64_t& value) {
    if (!isReading) *node = value;
    // Stricter than the signed overload: -1 is a misfit, and so is 3.0.
    if (fits(node->is_number_unsigned()) && isReading) value = node->get<std::uint64_t>();
}

void Fields::visit(int& value) {
    std::int64_t wide = value;
    visit(wide);
    // Checked while the number is still 64 bits wide, as the cast at the end would hide an
    // overflow.
    require(wide >= INT_MIN && wide <= INT_MAX);
    // No sound file comes near this, and the game goes on to add to its counts and to sum them.
    constexpr std::int64_t largest = INT_MAX / 4;
    // The limit is 536870911, so even four such values add up to 2147483644, still within an int.
    keepWithin({}, wide, -largest, largest);
    if (isReading) value = static_cast<int>(wide);
}

void Fields::visit(double& value) {
    if (!isReading) *node = finite(value);
    if (fits(node->is_number()) && isReading) value = node->get<double>();
}

void Fields::visit(float& value) {
    // Going through the float's shortest text writes 0.1 rather than 0.10000000149011612.
    char text[32];
    double wide = 0;
    // `finite` comes first because "nan" or "inf" must not get into the text. This runs when
    // reading too, so that `wide` starts from the present value and a misfit leaves that in place.
    std::from_chars(text, std::to_chars(text, std::end(text), finite(value)).ptr, wide);
    visit(wide);
    // A file may hold 1e300, which no float can; it becomes FLT_MAX, since casting it as it is
    // would be undefined.
    if (isReading) value = static_cast<float>(std::clamp<double>(wide, -FLT_MAX, FLT_MAX));
}

void Fields::visit(std::string& value) {
    if (!isReading) *node = value;
    if (fits(node->is_string()) && isReading) value = node->get<std::string>();
}

} // namespace quorrin
