"""The arms and tiers that soldiers, camps and towers come in."""

SWORD, ARCHER, SHIELD = KINDS = ("sword", "archer", "shield")
CLOTH_TIER, STEEL_TIER, MAGE_TIER = TIERS = (0, 1, 2)


def unit_name(kind, tier):
    """The name that a soldier and his camp share."""
    return f"unit_{kind}{('', '_steel', '_mag')[tier]}"


def tower_name(tier):
    """The name that a tower has on the board and in the field."""
    return ("tower_1", "tower_steel", "tower_mag")[tier]
