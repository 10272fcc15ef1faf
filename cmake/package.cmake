# The Debian package (scripts/package): kavelo_<version>_<arch>.deb, installing
# under /usr. Its Depends line is computed from the shared libraries that the
# installed programs link (dpkg-shlibdeps).

set(KAVELO_PACKAGE_MAINTAINER "Kavelo <kavelo@kavelo.se>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kavelo)
set(CPACK_PACKAGE_CONTACT ${KAVELO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loudspeaker enclosure design (in Swedish)")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KAVELO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and messages in Swedish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The long description under the summary line; CPack indents it and marks the
# empty line between paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kavelo designs a loudspeaker enclosure for a driver from its datasheet. It
plots the bass response of closed, bass reflex and bandpass boxes, suggests
volumes and tunings, dimensions the ports and keeps element (.elm) and box
(.box) files. The program speaks Swedish.

The package holds the program kavelo, with its menu entry, icon and file
types, and the command-line tool kavelo-cli, which computes and draws designs
without a display.")

include(CPack)
