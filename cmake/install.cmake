# Install rules and the Debian package. Components:
#   data     everything but the program: assets, desktop entry, metadata, icons, manual
#   bundled  the fonts and the art's licence text, which the package takes from elsewhere
#            (fonts-dejavu-core; usr/share/doc/siegeline/copyright)
#   program  the program in bin/
#   package  only in the package: the program in games/, the copyright and changelog
# A plain `cmake --install` takes the first three; scripts/package, data and package.
set(SIEGELINE_APP_ID org.siegeline.siegeline)
set(SIEGELINE_ICON_SIZES 16 24 32 48 64 128 256 512)
set(SIEGELINE_SUMMARY "side-view real-time battle game between two towers")
# The package's Maintainer and the changelog's signature: on a reserved domain until the
# project has one of its own.
set(SIEGELINE_MAINTAINER "The Siegeline developers <siegeline@siegeline.example>")

# NEWS.md gives the release notes of the changelog and the metadata; its top entry must
# be this version.
include(${CMAKE_SOURCE_DIR}/cmake/news.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/NEWS.md)
siegeline_read_news(${CMAKE_SOURCE_DIR}/NEWS.md ${PROJECT_NAME} "${SIEGELINE_MAINTAINER}")
if(NOT SIEGELINE_NEWS_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS.md's top entry is ${SIEGELINE_NEWS_VERSION}, project() says ${PROJECT_VERSION}: "
                      "they must agree (a new version gets its entry at the top of NEWS.md)")
endif()

install(TARGETS siegeline RUNTIME DESTINATION bin COMPONENT program)
install(TARGETS siegeline RUNTIME DESTINATION games COMPONENT package EXCLUDE_FROM_ALL)
install(DIRECTORY assets/ DESTINATION share/siegeline COMPONENT data
        PATTERN "*.md" EXCLUDE PATTERN LICENSE EXCLUDE PATTERN fonts EXCLUDE)
install(DIRECTORY assets/fonts DESTINATION share/siegeline COMPONENT bundled)
install(FILES assets/LICENSE DESTINATION share/siegeline COMPONENT bundled)
install(FILES packaging/${SIEGELINE_APP_ID}.desktop DESTINATION share/applications COMPONENT data)
configure_file(packaging/${SIEGELINE_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${SIEGELINE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${SIEGELINE_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT data)

# The theme's icons: the game's SVG, and PNGs drawn from it at the usual sizes.
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/icons/siegeline.svg)
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/apps RENAME ${SIEGELINE_APP_ID}.svg COMPONENT data)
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
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT data)
endforeach()
add_custom_target(siegeline_icons ALL DEPENDS ${icon_pngs})

# The manual page, made from the program's own --help.
set(man_page ${CMAKE_BINARY_DIR}/man/siegeline.6)
add_custom_command(OUTPUT ${man_page}.gz
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:siegeline> -DDATE=${SIEGELINE_NEWS_DATE}
          "-DSUMMARY=${SIEGELINE_SUMMARY}" -DOUT=${man_page} -P ${CMAKE_SOURCE_DIR}/cmake/man_page.cmake
  COMMAND gzip -9nf ${man_page}
  DEPENDS siegeline ${CMAKE_SOURCE_DIR}/cmake/man_page.cmake VERBATIM)
add_custom_target(siegeline_man_page ALL DEPENDS ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION share/man/man6 COMPONENT data)

# The package's documents: the copyright in Debian's machine-readable format and the
# changelog, named as a native package names it.
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
file(WRITE ${changelog} "${SIEGELINE_DEBIAN_CHANGELOG}")
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND gzip -9nkf ${changelog}
  DEPENDS ${changelog} ${CMAKE_SOURCE_DIR}/NEWS.md VERBATIM)
add_custom_target(siegeline_changelog ALL DEPENDS ${changelog}.gz)
install(FILES packaging/copyright ${changelog}.gz DESTINATION share/doc/siegeline COMPONENT package EXCLUDE_FROM_ALL)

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
           COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${CMAKE_BINARY_DIR}/${SIEGELINE_APP_ID}.metainfo.xml)
else()
  message(WARNING "appstreamcli not found (scripts/setup installs it): the metadata is not checked")
endif()

# A Debian package of the same install (scripts/package): dpkg-shlibdeps finds the
# libraries the program needs from the ones it links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME siegeline)
set(CPACK_PACKAGE_VENDOR "The Siegeline developers")
set(CPACK_PACKAGE_CONTACT "${SIEGELINE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${SIEGELINE_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "Your tower on the left, the enemy's on the right: earn stars, spend them on\nswordsmen, bowmen and shield-men, give standing orders and call on special\npowers. Two 13-level campaigns, upgrades, a shop and best times.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL data package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
