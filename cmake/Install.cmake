# SPDX-License-Identifier: GPL-3.0-or-later
# The installed tree (any prefix, DESTDIR honoured):
#   bin/tagloom
#   share/tagloom/Template/*.txt             shipped templates
#   lib/<arch>/tagloom/                      companion programs (installed by their own folders)
#   share/applications/tagloom.desktop, share/metainfo/, share/icons/hicolor/, share/man/man1/
#   share/applications/tagloom-picscope.desktop   the picture viewer's own menu entry
#   share/doc/tagloom/copyright, changelog.gz      the licence and history, as Debian keeps them
install(TARGETS tagloom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TAGLOOM_TEMPLATES} DESTINATION ${TAGLOOM_INSTALL_PKGDATADIR}/Template)

set(TAGLOOM_DIST_DIR ${CMAKE_SOURCE_DIR}/dist)
set(TAGLOOM_APP_ICON ${CMAKE_SOURCE_DIR}/src/gui/resources/icons/tagloom.svg)
install(FILES ${TAGLOOM_DIST_DIR}/tagloom.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

tagloom_full_install_dir(TAGLOOM_FULL_PKGDATADIR "${TAGLOOM_INSTALL_PKGDATADIR}")
tagloom_full_install_dir(TAGLOOM_FULL_PKGLIBDIR "${TAGLOOM_INSTALL_PKGLIBDIR}")
set(_dist_out ${CMAKE_BINARY_DIR}/dist)
configure_file(${TAGLOOM_DIST_DIR}/org.tagloom.tagloom.metainfo.xml.in
  ${_dist_out}/org.tagloom.tagloom.metainfo.xml @ONLY)
install(FILES ${_dist_out}/org.tagloom.tagloom.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page, compressed as Debian keeps man pages (-n: no time stamp, so builds repeat).
configure_file(${TAGLOOM_DIST_DIR}/tagloom.1.in ${_dist_out}/tagloom.1 @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${_dist_out}/tagloom.1.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${_dist_out}/tagloom.1 > ${_dist_out}/tagloom.1.gz
  DEPENDS ${_dist_out}/tagloom.1 VERBATIM)
install(FILES ${_dist_out}/tagloom.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Icons: the SVG as it is, and PNGs rendered from it at the theme's fixed sizes.
install(FILES ${TAGLOOM_APP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_executable(tagloom_iconrender ${CMAKE_CURRENT_LIST_DIR}/iconrender/iconrender.cpp)
target_link_libraries(tagloom_iconrender PRIVATE Qt6::Gui)
set(_icon_pngs)
foreach(size 16 32 48 64 128 256)
  set(_png ${_dist_out}/icons/${size}x${size}/tagloom.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dist_out}/icons/${size}x${size}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:tagloom_iconrender> ${TAGLOOM_APP_ICON} ${size} ${_png}
    DEPENDS tagloom_iconrender ${TAGLOOM_APP_ICON} VERBATIM)
  list(APPEND _icon_pngs ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The picture viewer is a program of its own for the desktop: its entry names where it lives.
configure_file(${TAGLOOM_DIST_DIR}/tagloom-picscope.desktop.in ${_dist_out}/tagloom-picscope.desktop @ONLY)
install(FILES ${_dist_out}/tagloom-picscope.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The copyright file (Debian's machine-readable format) and the changelog, compressed.
set(TAGLOOM_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tagloom)
install(FILES ${TAGLOOM_DIST_DIR}/copyright DESTINATION ${TAGLOOM_INSTALL_DOCDIR})
add_custom_command(OUTPUT ${_dist_out}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${TAGLOOM_DIST_DIR}/changelog > ${_dist_out}/changelog.gz
  DEPENDS ${TAGLOOM_DIST_DIR}/changelog VERBATIM)
install(FILES ${_dist_out}/changelog.gz DESTINATION ${TAGLOOM_INSTALL_DOCDIR})

add_custom_target(tagloom_dist ALL DEPENDS ${_dist_out}/tagloom.1.gz ${_dist_out}/changelog.gz ${_icon_pngs})
