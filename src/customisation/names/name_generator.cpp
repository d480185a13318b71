#include "customisation/names/name_generator.hpp"

#include "platform/scene/run_state.hpp"
#include "platform/services/random.hpp"
#include "platform/storage/assets.hpp"
#include "platform/text/strings.hpp"

namespace quorrin {
namespace {

std::string nameList(const std::string& resource) {
    return Assets::read("SceneElements_TestScene/" + resource + ".txt").value_or("");
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines = split(replaceAll(std::string(text), "\r", "\n"), '\n');
    std::erase(lines, "");
    return lines;
}

std::string anyOf(const std::vector<std::string>& names) {
    return names.empty() ? "" : names[Random::range(0, static_cast<int>(names.size()))];
}

} // namespace

NameGenerator::NameGenerator() : NameGenerator(nameList("Manager.Forenames"), nameList("Manager.Surnames")) {}

NameGenerator::NameGenerator(std::string_view foreNameText, std::string_view surNameText)
    : foreNames(linesOf(foreNameText)), surNames(linesOf(surNameText)) {}

std::string NameGenerator::CreateRandomName() {
    return runState<NameGenerator>().CreateRandomNameImpl();
}

std::string NameGenerator::CreateRandomNameImpl() const {
    const std::string foreName = anyOf(foreNames);
    return foreName + " " + anyOf(surNames);
}

} // namespace quorrin
