# cmake -DBUILD_DIR=... -DPREFIX=... -DVTDEMO=... -P check_install.cmake
# Installs the build into an empty prefix, checks that every file the package holds is
# there, and runs the installed programs from their installed paths on the demo game.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/vortanis bin/vtmail bin/vtbackup bin/vtfleet bin/vtexport bin/vtclipview
  share/applications/vortanis.desktop
  share/icons/hicolor/scalable/apps/vortanis.svg
  share/doc/vortanis/README.md share/doc/vortanis/copyright share/doc/vortanis/changelog.gz
  share/metainfo/org.vortanis.vortanis.metainfo.xml
  share/doc/vortanis/help/index.html share/doc/vortanis/help/tools.html)
foreach(page vortanis vtmail vtbackup vtfleet vtexport vtclipview)
  list(APPEND expected share/man/man1/${page}.1.gz)
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# The desktop entry starts the installed program by name and shows the installed icon.
file(STRINGS ${PREFIX}/share/applications/vortanis.desktop entry)
if(NOT "Exec=vortanis" IN_LIST entry OR NOT "Icon=vortanis" IN_LIST entry)
  message(FATAL_ERROR "the desktop entry does not name vortanis and its icon")
endif()

# The installed vortanis draws the demo game's map, and the installed vtexport exports it.
execute_process(COMMAND ${VTDEMO} ${PREFIX}/game RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the demo game could not be written: ${result}")
endif()
execute_process(COMMAND ${PREFIX}/bin/vortanis --export-map ${PREFIX}/map.png
                WORKING_DIRECTORY ${PREFIX}/game RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS ${PREFIX}/map.png)
  message(FATAL_ERROR "the installed vortanis --export-map ended with ${result}")
endif()
execute_process(COMMAND ${PREFIX}/bin/vtexport --role 2 --what ships ${PREFIX}/game/VORTANIS.INI
                RESULT_VARIABLE result OUTPUT_VARIABLE ships)
if(NOT result EQUAL 0 OR NOT ships MATCHES "^wID,wRace,sCode,")
  message(FATAL_ERROR "the installed vtexport ended with ${result}")
endif()
file(REMOVE_RECURSE ${PREFIX})
