# Read by cpack: the package's maintainer is the person who builds it.
if(CPACK_GENERATOR STREQUAL "DEB")
  if("$ENV{DEBFULLNAME}" STREQUAL "" OR "$ENV{DEBEMAIL}" STREQUAL "")
    message(FATAL_ERROR "potmax: set DEBFULLNAME and DEBEMAIL to your name and e-mail address: "
                        "the Debian package names its maintainer")
  endif()
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
