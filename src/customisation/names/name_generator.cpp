/*
 * Reads two text files into lists and joins a random entry of each into a name. The static call
 * uses the generator held in the run's state, while the constructor with texts works without
 * files.
 */
#include "customisation/names/name_generator.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/scene/run_state.hpp"
#include "platform/services/random.hpp"
#include "platform/storage/assets.hpp"
#include "platform/text/strings.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// The lists are in this folder whatever the scene, so that no manager goes without a name.
constexpr std::string_view folder = "SceneElements_TestScene/";

// A file that cannot be read counts as empty.
std::string nameList(std::string_view resource) {
    return Assets::read(fmt::format("{}{}.txt", folder, resource)).value_or("");
}

std::string foreNameList() {
    std::string text = nameList("Manager.Forenames");
    OrvelLogger::Info(fmt::format("{} {}", folder, text));
    return text;
}

std::vector<std::string> linesOf(std::string_view text) {
    // Turning "\r" into "\n" handles both kinds of line ending: "A\r\nB" splits into "A", "" and
    // "B", and the empty line is then dropped.
    std::vector<std::string> lines = split(replaceAll(std::string(text), "\r", "\n"), '\n');
    std::erase(lines, "");
    return lines;
}

std::string anyOf(const std::vector<std::string>& names) {
    // Relies on the range leaving out its upper bound.
    return names.empty() ? "" : names[Random::range(0, static_cast<int>(names.size()))];
}

} // namespace

NameGenerator::NameGenerator() : NameGenerator(foreNameList(), nameList("Manager.Surnames")) {}

NameGenerator::NameGenerator(std::string_view foreNameText, std::string_view surNameText)
    : foreNames(linesOf(foreNameText)), surNames(linesOf(surNameText)) {}

std::string NameGenerator::CreateRandomName() {
    return runState<NameGenerator>().CreateRandomNameImpl();
}

std::string NameGenerator::CreateRandomNameImpl() const {
    // Drawn in its own statement, since the order of two calls within one expression is not fixed.
    // An empty list still leaves the space.
    const std::string foreName = anyOf(foreNames);
    return foreName + " " + anyOf(surNames);
}

} // namespace quorrin
