/*
 * Names the fields of a production scene's file once for both directions, and after reading clears
 * manager indices that point outside the manager list.
 */
#include "core/save/save_data.hpp"

#include "platform/storage/fields.hpp"

namespace quorrin {

void SaveData::describe(Fields& f) {
    if (!f.always({"savedFloorIdles"})) return;
    f("savedCalculatedOfflineEarnings", savedCalculatedOfflineEarnings);
    f("savedFloorIdleManagerBuyPrice", savedFloorIdleManagerBuyPrice);
    f("savedFloorIdles", savedFloorIdles);
    f("SavedCarIdleProps", SavedCarIdleProps);
    f("savedBoostInfo", savedBoostInfo);
    f("SavedBaseIdleProps", SavedBaseIdleProps);
    f("savedTransferStationMoney", savedTransferStationMoney);
    f("savedVersion", savedVersion);
    f("savedDateTimeTicks", savedDateTimeTicks);
    f("savedFloorIdleManagerList", savedFloorIdleManagerList);
    // The check below needs the manager list, so it follows the last field. With 3 managers,
    // indices 0 to 2 stay, while 3 or -5 becomes noManager.
    if (!f.reading()) return;

    // A floor's own record cannot check its manager, since the list is shared.
    for (FloorIdleProps& floor : savedFloorIdles)
        if (floor.managerIndex < 0 || floor.managerIndex >= std::ssize(savedFloorIdleManagerList))
            floor.managerIndex = FloorIdleProps::noManager;
}

} // namespace quorrin
