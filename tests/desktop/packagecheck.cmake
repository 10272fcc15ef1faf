# Builds the Debian package from a build tree and checks its fields and
# contents: the version of the build, a Depends line computed from the
# programs' libraries, and everything under /usr.
#
#   cmake -DCPACK=... -DBUILD_DIR=... -DOUT=... -DVERSION=... -DAPP_ID=... -P packagecheck.cmake

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs ${OUT}/kavelo_${VERSION}_*.deb)
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}\n${err}")
endif()

execute_process(COMMAND dpkg-deb --field ${debs} Package Version Depends
                OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
if(NOT rc EQUAL 0
   OR NOT fields MATCHES "Package: kavelo\n"
   OR NOT fields MATCHES "Version: ${VERSION}\n"
   OR NOT fields MATCHES "Depends: [^\n]*libqt6widgets6 \\(>= [0-9.]+\\)"
   OR NOT fields MATCHES "Depends: [^\n]*libc6 \\(>= [0-9.]+\\)")
  message(FATAL_ERROR "unexpected package fields:\n${fields}")
endif()

execute_process(COMMAND dpkg-deb --contents ${debs} OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
string(REGEX MATCHALL "\\./[^\n]*" paths "${contents}")
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^\\./usr/")
    message(FATAL_ERROR "installs outside /usr: ${path}")
  endif()
endforeach()
foreach(want ./usr/bin/kavelo ./usr/bin/kavelo-cli ./usr/share/applications/${APP_ID}.desktop
             ./usr/share/mime/packages/${APP_ID}.xml)
  list(FIND paths ${want} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${want}:\n${contents}")
  endif()
endforeach()
message(STATUS "${debs}:\n${fields}")
