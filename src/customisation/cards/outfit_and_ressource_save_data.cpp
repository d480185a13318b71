/*
 * Lists the fields of the save file in one function that serves both reading and writing, and
 * mends the values after reading.
 */
#include "customisation/cards/outfit_and_ressource_save_data.hpp"

#include "core/save/save_load_manager.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "platform/storage/fields.hpp"

#include <fmt/core.h>

namespace quorrin {

std::optional<OutfitAndRessourceSaveData> OutfitAndRessourceSaveData::load() {
    return SaveLoadManager::LoadFromJSon<OutfitAndRessourceSaveData>(FileType::OutfitsAndRessources);
}

void OutfitAndRessourceSaveData::save() const {
    SaveLoadManager::SaveToJSon(FileType::OutfitsAndRessources, *this);
}

void OutfitAndRessourceSaveData::describe(Fields& f) {
    if (!f.always({"savedAmountOfRessources"})) return;
    f("savedAmountOfRessources", savedAmountOfRessources);
    f("savedOutfitData", savedOutfitData);
    f("outfitTutorialCounter", outfitTutorialCounter);
    forge.describe(f);
    if (!f.reading()) return;

    // Pads a short list with zeros and cuts a long one, as RessourceManager reads one amount for
    // each catalogue card.
    savedAmountOfRessources.resize(Ressource::kindCount);
    for (std::size_t kind = 0; kind < savedAmountOfRessources.size(); ++kind)
        if (savedAmountOfRessources[kind] < 0) {
            // Reported before the change, so that the old value is still there to name: -3 is
            // noted as put right to 0.
            f.putRight(fmt::format("savedAmountOfRessources[{}]", kind), std::to_string(savedAmountOfRessources[kind]),
                       "0");
            savedAmountOfRessources[kind] = 0;
        }
    f.keepWithin("outfitTutorialCounter", outfitTutorialCounter, OutfitTutorialState::explainTailoring,
                 OutfitTutorialState::done);
}

} // namespace quorrin
