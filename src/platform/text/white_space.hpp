#pragma once

#include <string>
#include <string_view>

namespace quorrin {

/// Drops every Unicode white-space character of a UTF-8 text.
std::string withoutWhiteSpace(std::string_view text);
/// The same JSON with no white-space character in it: between tokens they are dropped, inside strings escaped.
std::string jsonWithoutWhiteSpace(std::string_view json);

} // namespace quorrin
