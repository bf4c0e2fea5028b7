#include "app/game.h"
#include "drive/widget_scene.h"

/// The game's own window and loop around a scene that logs what its widgets receive.
int main(int argc, char** argv) {
    return cog::RunGame(argc, argv, cog::WidgetCatalog);
}
