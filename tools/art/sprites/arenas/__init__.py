"""The arenas' floating islands, all on one canvas so that the menu can swap them in place."""

from kit.sprite import Sprite, centred
from sprites.arenas.homelands import beacon_bay, copper_canyon, pumpkin_patch, timber_hollow, windmill_meadow
from sprites.arenas.legends import (
    airship_harbour, clockwork_citadel, coral_palace, dragons_roost, star_observatory,
)
from sprites.arenas.wilds import (
    blossom_shrine, frostbite_peak, jungle_temple, pirate_cove, sundial_dunes, toadstool_marsh,
)
from sprites.arenas.wonders import candy_works, crystal_caverns, ember_forge, haunted_manor, thunder_spire

ISLANDS = (
    windmill_meadow, timber_hollow, pumpkin_patch, beacon_bay, copper_canyon, toadstool_marsh, sundial_dunes,
    frostbite_peak, blossom_shrine, pirate_cove, jungle_temple, candy_works, haunted_manor, crystal_caverns,
    thunder_spire, ember_forge, coral_palace, star_observatory, airship_harbour, dragons_roost,
    clockwork_citadel,
)


def sprites():
    for number, draw in enumerate(ISLANDS, 1):
        yield Sprite(f"arenas/arena_{number:02}", draw(), centred(720, 700))
