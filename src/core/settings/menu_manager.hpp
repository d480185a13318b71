/*
 * Gives each language a method without parameters that passes a fixed name to Localisation. The
 * component keeps no state of its own. Languages holds pointers to eight of these methods in its
 * table, so those have to stay public, return void and take no arguments.
 */
#pragma once

#include "platform/scene/component.hpp"
#include "platform/text/localisation.hpp"

namespace quorrin {

/// Switches the game's language. A language without texts of its own shows the English ones.
class MenuManager : public Component {
public:
    void SetEnglish() { Localisation::setLanguage("English"); }
    void SetItalian() { Localisation::setLanguage("Italian"); }
    void SetGerman() { Localisation::setLanguage("German"); }
    void SetChinese() { Localisation::setLanguage("Chinese"); }
    void SetChineseT() { Localisation::setLanguage("ChineseTraditional"); }
    void SetSpanish() { Localisation::setLanguage("Spanish"); }
    void SetFrench() { Localisation::setLanguage("French"); }
    // The string counts, not the spelling of the method: Languages compares the current language
    // with "Portuguese" to place its check mark.
    void SetPortugese() { Localisation::setLanguage("Portuguese"); }
    void SetRussian() { Localisation::setLanguage("Russian"); }
    // This language and those below it are not in the table of Languages, so they have no button
    // in the settings.
    void SetArabic() { Localisation::setLanguage("Arabic"); }
    void SetThai() { Localisation::setLanguage("Thai"); }
    void SetTurkish() { Localisation::setLanguage("Turkish"); }
    void SetJapanese() { Localisation::setLanguage("Japanese"); }
    void SetKorean() { Localisation::setLanguage("Korean"); }
    void SetIcelandic() { Localisation::setLanguage("Icelandic"); }
    void SetGreek() { Localisation::setLanguage("Greek"); }
    void SetPolish() { Localisation::setLanguage("Polish"); }
    void SetSwedish() { Localisation::setLanguage("Swedish"); }
    void SetHungarian() { Localisation::setLanguage("Hungarian"); }
    void SetBulgarian() { Localisation::setLanguage("Bulgarian"); }
    void SetDanish() { Localisation::setLanguage("Danish"); }
    void SetSlovak() { Localisation::setLanguage("Slovak"); }
    void SetVietnamese() { Localisation::setLanguage("Vietnamese"); }
    void SetFinnish() { Localisation::setLanguage("Finnish"); }
    void SetCzech() { Localisation::setLanguage("Czech"); }
};

} // namespace quorrin
