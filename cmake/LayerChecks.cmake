# The layers of the code: core <- platform <- app, dialogs; tools use core.
#
# The core needs no display: it links Qt Core (and SQLite) only, so that a
# widget or GUI class used in core/ fails the build. Checked here, once every
# folder has added its links.
function(kartavia_check_core_links)
    get_target_property(links kartavia_core LINK_LIBRARIES)
    get_target_property(interface_links kartavia_core INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
        if(link MATCHES "Gui|Widgets|OpenGL|Quick|kartavia_platform|kartavia_gui")
            message(FATAL_ERROR "kartavia_core must link Qt Core only, but links ${link}")
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kartavia_check_core_links)

# No file includes from a folder above its own.
get_target_property(KARTAVIA_QT_CORE_INCLUDES Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
set(KARTAVIA_QT_CORE_HEADERS "")
foreach(dir IN LISTS KARTAVIA_QT_CORE_INCLUDES)
    if(dir MATCHES "/QtCore$")
        set(KARTAVIA_QT_CORE_HEADERS ${dir})
    endif()
endforeach()
add_test(NAME layers_include_downwards
         COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-layers.sh ${CMAKE_SOURCE_DIR} ${KARTAVIA_QT_CORE_HEADERS})
