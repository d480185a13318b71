/*
 * Turns a place in the list into a MenuManager call and marks the current language's button.
 */
#include "core/settings/languages.hpp"

#include "core/scripts.hpp"

namespace quorrin {

void Languages::OnLanguageChanged(int index) {
    if (index >= 0 && index < std::ssize(choices)) (*scripts<MenuManager>().*choices[index].choose)();
}

void Languages::markCurrentLanguage() {
    // A language outside the choices leaves every mark off.
    for (const Choice& choice : choices)
        child(choice.name)->child("Chosen")->setActive(Localisation::language() == choice.name);
}

} // namespace quorrin
