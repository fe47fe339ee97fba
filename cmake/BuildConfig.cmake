# SPDX-License-Identifier: GPL-3.0-or-later
# Writes buildconfig.h: the project version and where the installed program finds its
# shipped data and helper programs, as paths relative to the installed executable's folder,
# so the tree works under any prefix (and under DESTDIR or a relocated package).
function(tagloom_full_install_dir out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

tagloom_full_install_dir(_bindir "${CMAKE_INSTALL_BINDIR}")
tagloom_full_install_dir(_pkgdatadir "${TAGLOOM_INSTALL_PKGDATADIR}")
tagloom_full_install_dir(_pkglibdir "${TAGLOOM_INSTALL_PKGLIBDIR}")
file(RELATIVE_PATH TAGLOOM_PKGDATADIR_FROM_BINDIR "${_bindir}" "${_pkgdatadir}")
file(RELATIVE_PATH TAGLOOM_PKGLIBDIR_FROM_BINDIR "${_bindir}" "${_pkglibdir}")

set(TAGLOOM_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/buildconfig.h.in" "${TAGLOOM_GENERATED_DIR}/buildconfig.h" @ONLY)
