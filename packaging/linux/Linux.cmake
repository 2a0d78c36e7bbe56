# Installs the program where a Debian system keeps an application's parts,
# and describes the Debian package CPack builds from that.
include(GNUInstallDirs)
set(id ${SORTDEMO_APPLICATION_ID})
set(here ${CMAKE_CURRENT_LIST_DIR})
set(out ${CMAKE_CURRENT_BINARY_DIR})

execute_process(COMMAND date -u -R -d "${SORTDEMO_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE SORTDEMO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
configure_file(${here}/sortdemo.desktop.in ${out}/${id}.desktop @ONLY)
configure_file(${here}/sortdemo.metainfo.xml.in ${out}/${id}.metainfo.xml @ONLY)
configure_file(${here}/sortdemo.1.in ${out}/sortdemo.1 @ONLY)
configure_file(${here}/changelog.in ${out}/changelog @ONLY)

# Debian keeps manual pages and changelogs compressed, without a timestamp.
foreach(document sortdemo.1 changelog)
    add_custom_command(OUTPUT ${out}/${document}.gz
        COMMAND gzip -9nc ${out}/${document} > ${out}/${document}.gz
        DEPENDS ${out}/${document})
    list(APPEND compressed ${out}/${document}.gz)
endforeach()
add_custom_target(linux_documents ALL DEPENDS ${compressed})

install(TARGETS sortdemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${out}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${out}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${SORTDEMO_ICON_SVG} DESTINATION ${icons}/scalable/apps RENAME ${id}.svg)
foreach(png IN LISTS SORTDEMO_ICON_PNGS)
    get_filename_component(size ${png} NAME_WE)
    install(FILES ${png} DESTINATION ${icons}/${size}x${size}/apps RENAME ${id}.png)
endforeach()
install(FILES ${out}/sortdemo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${here}/copyright ${out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR ${SORTDEMO_PUBLISHER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sort an array of random integers by exchanges")
set(CPACK_PACKAGE_DESCRIPTION "\
A one-window program: a press of its button fills an array of 1000
pseudo-random integers, sorts it in place with an exchange sort of 999
full passes, checks the order and tells the verdict in a message box.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SORTDEMO_PUBLISHER} <developers@sortdemo.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the binary links, and the platform plugins Qt loads at run
# time, which nothing links: X11's is needed, Wayland's is welcome.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
