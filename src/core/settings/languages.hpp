#pragma once

#include "core/settings/menu_manager.hpp"

namespace quorrin {

/// The languages that the settings offer, chosen by their place in the list.
class Languages : public Component {
public:
    struct Choice {
        /// As Localisation knows it.
        const char* name;
        /// What its speakers call it.
        const char* nativeName;
        void (MenuManager::*choose)();
    };
    static constexpr Choice choices[] = {
        {"English", "English", &MenuManager::SetEnglish},        {"German", "Deutsch", &MenuManager::SetGerman},
        {"Spanish", "Español", &MenuManager::SetSpanish},        {"Chinese", "简体中文", &MenuManager::SetChinese},
        {"Portuguese", "Português", &MenuManager::SetPortugese}, {"Italian", "Italiano", &MenuManager::SetItalian},
        {"French", "Français", &MenuManager::SetFrench},         {"Russian", "Русский", &MenuManager::SetRussian},
    };

    /// An index beyond the list changes nothing.
    void OnLanguageChanged(int index);

protected:
    void onStart() override { markCurrentLanguage(); }
    void onLanguageChanged() override { markCurrentLanguage(); }

private:
    void markCurrentLanguage();
};

} // namespace quorrin
