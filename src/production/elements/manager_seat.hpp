#pragma once

#include "platform/scene/object.hpp"

#include <optional>

namespace quorrin {

class Button;
class IdleBase;
class Image;
class Label;
class ManagerObject;

/// Shows who manages an element, and whether the effect is ready, running or cooling down.
class ManagerSeat {
public:
    ManagerSeat(IdleBase& element, Object& seat);

    /// `manager` is null for an empty seat, and for an index that the list lacks.
    void show(int managerIndex, ManagerObject* manager);
    void forgetTexts() { oldManagerIndex.reset(); }

private:
    enum class Phase { Ready, Active, CoolingDown };

    void showVacancy();
    void showManager(const ManagerObject& manager);
    void showEffect(ManagerObject& manager);

    Handle<Image> figure;
    Handle<Object> mark;
    Handle<Label> caption;
    Handle<Button> effectButton;
    Handle<Image> effectIcon;
    Handle<Label> effectText;
    Handle<Image> progressCircle;
    Handle<Object> glow;
    Handle<Object> restIcon;
    std::string emptySprite;

    std::optional<int> oldManagerIndex;
    /// Only compared: a sale can put another manager at the same index.
    const ManagerObject* oldManager = nullptr;
};

} // namespace quorrin
