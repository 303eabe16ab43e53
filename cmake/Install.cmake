# `cmake --install` lays out a self-contained program folder under
# lib/kartavia (the viewer beside its data files), a bin/kartavia link to it,
# a desktop entry and the globe icon, and the importer in bin/.
include(GNUInstallDirs)
# Installing, and packing (`make deb`), take the tree as it is built: the
# Makefile builds what they need, not every test first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

add_executable(kartavia-icon-writer ${CMAKE_SOURCE_DIR}/app/IconWriter.cpp)
target_link_libraries(kartavia-icon-writer PRIVATE kartavia_gui)
set(KARTAVIA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${KARTAVIA_ICON_DIR}/256x256/kartavia.png
                   COMMAND kartavia-icon-writer ${KARTAVIA_ICON_DIR}
                   DEPENDS kartavia-icon-writer
                   COMMENT "Drawing the desktop icons")
add_custom_target(kartavia-icons ALL DEPENDS ${KARTAVIA_ICON_DIR}/256x256/kartavia.png)

# The program folder holds programs, the program's own printing module and their
# data, no shared library for others: lib/, never the multiarch library folder
# that GNUInstallDirs picks for the prefix /usr.
set(KARTAVIA_APP_DIR lib/kartavia)
install(TARGETS kartavia kartavia-jetread RUNTIME DESTINATION ${KARTAVIA_APP_DIR})
install(TARGETS kartavia-paper LIBRARY DESTINATION ${KARTAVIA_APP_DIR}/modules)
install(TARGETS kartavia-import RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The data files come from the prepared run folder (`make run` makes it). There
# the three names are links into the importer's current generation folder; the
# program folder gets the files they lead to, under their own names.
install(CODE "
    set(data \"${CMAKE_BINARY_DIR}/run\")
    set(app \"\${CMAKE_INSTALL_PREFIX}/${KARTAVIA_APP_DIR}\")
    set(readable FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    if(EXISTS \"\${data}/kartavia.mdb\" AND EXISTS \"\${data}/template.txt\")
        foreach(name kartavia.mdb template.txt)
            file(REAL_PATH \"\${data}/\${name}\" source)
            file(INSTALL DESTINATION \"\${app}\" TYPE FILE RENAME \${name} \${readable} FILES \"\${source}\")
        endforeach()
        if(IS_DIRECTORY \"\${data}/flags\")
            file(REAL_PATH \"\${data}/flags\" source)
            file(GLOB pictures LIST_DIRECTORIES false \"\${source}/*\")
            file(INSTALL DESTINATION \"\${app}/flags\" TYPE FILE \${readable} FILES \${pictures})
        endif()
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
