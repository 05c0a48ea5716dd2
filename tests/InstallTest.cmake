# cmake -DBUILD_DIR=<build> -DPREFIX=<scratch prefix> -P InstallTest.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
include(GNUInstallDirs)
set(expected
  ${CMAKE_INSTALL_BINDIR}/tessaro
  ${CMAKE_INSTALL_DATADIR}/tessaro/translations/TessaroENU.qm
  ${CMAKE_INSTALL_DATADIR}/tessaro/translations/TessaroCAT.qm
  ${CMAKE_INSTALL_DATADIR}/applications/tessaro.desktop
  ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/tessaro.svg
  ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/tessaro.png
  ${CMAKE_INSTALL_DATADIR}/mime/packages/tessaro.xml)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The menu entry starts the installed program with its icon, for the five track types.
file(READ ${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/tessaro.desktop entry)
file(READ ${PREFIX}/${CMAKE_INSTALL_DATADIR}/mime/packages/tessaro.xml types)
foreach(line "Exec=tessaro %F" "Icon=tessaro" "Categories=Utility;Geography;Science;")
  string(FIND "${entry}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "tessaro.desktop lacks ${line}")
  endif()
endforeach()
string(REGEX MATCH "MimeType=([^\n]*)" mime_line "${entry}")
set(type_count 0)
foreach(type IN LISTS CMAKE_MATCH_1)
  if(NOT type STREQUAL "")
    math(EXPR type_count "${type_count} + 1")
    string(FIND "${types}" "type=\"${type}\"" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "no MIME definition for ${type}")
    endif()
  endif()
endforeach()
if(NOT type_count EQUAL 5)
  message(FATAL_ERROR "tessaro.desktop names ${type_count} MIME types, not 5")
endif()
file(REMOVE_RECURSE ${PREFIX})
