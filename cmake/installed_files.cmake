# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
# What an installation holds besides the two programs: the man pages (English and Slovak), the desktop entry, the
# file managers' menu entries, the shells' completions, the icons, the AppStream data, the templates of the
# support files and the package's documents. Every file is made in the build tree first and installed with
# install(FILES), so that install_manifest.txt names it.

set(KODRAVA_APP_ID sk.kodrava.kodrava2)

# The menu entry names the program by the path it is installed to, so that bin/ need not be on PATH.
configure_file(data/kodrava2.desktop.in ${CMAKE_BINARY_DIR}/share/applications/kodrava2.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/share/applications/kodrava2.desktop DESTINATION share/applications)
install(FILES data/${KODRAVA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# The file managers' menu entries that open a folder in the window: Dolphin's service menu and Nemo's
# two actions. The menu entry above names no MimeType, so that the tool never becomes the opener of
# folders.
configure_file(data/file-managers/dolphin-service-menu.desktop.in
               ${CMAKE_BINARY_DIR}/share/kio/servicemenus/kodrava2.desktop @ONLY)
configure_file(data/file-managers/nemo-action.nemo_action.in
               ${CMAKE_BINARY_DIR}/share/nemo/actions/kodrava2.nemo_action @ONLY)
configure_file(data/file-managers/nemo-action-here.nemo_action.in
               ${CMAKE_BINARY_DIR}/share/nemo/actions/kodrava2-here.nemo_action @ONLY)
# KIO runs a service menu from a folder outside the system's (~/.local/share, the default prefix's) only
# when it is executable; the package's, in /usr/share, is a plain file, as Debian keeps data.
set(service_menu_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  list(APPEND service_menu_permissions OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
endif()
install(FILES ${CMAKE_BINARY_DIR}/share/kio/servicemenus/kodrava2.desktop DESTINATION share/kio/servicemenus
        PERMISSIONS ${service_menu_permissions})
install(FILES ${CMAKE_BINARY_DIR}/share/nemo/actions/kodrava2.nemo_action
              ${CMAKE_BINARY_DIR}/share/nemo/actions/kodrava2-here.nemo_action DESTINATION share/nemo/actions)
# The shells' completions, where each shell looks for those a package brings.
install(FILES data/completions/kodrava2.bash DESTINATION share/bash-completion/completions RENAME kodrava2)
install(FILES data/completions/_kodrava2 DESTINATION share/zsh/vendor-completions)
install(FILES data/completions/kodrava2.fish DESTINATION share/fish/vendor_completions.d)

# The icon as drawn, and as pictures of the sizes desktops ask for.
install(FILES data/kodrava2.svg DESTINATION share/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_files)
foreach(size 48 64 128 256)
  set(icon ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps/kodrava2.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${CMAKE_CURRENT_SOURCE_DIR}/data/kodrava2.svg
    DEPENDS data/kodrava2.svg VERBATIM)
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# Man pages and changelogs are kept compressed; -n leaves the time out, so the bytes stay the same.
function(kodrava_gzip source output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sh -c "gzip -9n --stdout \"$1\" > \"$2\"" gzip ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${output}
    DEPENDS ${source} VERBATIM)
endfunction()
kodrava_gzip(doc/kodrava2.1 ${CMAKE_BINARY_DIR}/share/man/man1/kodrava2.1.gz)
kodrava_gzip(doc/kodrava2.sk.1 ${CMAKE_BINARY_DIR}/share/man/sk/man1/kodrava2.1.gz)
kodrava_gzip(data/package/changelog ${CMAKE_BINARY_DIR}/share/doc/kodrava2/changelog.gz)
kodrava_gzip(README.md ${CMAKE_BINARY_DIR}/share/doc/kodrava2/README.md.gz)
install(FILES ${CMAKE_BINARY_DIR}/share/man/man1/kodrava2.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/share/man/sk/man1/kodrava2.1.gz DESTINATION share/man/sk/man1)
install(FILES data/package/copyright ${CMAKE_BINARY_DIR}/share/doc/kodrava2/changelog.gz
        ${CMAKE_BINARY_DIR}/share/doc/kodrava2/README.md.gz DESTINATION share/doc/kodrava2)

# The support files a user's first start copies: written by the tool itself, so they are the files
# `kodrava2 install-support-files` writes. The tool run from the build tree finds them here.
set(templates ${CMAKE_BINARY_DIR}/share/kodrava2)
add_custom_command(OUTPUT ${templates}/kd2.for ${templates}/kd2.sys
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${templates}
  COMMAND ${CMAKE_COMMAND} -E env KODRAVA_HOME=${templates} $<TARGET_FILE:kodrava2> install-support-files
  DEPENDS kodrava2 VERBATIM)
install(FILES ${templates}/kd2.for ${templates}/kd2.sys DESTINATION share/kodrava2)
# The schema of the command line's JSON, for the scripts that read it.
install(FILES doc/kodrava2.schema.json DESTINATION share/kodrava2)

add_custom_target(installed_files ALL DEPENDS ${icon_files} ${templates}/kd2.for
  ${CMAKE_BINARY_DIR}/share/man/man1/kodrava2.1.gz ${CMAKE_BINARY_DIR}/share/man/sk/man1/kodrava2.1.gz
  ${CMAKE_BINARY_DIR}/share/doc/kodrava2/changelog.gz ${CMAKE_BINARY_DIR}/share/doc/kodrava2/README.md.gz)
