# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack` in a build tree configured with -DCMAKE_INSTALL_PREFIX=/usr makes
# tagloom_<version>_amd64.deb (scripts/package.sh does all of it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tagloom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tagloom")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for writing web pages as HTML source")
set(CPACK_PACKAGE_DESCRIPTION "Tagloom edits web pages as raw HTML source: menus, a picture toolbar and
quick-tag buttons wrap the selected text in tags or insert ready-made
elements, and dialogs and builders compose headings, images, links, tables,
frame sets and mailto forms. What the window shows is exactly what is saved.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tagloom developers <tagloom@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Linked libraries come from dpkg-shlibdeps; what is loaded at run time is named here: the
# SVG plugins draw the icons and toolbar pictures.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# The image format plugins read WebP, TIFF and more in the companions' pictures.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us | hunspell-dictionary, qt6-image-formats-plugins")
include(CPack)
