#include "customisation/cards/outfit_and_ressource_save_data.hpp"

#include "core/save/save_load_manager.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"

namespace quorrin {

std::optional<OutfitAndRessourceSaveData> OutfitAndRessourceSaveData::load() {
    return SaveLoadManager::LoadFromJSon<OutfitAndRessourceSaveData>(FileType::OutfitsAndRessources);
}

void OutfitAndRessourceSaveData::save() const {
    SaveLoadManager::SaveToJSon(FileType::OutfitsAndRessources, *this);
}

void OutfitAndRessourceSaveData::describe(Fields& f) {
    f("savedAmountOfRessources", savedAmountOfRessources);
    f("savedOutfitData", savedOutfitData);
    f("outfitTutorialCounter", outfitTutorialCounter);
    forge.describe(f);
    if (!f.reading()) return;

    savedAmountOfRessources.resize(Ressource::kindCount);
    for (int& amount : savedAmountOfRessources)
        amount = std::max(0, amount);
    outfitTutorialCounter =
        std::clamp(outfitTutorialCounter, OutfitTutorialState::explainTailoring, OutfitTutorialState::done);
}

} // namespace quorrin
