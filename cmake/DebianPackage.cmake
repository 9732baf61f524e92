# Run by cpack's External generator (the workflow preset's package step): the
# Debian packages are made the one way they are made, by scripts/package with
# dpkg-buildpackage from debian/, into the package directory's deb/.
execute_process(
  COMMAND bash ${CPACK_POTMAX_SOURCE_DIR}/scripts/package ${CPACK_PACKAGE_DIRECTORY}/deb
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "potmax: scripts/package failed (${status})")
endif()
