# `cmake --install` lays out a self-contained program folder under
# lib/kartavia (the viewer beside its data files), a bin/kartavia link to it,
# a desktop entry and the globe icon.
include(GNUInstallDirs)

add_executable(kartavia-icon-writer ${CMAKE_SOURCE_DIR}/app/IconWriter.cpp)
target_link_libraries(kartavia-icon-writer PRIVATE kartavia_gui)
set(KARTAVIA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${KARTAVIA_ICON_DIR}/256x256/kartavia.png
                   COMMAND kartavia-icon-writer ${KARTAVIA_ICON_DIR}
                   DEPENDS kartavia-icon-writer
                   COMMENT "Drawing the desktop icons")
add_custom_target(kartavia-icons ALL DEPENDS ${KARTAVIA_ICON_DIR}/256x256/kartavia.png)

set(KARTAVIA_APP_DIR ${CMAKE_INSTALL_LIBDIR}/kartavia)
install(TARGETS kartavia kartavia-jetread RUNTIME DESTINATION ${KARTAVIA_APP_DIR})
# The data files come from the prepared run folder (`make run` makes it).
install(CODE "
    set(data \"${CMAKE_BINARY_DIR}/run\")
    if(EXISTS \"\${data}/kartavia.mdb\")
        file(INSTALL \"\${data}/\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${KARTAVIA_APP_DIR}\"
             PATTERN kartavia EXCLUDE PATTERN kartavia-jetread EXCLUDE)
    else()
        message(WARNING \"No prepared data in \${data}: run `make run` first; the program is installed without data.\")
    endif()
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"../${KARTAVIA_APP_DIR}/kartavia\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kartavia\" SYMBOLIC)
")
install(FILES ${CMAKE_SOURCE_DIR}/app/kartavia.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
    install(FILES ${KARTAVIA_ICON_DIR}/${size}x${size}/kartavia.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
