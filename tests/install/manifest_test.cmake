# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the build tree into a scratch prefix and checks that install_manifest.txt names exactly the
# files written there, and that they include the files a desktop installation needs.
# cmake -DBUILD=<build tree> -DSCRATCH=<scratch folder> -DCONFIGURED_PREFIX=<its prefix> -P manifest_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(prefix ${SCRATCH}/prefix)
# The build tree's own manifest belongs to the user's installation: kept aside and put back.
set(manifest ${BUILD}/install_manifest.txt)
if(EXISTS ${manifest})
  file(COPY_FILE ${manifest} ${SCRATCH}/users_manifest.txt)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET)
file(STRINGS ${manifest} listed)
if(EXISTS ${SCRATCH}/users_manifest.txt)
  file(COPY_FILE ${SCRATCH}/users_manifest.txt ${manifest})
else()
  file(REMOVE ${manifest})
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

file(GLOB_RECURSE written LIST_DIRECTORIES false ${prefix}/*)
list(SORT written)
list(SORT listed)
set(unlisted ${written})
list(REMOVE_ITEM unlisted ${listed})
set(not_written ${listed})
list(REMOVE_ITEM not_written ${written})
if(unlisted OR not_written)
  message(FATAL_ERROR "written but not in the manifest: ${unlisted}\nin the manifest but not written: ${not_written}")
endif()

foreach(needed bin/kodrava2 lib/kodrava2/libkodrava2-window.so lib/kodrava2/libkodrava2-sound.so
               lib/kodrava2/libkodrava2-pictures.so lib/kodrava2/libkodrava2-photo-time.so
               share/man/man1/kodrava2.1.gz
               share/applications/kodrava2.desktop share/metainfo/sk.kodrava.kodrava2.metainfo.xml
               share/kio/servicemenus/kodrava2.desktop share/nemo/actions/kodrava2.nemo_action
               share/nemo/actions/kodrava2-here.nemo_action
               share/bash-completion/completions/kodrava2 share/zsh/vendor-completions/_kodrava2
               share/fish/vendor_completions.d/kodrava2.fish
               share/icons/hicolor/scalable/apps/kodrava2.svg share/icons/hicolor/48x48/apps/kodrava2.png
               share/icons/hicolor/64x64/apps/kodrava2.png share/icons/hicolor/128x128/apps/kodrava2.png
               share/icons/hicolor/256x256/apps/kodrava2.png share/kodrava2/kd2.for share/kodrava2/kd2.sys
               share/kodrava2/kodrava2.schema.json
               share/doc/kodrava2/copyright share/doc/kodrava2/changelog.gz
               share/doc/kodrava2/README.md.gz share/man/sk/man1/kodrava2.1.gz
               share/locale/sk/LC_MESSAGES/kodrava2.mo)
  if(NOT ${prefix}/${needed} IN_LIST listed)
    message(FATAL_ERROR "not installed: ${needed}")
  endif()
endforeach()
# Dolphin runs a service menu from outside the system's folders only when it may be executed: so it
# is, unless the build is made for /usr.
execute_process(COMMAND test -x ${prefix}/share/kio/servicemenus/kodrava2.desktop RESULT_VARIABLE not_executable)
if(NOT CONFIGURED_PREFIX STREQUAL "/usr" AND NOT not_executable EQUAL 0)
  message(FATAL_ERROR "share/kio/servicemenus/kodrava2.desktop is not executable for ${CONFIGURED_PREFIX}")
endif()
list(LENGTH listed count)
message(STATUS "the manifest names the ${count} files written")
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
