# The hardening part of Debian's build flags, read from dpkg-buildflags so that
# the program is built as a Debian package of it would be.
find_program(POTMAX_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT POTMAX_DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found: building without Debian's hardening flags")
  return()
endif()

function(potmax_debian_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${POTMAX_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The build type decides optimisation and debug information; the map of the
  # source path is dpkg's view of its own working folder.
  list(FILTER flags EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map=")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

potmax_debian_flags(CXXFLAGS potmax_cxxflags)
potmax_debian_flags(CPPFLAGS potmax_cppflags)
potmax_debian_flags(LDFLAGS potmax_ldflags)
add_compile_options(${potmax_cxxflags})
foreach(flag ${potmax_cppflags})
  # Fortify needs the optimiser, and warns on every file without it.
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(${potmax_ldflags})
