# The target `assets`, which fills the folder of that name in the build folder with all that the game reads.

set(COGFIELD_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(shipped "")

# Copies <source> to <name> among the assets.
macro(cogfield_ship source name)
  add_custom_command(OUTPUT ${COGFIELD_ASSETS}/${name} DEPENDS ${source}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${COGFIELD_ASSETS}/${name})
  list(APPEND shipped ${COGFIELD_ASSETS}/${name})
endmacro()

file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/tables/*)
foreach(table ${tables})
  cogfield_ship(${PROJECT_SOURCE_DIR}/assets/${table} ${table})
endforeach()

foreach(font Mplus2-Black.otf DejaVuSans-Bold.ttf)
  find_file(COGFIELD_FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES opentype/mplus truetype/dejavu OTF TTF)
  cogfield_ship(${COGFIELD_FONT_${font}} fonts/${font})
endforeach()

add_subdirectory(tools/bake)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS assets/art/*.svg)
# Rewritten only when it differs, so that removing a drawing runs the baker too.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/drawings.txt CONTENT "${drawings}")
add_custom_command(OUTPUT ${COGFIELD_ASSETS}/sprites/index.txt
  DEPENDS cogfield-bake ${drawings} ${PROJECT_BINARY_DIR}/drawings.txt
  COMMAND cogfield-bake ${PROJECT_SOURCE_DIR}/assets/art ${COGFIELD_ASSETS}/sprites
  COMMENT "Baking the sprites")

add_custom_command(OUTPUT ${COGFIELD_ASSETS}/contents.txt DEPENDS ${shipped} ${COGFIELD_ASSETS}/sprites/index.txt
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${COGFIELD_ASSETS} -P ${CMAKE_CURRENT_LIST_DIR}/ListAssets.cmake)

add_custom_target(assets ALL DEPENDS ${COGFIELD_ASSETS}/contents.txt)
add_dependencies(platform assets)
