# CPack settings for the Debian package. The dependencies come from dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME tolvex)
set(CPACK_PACKAGE_VENDOR Tolvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tolvex <${TOLVEX_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "engineering handbook with a rolled-metal weight calculator")
set(CPACK_PACKAGE_DESCRIPTION "Tolvex is a desktop engineering handbook for mechanics, fitters and metal
stockholders: the weight of rolled metal from its dimensions and length (or the
length from a weight) with a printed result sheet, flat blanks and solids, and
reference tables. The interface is Russian, English comes from a language file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TOLVEX_WEB_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked: the platform and JPEG plugins come with
# libqt6gui6, the SVG one with libqt6svg6; the font the forms expect and Qt's own
# Russian texts are recommended.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
