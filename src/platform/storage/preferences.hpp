#pragma once

#include <string>
#include <string_view>

/// Small values that survive a restart, kept as one flat object in preferences.json. Changes are written at the end
/// of the frame. A key that holds another type reads as the fallback.
namespace quorrin::Preferences {

bool hasKey(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, const std::string& fallback = {});
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, const std::string& value);
void deleteKey(std::string_view key);
/// Writes any changes now.
void save();

} // namespace quorrin::Preferences
