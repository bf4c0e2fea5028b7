/*
 * Hands the command line and the function that makes the scenes to `RunGame`.
 */
#include "app/game.h"
#include "scenes/game_catalog.h"

int main(int argc, char** argv) {
    return cog::RunGame(argc, argv, cog::GameCatalog);
}
