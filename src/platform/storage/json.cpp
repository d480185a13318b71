// Json and Fields share a file because the library's header is slow to compile; no other file includes it.
#include "platform/storage/json.hpp"

#include "platform/storage/fields.hpp"

#include <cfloat>
#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

namespace quorrin {
namespace {

using Tree = nlohmann::ordered_json;

template <class Real>
Real finite(Real value) {
    return std::isnan(value) ? 0
                             : std::clamp(value, std::numeric_limits<Real>::lowest(), std::numeric_limits<Real>::max());
}

std::optional<std::int64_t> wholeNumber(const Tree& node) {
    if (node.is_number_unsigned() && node.get<std::uint64_t>() > INT64_MAX) return std::nullopt;
    if (node.is_number_integer()) return node.get<std::int64_t>();
    if (node.is_number() && std::abs(node.get<double>()) < 9e18) return static_cast<std::int64_t>(node.get<double>());
    return std::nullopt;
}

/// Escaped, and cut short, since the text comes from a file and goes into the log.
std::string shownNode(const Tree& node) {
    constexpr std::size_t longest = 40;
    std::string text = node.dump(-1, ' ', false, Tree::error_handler_t::replace);
    if (text.size() <= longest) return text;
    std::size_t cut = longest;
    while ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) // Not within a character.
        --cut;
    return text.substr(0, cut) + "...";
}

} // namespace

Json::Json() : node(std::make_shared<Node>()) {}
Json::Json(bool value) : node(std::make_shared<Node>(value)) {}
Json::Json(int value) : node(std::make_shared<Node>(value)) {}
Json::Json(std::int64_t value) : node(std::make_shared<Node>(value)) {}
Json::Json(double value) : node(std::make_shared<Node>(finite(value))) {}
Json::Json(const std::string& value) : node(std::make_shared<Node>(value)) {}
Json::Json(const char* value) : node(std::make_shared<Node>(value)) {}

Json Json::owning(Node tree) {
    Json json;
    *json.node = std::move(tree);
    return json;
}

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

std::optional<Json> Json::parse(std::string_view text) {
    // Copying and writing a tree recurse, so a hostile depth must not get in.
    constexpr int deepest = 100;
    bool tooDeep = false;
    const auto checkDepth = [&](int depth, Node::parse_event_t, Node&) { return !(tooDeep |= depth > deepest); };
    Node tree = Node::parse(text, checkDepth, false);
    if (tooDeep || tree.is_discarded()) return std::nullopt;
    return owning(std::move(tree));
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

bool Json::has(std::string_view key) const {
    return node->contains(key);
}

bool Json::holds(const std::string& pointer) const {
    try {
        const Node::json_pointer place(pointer);
        return node->contains(place) && !node->at(place).is_null();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

Json Json::operator[](std::string_view key) const {
    const auto found = node->find(key);
    return found == node->end() ? Json() : part(*found);
}

Json Json::operator[](int index) const {
    return isArray() && index >= 0 && index < size() ? part((*node)[index]) : Json();
}

int Json::size() const {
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
    Node copy = *value.node;
    if (!isObject()) *node = Node::object();
    (*node)[std::string(key)] = std::move(copy);
    return *this;
}

Json& Json::push(const Json& value) {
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

std::string Fields::path() const {
    if (!parent) return {};
    const std::string above = parent->path();
    if (key.empty()) return above + "[" + std::to_string(index) + "]";
    return above.empty() ? std::string(key) : above + "." + std::string(key);
}

std::string Fields::pointer() const {
    if (!parent) return {};
    return parent->pointer() + "/" + (key.empty() ? std::to_string(index) : std::string(key));
}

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

void Fields::forget(std::string_view field) {
    if (findings && findings->mendsMisfits) node->erase(std::string(field));
}

bool Fields::has(std::string_view key) const {
    return node->contains(key);
}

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

std::optional<std::size_t> Fields::beginArray(std::size_t size) {
    if (!isReading) *node = Tree::array_t(size);
    return fits(node->is_array()) ? std::optional(node->size()) : std::nullopt;
}

void Fields::visit(bool& value) {
    if (!isReading) *node = value;
    if (fits(node->is_boolean()) && isReading) value = node->get<bool>();
}

void Fields::visit(std::int64_t& value) {
    if (!isReading) *node = value;
    const auto number = wholeNumber(*node);
    if (fits(number.has_value()) && isReading) value = *number;
}

void Fields::visit(std::uint64_t& value) {
    if (!isReading) *node = value;
    if (fits(node->is_number_unsigned()) && isReading) value = node->get<std::uint64_t>();
}

void Fields::visit(int& value) {
    std::int64_t wide = value;
    visit(wide);
    require(wide >= INT_MIN && wide <= INT_MAX);
    // No sound file comes near this, and the game goes on to add to its counts and to sum them.
    constexpr std::int64_t largest = INT_MAX / 4;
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
    std::from_chars(text, std::to_chars(text, std::end(text), finite(value)).ptr, wide);
    visit(wide);
    if (isReading) value = static_cast<float>(std::clamp<double>(wide, -FLT_MAX, FLT_MAX));
}

void Fields::visit(std::string& value) {
    if (!isReading) *node = value;
    if (fits(node->is_string()) && isReading) value = node->get<std::string>();
}

} // namespace quorrin
