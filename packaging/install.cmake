# `cmake --install`: the game, its content, a desktop entry and an icon. The installed binary
# finds share/kestrove/content next to its prefix, so it runs from any working directory.
include(GNUInstallDirs)
install(TARGETS kestrove kestrove-snapshot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrove/content)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrove.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrove.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrove-256.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME kestrove.png)
