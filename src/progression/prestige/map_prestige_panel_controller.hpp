#pragma once

#include "platform/scene/component.hpp"

#include <vector>

namespace quorrin {

/// The map's prestige overview: a row for each unlocked scene of the continent on show.
class MapPrestigePanelController : public Component {
public:
    void togglePrestigePanel();
    void onPrestigeButtonClicked(const std::string& sceneId);

protected:
    void onStart() override;
    /// Income goes on while the overview is open, and a row opens as soon as the cash covers its price.
    void onGui() override;

private:
    struct Row {
        Handle<Object> object;
        std::string sceneId;
        int counter;
    };

    void fillRow(Object& row, const std::string& sceneId, int counter);
    void setMarks(Object& row, const std::string& sceneId, int counter);

    Handle<Object> prestigePanel;
    std::vector<Row> rows;
};

} // namespace quorrin
