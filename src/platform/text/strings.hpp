/*
 * Small text helpers that read views and return strings of their own, so a result may outlive the
 * text it came from.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorrin {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);
std::string trim(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

} // namespace quorrin
