# The layers of the code: core <- platform <- toolkit <- dialogs <- app; tools use core.
#
# The core needs no display: it links Qt Core (and SQLite) only, so that a
# widget or GUI class used in core/ fails the build. The toolkit links
# nothing of the windows above it. Checked here, once every folder has added
# its links.
function(kartavia_check_links target forbidden)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
        if(link MATCHES "${forbidden}")
            message(FATAL_ERROR "${target} must not link ${link}")
        endif()
    endforeach()
endfunction()
function(kartavia_check_core_links)
    kartavia_check_links(kartavia_core "Gui|Widgets|OpenGL|Quick|kartavia_platform|kartavia_toolkit|kartavia_gui")
    kartavia_check_links(kartavia_platform "kartavia_toolkit|kartavia_gui")
    kartavia_check_links(kartavia_toolkit "kartavia_gui")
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
