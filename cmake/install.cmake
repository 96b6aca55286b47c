set(SIEGELINE_APP_ID org.siegeline.Siegeline)
set(SIEGELINE_RELEASE_DATE 2026-12-25)  # of the version in project()
set(SIEGELINE_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS siegeline RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/siegeline PATTERN "*.md" EXCLUDE)
install(FILES packaging/${SIEGELINE_APP_ID}.desktop DESTINATION share/applications)
configure_file(packaging/${SIEGELINE_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${SIEGELINE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${SIEGELINE_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The theme's icons: the game's SVG, and PNGs drawn from it at the usual sizes.
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/icons/siegeline.svg)
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/apps RENAME ${SIEGELINE_APP_ID}.svg)
add_executable(svg_to_png tools/svg_to_png.cpp)
target_link_libraries(svg_to_png PRIVATE SDL2_image::SDL2_image SDL2::SDL2)
set(icon_pngs "")
foreach(size ${SIEGELINE_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${SIEGELINE_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND svg_to_png ${icon_svg} ${size} ${png}
    DEPENDS svg_to_png ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(siegeline_icons ALL DEPENDS ${icon_pngs})

# The desktop entry and the metadata must pass their validators.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME packaging.desktop_entry
           COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/${SIEGELINE_APP_ID}.desktop)
else()
  message(WARNING "desktop-file-validate not found (scripts/setup installs it): the desktop entry is not checked")
endif()
if(APPSTREAMCLI)
  add_test(NAME packaging.metainfo
           COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_BINARY_DIR}/${SIEGELINE_APP_ID}.metainfo.xml)
else()
  message(WARNING "appstreamcli not found (scripts/setup installs it): the metadata is not checked")
endif()

# A Debian package of the same install (scripts/package): dpkg-shlibdeps finds the
# libraries the program needs from the ones it links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME siegeline)
set(CPACK_PACKAGE_VENDOR "The Siegeline developers")
set(SIEGELINE_MAINTAINER "The Siegeline developers <siegeline@localhost>" CACHE STRING
    "The package's Maintainer field")
set(CPACK_PACKAGE_CONTACT "${SIEGELINE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view real-time battle game between two towers")
set(CPACK_PACKAGE_DESCRIPTION "Your tower on the left, the enemy's on the right: earn stars, spend them on\nswordsmen, bowmen and shield-men, give standing orders and call on special\npowers. Two 13-level campaigns, upgrades, a shop and best times.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
