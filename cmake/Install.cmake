# What `cmake --install` puts under the prefix, so that another project writes
#   find_package(htmlbtns 0.5 CONFIG REQUIRED)
#   target_link_libraries(app PRIVATE htmlbtns::htmlbtns)
# or asks pkg-config for "htmlbtns"; either puts only include/ on the path:
#   include/htmlbtns/widgets/      the Qt widget classes (#include <htmlbtns/widgets/MarkupCheckBox.h>)
#   include/htmlbtns/version.h     the version, and the layers' export macros beside it
#   include/htmlbtns/{platform,pictures,markup,controls}/
#                                  the stored-window controls, DrawMarkup and the picture
#                                  container (pictures/PictureContainer.h), the picture
#                                  budget (platform/graphics/PictureMemory.h), what they raise
#                                  (platform/components/Exceptions.h, streaming/ReadError.h),
#                                  with what they include
#   lib/                           libhtmlbtns.so.0.5.0, or the layers' static archives
#   lib/cmake/htmlbtns/            the package configuration, its version and the exported targets
#   lib/pkgconfig/htmlbtns.pc
#   lib/qt6/qml/Htmlbtns/          the QML module (`import Htmlbtns`), where Qt Quick was found;
#                                  its library htmlbtns::quick for programs that make items in C++
#   share/doc/htmlbtns/LICENSE, markup.md (the caption markup) and its pictures
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(htmlbtns_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/htmlbtns)

include(cmake/PublicHeaders.cmake)

# The exported names drop the prefix the namespace already gives: htmlbtns::widgets, ...
foreach(library IN LISTS htmlbtns_libraries)
    string(REPLACE "htmlbtns_" "" short_name ${library})
    set_target_properties(${library} PROPERTIES EXPORT_NAME ${short_name})
endforeach()

# A shared build installs the one library; a static one the layers' archives,
# and the Qt resources, which reach programs as object libraries.
if(BUILD_SHARED_LIBS)
    set(htmlbtns_installed_targets htmlbtns)
else()
    get_property(htmlbtns_resource_targets GLOBAL PROPERTY HTMLBTNS_RESOURCE_TARGETS)
    set(htmlbtns_installed_targets htmlbtns ${htmlbtns_libraries} ${htmlbtns_resource_targets})
endif()

# Components, one Debian package each (cmake/DebianPackages.cmake): Runtime
# the shared library, Development what a program is built with.
install(TARGETS ${htmlbtns_installed_targets}
    EXPORT htmlbtnsTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/htmlbtns COMPONENT Development
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(DIRECTORY ${htmlbtns_installed_headers}/htmlbtns src/widgets/htmlbtns
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development
    FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${htmlbtns_generated_include}/htmlbtns
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)

install(EXPORT htmlbtnsTargets
    NAMESPACE htmlbtns::
    DESTINATION ${htmlbtns_cmake_dir} COMPONENT Development)
configure_package_config_file(cmake/htmlbtnsConfig.cmake.in
    ${PROJECT_BINARY_DIR}/htmlbtnsConfig.cmake
    INSTALL_DESTINATION ${htmlbtns_cmake_dir})
# Before 1.0 a minor release may change the interface: 0.5 accepts 0.5.x only.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/htmlbtnsConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/htmlbtnsConfig.cmake ${PROJECT_BINARY_DIR}/htmlbtnsConfigVersion.cmake
    DESTINATION ${htmlbtns_cmake_dir} COMPONENT Development)

# pkg-config: the libraries from the top layer down, and a prefix found from
# where the file lies, so that `cmake --install --prefix` anywhere gives a right one.
if(BUILD_SHARED_LIBS)
    set(htmlbtns_pc_order -lhtmlbtns)
else()
    set(htmlbtns_pc_order ${htmlbtns_libraries})
    list(REVERSE htmlbtns_pc_order)
    list(TRANSFORM htmlbtns_pc_order PREPEND "-l")
endif()
# Static libraries: the resources' object files go on the line too, where the
# OBJECTS rule above installs them (objects-CONFIG/TARGET/SOURCE.o).
if(NOT BUILD_SHARED_LIBS)
    foreach(target IN LISTS htmlbtns_resource_targets)
        get_target_property(sources ${target} SOURCES)
        get_target_property(binary_dir ${target} BINARY_DIR)
        foreach(source IN LISTS sources)
            file(RELATIVE_PATH source ${binary_dir} ${source})
            list(APPEND htmlbtns_pc_order
                "\${libdir}/htmlbtns/objects-${CMAKE_BUILD_TYPE}/${target}/${source}.o")
        endforeach()
    endforeach()
endif()
string(JOIN " " HTMLBTNS_PC_LIBS ${htmlbtns_pc_order})
# The shared library has ICU linked in; static archives leave it to the program.
if(BUILD_SHARED_LIBS)
    set(HTMLBTNS_PC_REQUIRES "Qt6Widgets Qt6Gui Qt6Core")
else()
    set(HTMLBTNS_PC_REQUIRES "Qt6Widgets Qt6Gui Qt6Core icu-uc")
endif()
file(RELATIVE_PATH HTMLBTNS_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" HTMLBTNS_PC_TO_PREFIX ${HTMLBTNS_PC_TO_PREFIX})
configure_file(cmake/htmlbtns.pc.in ${PROJECT_BINARY_DIR}/htmlbtns.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/htmlbtns.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)

# The QML module where Qt's QML folder is on Debian, and its library in a
# package file of its own, read only where the program has Qt Quick too.
if(HTMLBTNS_WITH_QUICK)
    set(htmlbtns_qml_dir ${CMAKE_INSTALL_LIBDIR}/qt6/qml/Htmlbtns)
    install(TARGETS htmlbtns_quickplugin LIBRARY DESTINATION ${htmlbtns_qml_dir} COMPONENT Quick)
    # A shared build's plugin finds libhtmlbtns by climbing from its folder
    # to the library folder, wherever the prefix is.
    if(BUILD_SHARED_LIBS)
        cmake_path(RELATIVE_PATH CMAKE_INSTALL_LIBDIR BASE_DIRECTORY ${htmlbtns_qml_dir} OUTPUT_VARIABLE htmlbtns_qml_to_libdir)
        set_target_properties(htmlbtns_quickplugin PROPERTIES INSTALL_RPATH "$ORIGIN/${htmlbtns_qml_to_libdir}")
    endif()
    install(FILES ${PROJECT_BINARY_DIR}/qml/Htmlbtns/qmldir ${PROJECT_BINARY_DIR}/qml/Htmlbtns/htmlbtns_quick.qmltypes
        DESTINATION ${htmlbtns_qml_dir} COMPONENT Quick)
    install(TARGETS htmlbtns_quick ${htmlbtns_quick_resource_targets}
        EXPORT htmlbtnsQuickTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
        OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/htmlbtns COMPONENT Development
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    install(FILES src/quick/MarkupText.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/htmlbtns/quick COMPONENT Development)
    install(EXPORT htmlbtnsQuickTargets
        NAMESPACE htmlbtns::
        DESTINATION ${htmlbtns_cmake_dir} COMPONENT Development)
endif()

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Development)
# The markup reference with its pictures, readable without the API reference.
install(FILES docs/markup.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Development)
install(DIRECTORY docs/markup DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Development FILES_MATCHING PATTERN "*.png")
