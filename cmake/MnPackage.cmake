# The Debian package (cpack -G DEB): everything "cmake --install" lays out,
# under /usr. Its dependencies are those of the linked libraries, found by
# dpkg-shlibdeps, plus the speech data, the desktop's opener of links and Qt's
# translations (its standard buttons in the interface language).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mnemorion)
set(CPACK_PACKAGE_VENDOR "The Mnemorion developers")
set(CPACK_PACKAGE_CONTACT "The Mnemorion developers <${MNEMORION_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vocabulary trainer with flash cards and spaced repetition")
set(CPACK_PACKAGE_DESCRIPTION
  "Mnemorion teaches the words of a foreign language in short sessions of three\n"
  "exercises: multiple choice, flash cards and typed spelling. Learned cards move\n"
  "to a spaced-repetition review store that asks for them again after growing\n"
  "intervals. Between sessions the program rests in the notification area.\n"
  "A starter course of everyday English words with Russian answers is included.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed with DESTDIR, so the install step sees the prefix /usr itself
# (the manual page names the program folder below it).
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
# The package's version: the project version and the Debian revision of the
# newest changelog entry.
set(CPACK_DEBIAN_PACKAGE_RELEASE ${MNEMORION_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MNEMORION_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sound and speech libraries are loaded when first used (not linked), so
# dpkg-shlibdeps cannot see them: their packages are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "espeak-ng-data, xdg-utils, qt6-translations-l10n, libespeak-ng1, libsdl2-mixer-2.0-0")
# The tests, benchmarks and the icon drawing tool have no install rules, so the
# package holds the program alone.
include(CPack)
