/*
 * Numbers the kinds of labels, which serve as keys to the follower manager's pools. The numbers
 * are explicit and have gaps, so adding a kind moves no other, and none is an index.
 */
#pragma once

namespace cog {

/// The labels that can follow a world object.
enum class TypeUIFollower {
    not_ = 0,
    stdImg = 1,
    stdInt = 2,
    stdRound = 3,
    hpWall = 4,
    stop = 5,
    noWay = 6,
    hpBase = 8,
    hpStd = 9,
    LabelWaitMy = 10,
    LabelWaitEnemy = 11,
    LabelTargetMy = 12,
    LabelTargetEnemy = 13,
    actionTarget_Just = 21,
    actionTarget_Activ = 22,
    actionHeal_Just = 23,
    actionHeal_Activ = 24,
    viewRank = 50,
    viewRank_update = 51,
    processHouse = 61,
    xClone = 62,
    Naprav_360 = 71,
    ViewCount = 81,
    infoCell = 101,
    cardMini = 201,
};

} // namespace cog
