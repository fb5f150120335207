# The Debian package, made by CPack:
#   cmake --build build --target package      (or: bash tools/package.sh)
# Binaries are stripped, Depends comes from the libraries they link (dpkg-shlibdeps) plus the Qt
# platform plugins the window loads at run time, which no linker sees.
# Debian asks for an address; a packager who has one sets it, and the default names no one's.
set(TESSARO_PACKAGE_CONTACT "The Tessaro Generator developers <tessaro-generator@invalid>"
  CACHE STRING "Maintainer of the package, as \"Name <address>\"")

install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${TESSARO_DOC_DIR})
# The user guide the window's link opens.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../README.md DESTINATION ${TESSARO_DOC_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
    > ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${TESSARO_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TESSARO_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessaro Generator developers")
set(CPACK_PACKAGE_CONTACT "${TESSARO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "password generator that derives each site's password from a keyfile")
# Lines of at most 80 characters; an empty line separates paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tessaro Generator makes a strong password for each website or application from"
  "a keyfile (any file of at least 50 KB), the site's name, and an optional master"
  "password and user name. The same keyfile and the same texts always give the"
  "same password, so no password is ever stored."
  ""
  "A keyfile can be sealed with a password onto the end of another file and"
  "mounted from there."
  ""
  "This package holds the desktop program tessaro and the command-line program"
  "tessaro-cli, with tessaro-clip, the helper that holds tessaro-cli's passwords"
  "on the X11 or Wayland clipboard.")
if(NOT TESSARO_BUILD_UI)
  # A build without the window (the arm64 one): the same text, its last paragraph without it.
  string(REPLACE
    "the desktop program tessaro and the command-line program\ntessaro-cli, with tessaro-clip, the helper that holds tessaro-cli's passwords\non the X11 or Wayland clipboard."
    "the command-line program tessaro-cli, with tessaro-clip,\nthe helper that holds tessaro-cli's passwords on the X11 or Wayland clipboard."
    CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(TESSARO_WEB_PAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TESSARO_WEB_PAGE_URL})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack asks dpkg for the architecture, which is the build machine's.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
if(TESSARO_BUILD_UI)
  # The Wayland platform plugin; the X11 one ships in libqt6gui6, which dpkg-shlibdeps names.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
  # Qt's own texts (standard buttons, file pickers) in the languages the window speaks.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()

include(CPack)
