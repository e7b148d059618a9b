# Debian binary packages through CPack (scripts/package-debian.sh makes them
# from a shared build installed under /usr):
#   libhtmlbtns0.5           the shared library (soname libhtmlbtns.so.0.5) and its shlibs
#   libhtmlbtns-dev          headers, the CMake package, pkg-config, the API reference
#   htmlbtns-designer-plugin the Qt Designer plugin
#   qml6-module-htmlbtns     the QML module Htmlbtns, where Qt Quick was found
# dpkg-shlibdeps finds the run-time dependencies on Debian's Qt and ICU
# packages; each package carries the copyright and a changelog, as Debian's
# policy (and lintian) asks.
set(htmlbtns_soversion ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(htmlbtns_runtime_package libhtmlbtns${htmlbtns_soversion})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME htmlbtns)
set(CPACK_PACKAGE_VENDOR "htmlbtns")
set(CPACK_PACKAGE_CONTACT "htmlbtns maintainers <htmlbtns@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Qt 6 buttons and labels with markup captions")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(htmlbtns_debian_components Runtime Development Designer)
if(HTMLBTNS_WITH_QUICK)
    list(APPEND htmlbtns_debian_components Quick)
endif()
set(CPACK_COMPONENTS_ALL ${htmlbtns_debian_components})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/htmlbtns")
# The plugin's package needs the library's, which dpkg-shlibdeps cannot see
# while both are made: it finds the library in the build folder, and the
# dependency is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${htmlbtns_runtime_package})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The loader's cache follows through dpkg's ldconfig trigger, not by calls in
# maintainer scripts; these stand in for the ones CPack would write.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
    ${PROJECT_SOURCE_DIR}/cmake/debian/postinst
    ${PROJECT_SOURCE_DIR}/cmake/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "Qt 6 buttons and labels with markup captions (library)
 Check boxes, radio buttons, push buttons, radio groups and labels for Qt 6
 Widgets whose captions are a small HTML-like markup: bold, colours, fonts,
 pictures and clickable links.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libhtmlbtns-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${htmlbtns_runtime_package} (= ${PROJECT_VERSION}-1), qt6-base-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "Qt 6 buttons and labels with markup captions (development files)
 Headers, the CMake package (find_package(htmlbtns)), the pkg-config file and
 the API reference of the htmlbtns library.")

set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME htmlbtns-designer-plugin)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_DEPENDS "${htmlbtns_runtime_package} (= ${PROJECT_VERSION}-1)")
set(CPACK_COMPONENT_DESIGNER_DESCRIPTION "Qt 6 buttons and labels with markup captions (Qt Designer plugin)
 The htmlbtns widgets in Qt Designer's widget box and in the forms that
 QUiLoader reads.")

set(CPACK_DEBIAN_QUICK_PACKAGE_NAME qml6-module-htmlbtns)
set(CPACK_DEBIAN_QUICK_PACKAGE_SECTION libs)
# The module uses Qt Quick's private interface, which holds for one Qt version
# only, and its controls are built on Qt Quick Controls' QML.
set(CPACK_DEBIAN_QUICK_PACKAGE_DEPENDS "${htmlbtns_runtime_package} (= ${PROJECT_VERSION}-1), \
qt6-declarative-abi (= ${Qt6Quick_VERSION}), qml6-module-qtquick, qml6-module-qtquick-controls")
set(CPACK_COMPONENT_QUICK_DESCRIPTION "Qt 6 buttons and labels with markup captions (QML module)
 The QML module Htmlbtns: MarkupText, a caption in the markup as a Qt Quick
 item, and check boxes, radio buttons, buttons and labels of Qt Quick Controls
 with such captions.")

# Debian's policy: a copyright file and a compressed changelog in each
# package's documentation folder.
set(htmlbtns_changelog ${PROJECT_BINARY_DIR}/debian/changelog.Debian)
string(TIMESTAMP htmlbtns_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
foreach(component IN LISTS htmlbtns_debian_components)
    string(TOUPPER ${component} upper)
    set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
    set(doc ${PROJECT_BINARY_DIR}/debian/${package})
    file(MAKE_DIRECTORY ${doc})
    file(WRITE ${doc}/changelog.Debian "${package} (${PROJECT_VERSION}-1) unstable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${htmlbtns_changelog_date}
")
    install(CODE "execute_process(COMMAND gzip -9nf \"${doc}/changelog.Debian\" -c
                  OUTPUT_FILE \"${doc}/changelog.Debian.gz\")"
        COMPONENT ${component})
    install(FILES ${doc}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
    install(FILES cmake/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

include(CPack)
