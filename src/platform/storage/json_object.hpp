#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace quorrin {

/// A keyed hash of a key, for the index of a large JSON object. The key is drawn at random once a run, so that no text
/// can be written whose keys all land in one place and bring back the search along a list.
std::uint64_t keyHash(std::string_view key);

/// The members of a JSON object in the order in which they were read or set, which is the order in which they are
/// written again, with a hash index once there are enough of them that a search along the list would cost more: a
/// record has a few dozen keys, a hostile answer tens of thousands. A key set again keeps its place and takes the new
/// value.
template <class Key, class T, class... Unused>
class OrderedObject {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using List = std::vector<value_type>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;
    using size_type = std::size_t;
    using key_compare = std::equal_to<>;

    OrderedObject() = default;
    template <class Iterator>
    OrderedObject(Iterator first, Iterator last) {
        for (; first != last; ++first)
            emplace(first->first, first->second);
    }
    OrderedObject(std::initializer_list<value_type> members) : OrderedObject(members.begin(), members.end()) {}

    iterator begin() { return members.begin(); }
    iterator end() { return members.end(); }
    const_iterator begin() const { return members.begin(); }
    const_iterator end() const { return members.end(); }
    const_iterator cbegin() const { return members.cbegin(); }
    const_iterator cend() const { return members.cend(); }
    size_type size() const { return members.size(); }
    bool empty() const { return members.empty(); }
    size_type max_size() const { return std::min<size_type>(members.max_size(), UINT32_MAX / 2); }
    void clear() {
        members.clear();
        slots.clear();
    }

    iterator find(std::string_view key) { return members.begin() + static_cast<std::ptrdiff_t>(place(key)); }
    const_iterator find(std::string_view key) const {
        return members.begin() + static_cast<std::ptrdiff_t>(place(key));
    }
    size_type count(std::string_view key) const { return place(key) < members.size() ? 1 : 0; }
    T& at(std::string_view key) { return members.at(place(key)).second; }
    const T& at(std::string_view key) const { return members.at(place(key)).second; }

    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        const std::string_view wanted(key);
        if (const size_type found = place(wanted); found < members.size()) return {find(wanted), false};
        members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                             std::forward_as_tuple(std::forward<V>(value)));
        if (!slots.empty() || members.size() >= indexedFrom) enter(members.size() - 1);
        return {std::prev(members.end()), true};
    }
    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T()).first->second;
    }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    template <class Iterator>
    void insert(Iterator first, Iterator last) {
        for (; first != last; ++first)
            emplace(first->first, first->second);
    }

    size_type erase(std::string_view key) {
        const size_type found = place(key);
        if (found == members.size()) return 0;
        erase(members.begin() + static_cast<std::ptrdiff_t>(found));
        return 1;
    }
    iterator erase(const_iterator position) { return erase(position, std::next(position)); }
    iterator erase(const_iterator first, const_iterator last) {
        // The keys are const, so the list is built again without them; erasing is rare and never in a loop.
        const auto from = first - members.cbegin(), to = last - members.cbegin();
        List kept;
        kept.reserve(members.size() - static_cast<size_type>(to - from));
        for (auto& member : members)
            if (const auto at = &member - members.data(); at < from || at >= to)
                kept.emplace_back(member.first, std::move(member.second));
        members = std::move(kept);
        slots.clear();
        if (members.size() >= indexedFrom)
            for (size_type i = 0; i < members.size(); ++i)
                enter(i);
        return members.begin() + from;
    }

    friend bool operator==(const OrderedObject& a, const OrderedObject& b) { return a.members == b.members; }

private:
    /// Below this a search along the list is as quick as the hash, and the index would only take memory.
    static constexpr size_type indexedFrom = 16;

    /// The member's place in the list, or the list's size when there is none.
    size_type place(std::string_view key) const {
        if (slots.empty()) {
            for (size_type i = 0; i < members.size(); ++i)
                if (members[i].first == key) return i;
            return members.size();
        }
        const size_type mask = slots.size() - 1;
        for (size_type slot = keyHash(key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t entry = slots[slot];
            if (entry == 0) return members.size();
            if (members[entry - 1].first == key) return entry - 1;
        }
    }

    /// Enters the member at `index` in the index, which it grows to keep at most half full.
    void enter(size_type index) {
        if ((index + 1) * 2 > slots.size()) {
            slots.assign(std::bit_ceil(std::max<size_type>(64, (index + 1) * 4)), 0);
            for (size_type i = 0; i < index; ++i)
                put(i);
        }
        put(index);
    }
    void put(size_type index) {
        const size_type mask = slots.size() - 1;
        size_type slot = keyHash(members[index].first) & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = static_cast<std::uint32_t>(index + 1);
    }

    List members;
    /// Each a member's place in the list plus one, or 0 for an empty slot; empty below `indexedFrom` members.
    std::vector<std::uint32_t> slots;
};

} // namespace quorrin
