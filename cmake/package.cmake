# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package, built by CPack's DEB generator: `cpack -G DEB` in a build tree configured for
# the prefix /usr (scripts/package does both). dpkg-shlibdeps computes Depends from the libraries the
# program and its window module link.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kodrava2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_CONTACT "Kodrava 2 developers <maintainers@users.noreply.c-seed-e8dc5f9c.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch renamer of the files of one extension under a mask")
set(CPACK_PACKAGE_DESCRIPTION "Kodrava 2 renames all files of one extension in one directory in a
single pass, under a mask: a base name, a running index padded with zeros and
the extension. It shows the whole plan first, refuses a plan whose new names
already exist, marks every pair after the run, and keeps a register file to
undo the renaming with. A window in Slovak and a command line share the same
rules.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
