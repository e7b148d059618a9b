# The lower layers' headers that a program of the stored-window controls
# includes, and those they include in turn, copied for installation with their
# includes written under the htmlbtns/ prefix ("platform/Canvas.h" becomes
# <htmlbtns/platform/Canvas.h>), so that a program puts only include/ on its
# path. Headers the public ones do not reach stay inside the library. The
# picture container is a root of its own: the controls only point at one, and a
# program makes and fills it.
set(htmlbtns_public_roots
    controls/HTMLCheckBox.h
    controls/HTMLRadioButton.h
    controls/HTMLButton.h
    controls/HTMLRadioGroup.h
    markup/DrawMarkup.h
    pictures/PictureContainer.h
    # The program's picture budget, which a program may read and set.
    platform/graphics/PictureMemory.h
    platform/Bitmap.h
    platform/controls/Application.h
    platform/controls/Form.h
    # What the library raises, so that a program can catch each by its type.
    platform/components/Exceptions.h
    platform/streaming/ReadError.h)
set(htmlbtns_layer_include_pattern [[#include "((platform|pictures|markup|controls)/[^"]+)"]])

# Follows the quoted includes from the roots; sets htmlbtns_public_headers to
# their paths relative to src/.
function(htmlbtns_collect_public_headers)
    set(pending ${htmlbtns_public_roots})
    set(found)
    while(pending)
        list(POP_FRONT pending header)
        if(header IN_LIST found)
            continue()
        endif()
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${header})
            message(FATAL_ERROR "htmlbtns: a public header includes ${header}, which is not in src/")
        endif()
        list(APPEND found ${header})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${header})
        file(STRINGS ${PROJECT_SOURCE_DIR}/src/${header} includes REGEX [[^#include "]])
        cmake_path(GET header PARENT_PATH folder)
        foreach(line IN LISTS includes)
            string(REGEX REPLACE [[^#include "([^"]+)".*]] "\\1" included "${line}")
            # Beside the header first, then from src/, as the compiler looks.
            if(EXISTS ${PROJECT_SOURCE_DIR}/src/${folder}/${included})
                set(included ${folder}/${included})
                cmake_path(NORMAL_PATH included)
            endif()
            list(APPEND pending ${included})
        endforeach()
    endwhile()
    list(SORT found)
    set(htmlbtns_public_headers ${found} PARENT_SCOPE)
endfunction()

htmlbtns_collect_public_headers()
set(htmlbtns_installed_headers ${PROJECT_BINARY_DIR}/installed-headers)
foreach(header IN LISTS htmlbtns_public_headers)
    file(READ ${PROJECT_SOURCE_DIR}/src/${header} text)
    string(REGEX REPLACE "${htmlbtns_layer_include_pattern}" [[#include <htmlbtns/\1>]] text "${text}")
    set(copy ${htmlbtns_installed_headers}/htmlbtns/${header})
    # Written only when changed, so that an unchanged header rebuilds nothing.
    set(old "")
    if(EXISTS ${copy})
        file(READ ${copy} old)
    endif()
    if(NOT old STREQUAL text)
        file(WRITE ${copy} "${text}")
    endif()
endforeach()
