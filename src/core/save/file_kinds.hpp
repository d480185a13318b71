#pragma once

#include "core/save/file_type.hpp"

#include <optional>
#include <string>

namespace quorrin {

class Json;

/// Whether the server keeps the files of this type: those that a pause uploads.
bool isKeptInTheCloud(FileType type);
/// Whether the JSON, as a file of this type that the server keeps, reads as the game reads it from the folder, as it
/// stands: nothing of it would be left out, nor would the version before take its place.
bool readsAsSound(FileType type, const Json& content);
/// The text of the file of this type that the server keeps, as the game takes it from the folder
/// (`Files::readAsTaken`).
std::optional<std::string> textAsTaken(FileType type);

} // namespace quorrin
