/*
 * Moves the figures on the streets. SpawnRori creates a walker and hands it another spawn point as
 * its goal; NaviRori walks there, turns the figure and starts the fade when the triggers touch.
 * FollowRori instead chases a moving target and leaves footprints.
 */
#include "city/decoration/walkers.hpp"

#include "platform/animation/animator.hpp"
#include "platform/navigation/path_agent.hpp"
#include "platform/services/random.hpp"

namespace quorrin {
namespace {

void face(Animator& figure, Vec2 way) {
    const bool isBack = way.y < 0;
    figure.setBool("back", isBack);
    // The front view is mirrored when going right and the back view when going left: {1, 0} gives
    // the front view, flipped.
    figure.setBool("flip", isBack ? way.x < 0 : way.x > 0);
}

} // namespace

void RoriSpawn::SpawnRori() {
    auto pointList = object().scene().root().getAllInChildren<RoriSpawn>();
    std::erase_if(pointList, [this](const Handle<RoriSpawn>& point) {
        return point == this || !point->object().isActiveInHierarchy() || point->name() == "CityCanvas";
    });
    if (pointList.empty()) return;
    Object& target = pointList[Random::range(0, static_cast<int>(pointList.size()))]->object();
    // The target has to be set before the walker's onStart, which reads it.
    object().instantiate(walkerTemplate.at(0, 0))->get<NaviRori>()->target = &target;
}

void RoriSpawn::SpawnAll() {
    for (const auto& point : object().getAllInChildren<RoriSpawn>())
        if (point->object().isActiveInHierarchy()) point->SpawnRori();
}

void NaviRori::onStart() {
    agent = get<PathAgent>();
    trigger = get<Trigger>();
    goal = target->get<Trigger>();
    roriAnimator = get<Animator>();
    figure = child<Animator>("Rori");
    agent->setDestination(*target);
}

void NaviRori::onLateFrame() {
    const Vec2 way = agent->heading();
    figure->setBool("moving", way != Vec2());
    // Along a street the face stays towards the player.
    if (way != Vec2()) face(*figure, std::abs(way.x) > std::abs(way.y) ? Vec2{way.x, 0} : Vec2{0, way.y});
    if (goal && trigger->touches(*goal)) roriAnimator->setTrigger("fadeout");
}

void FollowRori::onStart() {
    agent = get<PathAgent>();
    animator = child<Animator>("Rori");
}

void FollowRori::onFrame() {
    agent->setDestination(*target);
    const Vec2 way = agent->area().placeOf(*target) - agent->place();
    const bool isMoving = way.x != 0 && way.y != 0;
    animator->setBool("moving", isMoving);
    if (isMoving) face(*animator, way);
}

void FollowRori::onLateFrame() {
    const TileMap::Cell cell = _tilemap->worldToCell(object().worldPosition());
    // The exchange stores the new cell and compares the old one, so a print is laid on entering a
    // cell and not on every frame.
    if (std::exchange(previous, cell) != cell) _tilemap->setTile(cell, _tile);
}

} // namespace quorrin
