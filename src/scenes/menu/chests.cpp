/*
 * Builds the row of chest slots and the window that offers to unlock a chest or open it at once. A
 * slot stacks one face for each state it can be in, and only the empty face starts out visible.
 * Labels and pictures that depend on the chest are created blank, and their addresses are stored
 * in ChestOne, ChestCC and Wind_Chest, which reach the scene objects through them.
 */
#include "scenes/menu/chests.h"

#include "engine/ui/canvas_group.h"
#include "meta/chests/chest_cc.h"
#include "meta/chests/chest_one.h"
#include "meta/chests/wind_chest.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/theme/idle_motion.h"

namespace cog {
namespace {

using namespace theme;

constexpr int slotCount = 4;

/// A face of a slot that holds a chest.
SceneObject& ChestFace(ChestOne& slot, std::string name, Art plate) {
    Image& face = Plate(slot, std::move(name), plate);
    // Each face adds one picture and one level label, so the two lists stay in step. After AddSlot
    // both hold three entries, in the order Ready, Closed, Timer.
    slot.imageChest.push_back(&Picture(face, "Chest", {}, Top({0, -5}, {77, 68})));
    slot.textLVL.push_back(&Pill(face, "Level", "", "ui/pill", TopLeft({-1, -3}, {36, 15})).label);
    face.Object().SetActive(false);
    return face.Object();
}

ChestOne& AddSlot(LineLayout& row, int number) {
    auto& slot = Node(row, fmt::format("ChestSlot_{}", number), Sized({82, 83})).Add<ChestOne>();
    MakeButton(slot);

    slot.GOB_Empty = &Plate(slot, "Empty", "ui/slot_empty").Object();
    Caption(*slot.GOB_Empty, "Text", "Empty", font::small.Plain(palette::muted), BottomBand(9, 16));

    slot.GOB_needOpen = &ChestFace(slot, "Ready", "ui/slot_ready");
    Caption(*slot.GOB_needOpen, "Text", "Open!", Lettering(15), BottomBand(6, 20));

    slot.GOB_Closed = &ChestFace(slot, "Closed", "ui/slot_timer");

    slot.GOB_Time = &ChestFace(slot, "Timer", "ui/slot_timer");
    slot.Time_time = &Pill(*slot.GOB_Time, "Time", "", "ui/pill", BottomBand(7, 17, 6)).label;
    slot.Time_key =
        &Price(*slot.GOB_Time, "Keys", "icons/key", font::small, TopRight({3, -3}, {34, 17})).label;
    return slot;
}

// Returns the blank label so that the caller can store it in the window's component. The two wells
// are 124 wide and sit at -66 and 66, which leaves 8 units between them.
Label& AddContentRange(SceneObject& body, const char* name, Art icon, float x) {
    Image& well = Well(body, name, Top({x, 146}, {124, 62}));
    Picture(well, "Icon", icon, Left({6, 0}, {42, 42}));
    Caption(well, "Name", name, font::small.Tinted(palette::muted), TopRight({6, 10}, {68, 16}));
    return Caption(well, "Range", "", Lettering(18), BottomRight({6, 11}, {68, 24}));
}

// Button and price are references to pointers, so the call writes straight into the fields of the
// window's component. Both offers take the same place at the bottom, and the one added later
// covers the other while both are active.
void AddOffer(SceneObject& body, const char* name, const char* words, Hue hue, Art icon, Button*& button,
              Text*& price) {
    button = &PlateButton(body, name, hue, Bottom({0, 0}, {190, 64}));
    Caption(Face(*button), "Text", words, font::large, TopBand(4, 22));
    price = &Price(Face(*button), "Price", icon, font::large, BottomBand(4, 23)).label;
}

} // namespace

void AddChestRow(Parent tab, const Place& place) {
    LineLayout& row = Row(tab, "Chests", place, 5);
    row.Object().Add<CanvasGroup>();
    auto& chestCC = row.Object().Add<ChestCC>();
    for (int number = 1; number <= slotCount; ++number)
        chestCC.chestOneS.push_back(&AddSlot(row, number));
    // A node with no size and no picture marks a place without drawing anything. It hangs on the
    // tab and not on the row, which would otherwise line it up with the slots.
    chestCC.startFlyChest = &Node(tab, "New chest", Centre({0, 30}, {}));
}

void AddChestWindow(SceneObject& windows) {
    auto [wind, canvas] = MenuWindow<Wind_Chest>(windows, TypeWindMeta::Wind_Chest);
    const WindowParts parts = Window(canvas, "", {292, 338});
    CloseWindowWith(*parts.close);
    wind.textTitle = &parts.title;

    Spin(Picture(parts.body, "Rays", "shapes/rays", Top({0, -14}, {180, 180}), palette::gold), -12);
    wind.imageChest = &Picture(parts.body, "Chest", {}, Top({0, -4}, {158, 140}));
    wind.textGem = &AddContentRange(parts.body, "Gems", "icons/gem", -66);
    wind.textCard = &AddContentRange(parts.body, "Cards", "icons/card_points", 66);
    AddOffer(parts.body, "Unlock", "Start Unlock", Hue::Green, "icons/clock", wind.buttonUnlock,
             wind.textTime);
    AddOffer(parts.body, "OpenNow", "Open Now", Hue::Blue, "icons/key", wind.buttonKey, wind.textKey);
}

} // namespace cog
