#include "core/save/save_trouble.hpp"

#include "core/texts/script_texts.hpp"
#include "platform/text/strings.hpp"

namespace quorrin {
namespace {

/// Each key is followed by "NoRoom", "ReadOnly" or "Other": only the player can free space or open the folder again.
std::string byTrouble(const std::string& key, Files::Trouble trouble) {
    switch (trouble) {
    case Files::Trouble::NoRoom: return ScriptTexts::Localize(key + "NoRoom");
    case Files::Trouble::ReadOnly: return ScriptTexts::Localize(key + "ReadOnly");
    case Files::Trouble::None:
    case Files::Trouble::Other: break;
    }
    return ScriptTexts::Localize(key + "Other");
}

} // namespace

std::string saveTroubleNotice(Files::Trouble trouble) {
    return byTrouble("SaveFailed", trouble);
}

std::string unsavedQuitText(Files::Trouble trouble, bool triedAgain) {
    // Its "{0}" is what to do, so that each language joins the sentences in its own way.
    return replaceAll(ScriptTexts::Localize(triedAgain ? "QuitStillUnsaved" : "QuitUnsaved"), "{0}",
                      byTrouble("QuitHint", trouble));
}

} // namespace quorrin
