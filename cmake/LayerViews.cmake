# A layer sees its own headers and those of the layers beneath it, no others:
# its include folder holds links to just those folders of src/, so that a
# lower layer's #include of a higher layer's header does not compile.
#   htmlbtns_layer_view(LIBRARY PUBLIC|PRIVATE FOLDER...)
function(htmlbtns_layer_view library scope)
    set(view ${PROJECT_BINARY_DIR}/layer-views/${library})
    file(MAKE_DIRECTORY ${view})
    foreach(folder IN LISTS ARGN)
        if(NOT IS_SYMLINK ${view}/${folder})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${library} ${scope} $<BUILD_INTERFACE:${view}>)
endfunction()
