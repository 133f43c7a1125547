# The Debian package of the installation (make package). It installs under /usr: the program's libraries carry
# search paths relative to themselves ($ORIGIN), so they need no prefix of their own such as /opt, and lie in
# /usr/lib/pelorin, private to the program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelorin)
set(CPACK_PACKAGE_VENDOR KORDIVAN)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/paket)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(PELORIN_PAKET_SORUMLUSU "KORDIVAN <pelorin@kordivan.invalid>" CACHE STRING
    "The Maintainer field of the Debian package: name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PELORIN_PAKET_SORUMLUSU})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "muhasebe programı / accounting program for accounting offices")
# the long description below the summary line
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pelorin, Türkiye'deki mali müşavirlerin ve birçok firmanın defterini tutan
büroların masaüstü muhasebe programıdır: defterler, beyannameler ve büro
işleri, bir Firebird veritabanında; tek bilgisayarda gömülü motorla ya da
büronun ortak Firebird sunucusu üzerinden.
.
Pelorin is a desktop accounting program for certified public accountants in
Turkey and for offices that keep the books of many client firms: the books,
the tax returns and the office's work, in one Firebird database, through the
embedded engine on one machine or an office's shared Firebird server.")
# What the libraries link comes from dpkg-shlibdeps; what is loaded at run time is named here: the embedded
# engine (the client library loads it as a plugin), Qt's platform and SVG plugins, libcurl (the e-ledger upload loads
# it by name).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# relative to the package tree, where dpkg-shlibdeps runs
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${PELORIN_KURULUM_KUTUPHANE})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core, qt6-qpa-plugins, libqt6svg6, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "breeze-icon-theme, gnome-keyring, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "firebird3.0-server")
include(CPack)
