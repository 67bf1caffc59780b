# `cmake --install` and the Debian package: the layout the program looks for, under the prefix:
#   bin/playhouse, bin/playhouse-save             the programs
#   lib/playhouse/                                our libraries (found through the programs' RPATH)
#   share/playhouse/content/                      the content folder
#   share/applications/, share/icons/hicolor/, share/metainfo/   the menu entry, icons, metainfo
# `cpack -G DEB` (in the build folder) makes playhouse_<version>_<arch>.deb of the same files.

set(PLAYHOUSE_APP_ID com.playhouse.pretendplay)
set(playhouse_private_libs lib/playhouse)

# Our shared libraries, wherever they were declared.
set(playhouse_libraries)
foreach(lib nrbf engine_content engine_core engine_platform engine_tween engine_physics engine_render engine_audio
            engine_anim engine_particles engine_ui engine_ads playhouse_game)
  if(TARGET ${lib})
    list(APPEND playhouse_libraries ${lib})
  endif()
endforeach()
set_target_properties(playhouse playhouse-save ${playhouse_libraries} PROPERTIES
                      INSTALL_RPATH "$ORIGIN/../${playhouse_private_libs}")
install(TARGETS playhouse playhouse-save RUNTIME DESTINATION bin)
install(TARGETS ${playhouse_libraries} LIBRARY DESTINATION ${playhouse_private_libs})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION share/playhouse/content
        PATTERN "README.md" EXCLUDE)

# The icon of the art generator, as it is and drawn at the usual sizes by our own rasteriser.
set(playhouse_icon_svg ${PROJECT_SOURCE_DIR}/content/art/icon/app_icon.svg)
set(playhouse_icon_sizes 16 24 32 48 64 128 256 512)
set(playhouse_icons ${PROJECT_BINARY_DIR}/icons)
set(playhouse_icon_pngs)
foreach(size ${playhouse_icon_sizes})
  list(APPEND playhouse_icon_pngs ${playhouse_icons}/${size}x${size}/apps/${PLAYHOUSE_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${playhouse_icon_pngs}
  COMMAND playhouse-icon-render ${playhouse_icon_svg} ${playhouse_icons} ${PLAYHOUSE_APP_ID} ${playhouse_icon_sizes}
  DEPENDS playhouse-icon-render ${playhouse_icon_svg}
  COMMENT "Drawing the app's icon at ${playhouse_icon_sizes} pixels"
  VERBATIM)
add_custom_target(playhouse_icons ALL DEPENDS ${playhouse_icon_pngs})
install(DIRECTORY ${playhouse_icons}/ DESTINATION share/icons/hicolor)
install(FILES ${playhouse_icon_svg} DESTINATION share/icons/hicolor/scalable/apps RENAME ${PLAYHOUSE_APP_ID}.svg)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${PLAYHOUSE_APP_ID}.desktop DESTINATION share/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${PLAYHOUSE_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${PLAYHOUSE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${PLAYHOUSE_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The Debian package. Its library dependencies are read from the programs by dpkg-shlibdeps (the
# SDL2 libraries, Box2D, PhysicsFS, the C++ library); the fonts the text is drawn with are named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME playhouse)
set(CPACK_PACKAGE_VENDOR "The Playhouse makers")
set(CPACK_PACKAGE_CONTACT "The Playhouse makers <playhouse@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pretend-play game for young children")
set(CPACK_PACKAGE_DESCRIPTION "Young children move characters and things around illustrated places (a kitchen, \
a bedroom, a market, caves, a playground), dress the family and play five small games. Every place remembers \
where things were left.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/nrbf ${PROJECT_BINARY_DIR}/engine
                                                ${PROJECT_BINARY_DIR}/game)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, fonts-quicksand, fonts-comfortaa")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
