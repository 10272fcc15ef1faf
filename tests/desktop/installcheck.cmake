# Installs a build into an empty DESTDIR and checks that exactly the expected
# files arrive, and that the installed command-line tool runs.
#
#   cmake -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -DICON_SIZES=16;22;... -P installcheck.cmake

file(REMOVE_RECURSE ${STAGE})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${err}")
endif()

set(expected
  usr/bin/kavelo
  usr/bin/kavelo-cli
  usr/share/applications/${APP_ID}.desktop
  usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
  usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/mime/packages/${APP_ID}.xml)
foreach(side IN LISTS ICON_SIZES)
  list(APPEND expected usr/share/icons/hicolor/${side}x${side}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(unexpected ${found})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  string(REPLACE ";" "\n  " missing "${missing}")
  string(REPLACE ";" "\n  " unexpected "${unexpected}")
  message(FATAL_ERROR "installed files differ\nmissing:\n  ${missing}\nunexpected:\n  ${unexpected}")
endif()

# Every PNG is a PNG of its size (the width and height of its IHDR header).
foreach(side IN LISTS ICON_SIZES)
  set(png ${STAGE}/usr/share/icons/hicolor/${side}x${side}/apps/${APP_ID}.png)
  file(READ ${png} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 size)
  math(EXPR want "${side}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" want "${want}")
  string(LENGTH "${want}" n)
  math(EXPR pad "8 - ${n}")
  string(REPEAT "0" ${pad} zeros)
  set(want "${zeros}${want}${zeros}${want}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL want)
    message(FATAL_ERROR "${png}: not a ${side}x${side} PNG (header ${header})")
  endif()
endforeach()

execute_process(COMMAND ${STAGE}/usr/bin/kavelo-cli --help
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out STREQUAL "")
  message(FATAL_ERROR "the installed kavelo-cli --help failed (${rc}):\n${err}")
endif()
list(LENGTH found count)
message(STATUS "${count} files installed as expected into ${STAGE}")
