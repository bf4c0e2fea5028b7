# `cmake --install`: the game, which finds its assets relative to itself and so runs from any prefix.

install(TARGETS cogfield DESTINATION bin)
install(DIRECTORY ${COGFIELD_ASSETS}/ DESTINATION share/cogfield)
install(FILES assets/desktop/cogfield.desktop DESTINATION share/applications)
install(FILES assets/art/brand/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME cogfield.svg)
install(DIRECTORY assets/licences DESTINATION share/doc/cogfield)
