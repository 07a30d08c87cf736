# What `cmake --install` puts under the prefix and how `cpack -G DEB` packs it: the game and its tools in
# bin/, their data and a settings file whose paths point at it in share/lumatrek/, and the desktop's entry,
# icon, metainfo and man page. The installed programs find share/lumatrek from their own folder.
include(GNUInstallDirs)

set(lumatrek_programs lumatrek lumatrek-tables lumatrek-analyze lumatrek-levels lumatrek-synth)
foreach(program ${lumatrek_programs})
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

# The shipped settings with the data folders where the installation keeps them.
file(READ ${PROJECT_SOURCE_DIR}/settings/settings.jsonc installed_settings)
foreach(folder Resources StreamingAssets)
    string(REPLACE "\"../data/${folder}\"" "\"${folder}\"" installed_settings "${installed_settings}")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/installed/settings.jsonc "${installed_settings}")

set(lumatrek_share ${CMAKE_INSTALL_DATADIR}/lumatrek)
install(FILES ${PROJECT_BINARY_DIR}/installed/settings.jsonc DESTINATION ${lumatrek_share})
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/Resources ${PROJECT_BINARY_DIR}/data/StreamingAssets
        DESTINATION ${lumatrek_share})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lumatrek.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lumatrek.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lumatrek.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/data/Icon/lumatrek.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/data/Icon/lumatrek.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_PACKAGE_NAME lumatrek)
set(CPACK_PACKAGE_VENDOR "Lumatrek")
set(CPACK_PACKAGE_CONTACT "Lumatrek developers <lumatrek@lumatrek.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D rhythm runner")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick a song and run down the track in time with it, touching the blocks laid on the song's beats. Plays
 built-in and downloadable songs and the player's own MP3 files.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lumatrek)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked: the font every text is drawn with and the GL drivers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, libgl1-mesa-dri, libegl-mesa0")
include(CPack)
