#pragma once

#include "city/buildings/buildings.hpp"
#include "city/decoration/emotion_controller.hpp"
#include "core/step_order.hpp"

#include <vector>

namespace quorrin {

/// The totals of an open city, on "CityCanvas": room, fed and entertained workers, and how its figures feel about them.
class CityController : public Component {
public:
    CityController() { stepOrder = StepOrder::cityController; }

    double maxFedRodive = 0;
    double maxEntertainedRodive = 0;

    /// Hands the room in the unlocked houses to the continent as its worker cap.
    void setTotalHouseCapacity();
    /// These sum up the seats of the unlocked buildings, filled or not.
    void setTotalFoodStationsCapacity();
    void setTotalEntertainmentCapacity();
    /// These recount the supplied workers and tell the city manager how many go without.
    void setActualFoodSupply();
    void setActualEntertainmentSupply();
    /// Raises the happiness to the share of needs that are met.
    void calcHappiness();

    int getFedRodive() const { return actualFedRodive; }
    int getEntertainedRodive() const { return actualEntertainedRodive; }
    bool lacksFood() const;
    bool lacksEntertainment() const;
    /// The last unlocked building of the kind that stands empty, if any.
    Handle<Object> calculateLowestFoodStation() const;
    Handle<Object> calculateLowestEntertainment() const;

    Handle<House> getHouseAtIndex(int index) const;
    Handle<Food> getFoodSupplyAtIndex(int index) const;
    Handle<Entertainment> getEntertainmentAtIndex(int index) const;
    const std::vector<Handle<Food>>& getFoodStations() const;
    const std::vector<Handle<Entertainment>>& getEntertainments() const;
    /// Seconds as they were filled, however many of them are left.
    float getTotalSupplyTime() const;
    float getEntertainmentWithLongestFillTime() const;

    /// Lets this figure, which has a child "Emotion", show how the city feels.
    void addActiveCityVovuv(Object& figure);

protected:
    void onStart() override;
    void onGui() override;

private:
    // A prestige sends away workers whose supplies were already paid for. These take them out and give the refund.
    float calculateEntertainedRodiveAfterPrestige(int over);
    float calculateFedRodiveAfterPrestige(int over);
    void complainEvery(float period, float& timer, Emotions emotion);
    void showEmotion(Emotions emotion);

    int actualFedRodive = 0;
    int actualEntertainedRodive = 0;
    float interpolationTimeFood = 0;
    float interpolationTimeEntertainment = 0;
    std::vector<Handle<Object>> allActiveCityRodive;
};

} // namespace quorrin
