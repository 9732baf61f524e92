# Run by cpack on the staged tree before it becomes the .deb: the changelog,
# signed by the package's maintainer and compressed as Debian wants it, and
# the program without the compiler's notes.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})

set(POTMAX_VERSION ${CPACK_PACKAGE_VERSION})
set(POTMAX_MAINTAINER ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
set(POTMAX_RELEASE_DATE ${CPACK_POTMAX_RELEASE_DATE})
configure_file(${CPACK_POTMAX_CHANGELOG_TEMPLATE} ${doc}/changelog @ONLY)
execute_process(COMMAND gzip -9 -n -f ${doc}/changelog RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "potmax: gzip of the changelog failed: ${status}")
endif()
file(CHMOD ${doc}/changelog.gz PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

execute_process(COMMAND objcopy --remove-section=.comment ${root}/bin/potmax RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "potmax: objcopy of the program failed: ${status}")
endif()
