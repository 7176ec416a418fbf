# The Debian package of the program: `cpack -G DEB` in the build directory makes
# pelmira_<version>_<arch>.deb from the install rules, with the binary stripped and the library
# dependencies worked out by dpkg-shlibdeps (from dpkg-dev). Its description, maintainer and
# section are what Debian's policy asks for, so that lintian finds nothing to report.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelmira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tavrolex)
set(CPACK_PACKAGE_CONTACT "Jean Tavrolex <jean@tavrolex.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.tavrolex.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of the phase of the moon on a chosen date")
set(CPACK_PACKAGE_DESCRIPTION [[
Pelmira draws the moon as it looks on the date set in its three fields for
the year, the month and the day. It opens on today's date, and an About dialog
names the product and its maker. Its captions are in French.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the forms ask for, which their pixel layout is made for: "MS Sans Serif" is drawn
# with Wine's fonts, "Arial" and every fallback with Liberation Sans; and Qt's own French texts,
# such as the fields' context menu.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation, qt6-translations-l10n")
# Qt's Wayland plugin, for running natively in a Wayland session; without it the program goes
# to X11, through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# A source archive (`cpack --config CPackSourceConfig.cmake`) holds the tracked sources only.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build/")

include(CPack)
