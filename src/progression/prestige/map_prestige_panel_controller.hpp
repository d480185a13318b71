#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// The map's prestige overview: a row for each unlocked scene of the continent on show.
class MapPrestigePanelController : public Component {
public:
    void togglePrestigePanel();
    void onPrestigeButtonClicked(const std::string& sceneId);

protected:
    void onStart() override;

private:
    void fillRow(Object& row, const std::string& sceneId, int counter);
    void setMarks(Object& row, const std::string& sceneId, int counter);

    Handle<Object> prestigePanel;
};

} // namespace quorrin
