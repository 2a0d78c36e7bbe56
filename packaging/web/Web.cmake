# The web build's folder, ready for any static web host or to be opened as a
# file: the page with its script and module inside (the program's build
# output), the icon, a web app manifest and the service worker that keeps
# them for offline use; and sortdemo-VERSION-web.zip of it from CPack.
set(web ${PROJECT_BINARY_DIR}/web)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sortdemo.webmanifest.in ${web}/sortdemo.webmanifest
    @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sortdemo.sw.js.in ${web}/sortdemo.sw.js @ONLY)
add_custom_command(OUTPUT ${web}/sortdemo.png ${web}/sortdemo.svg
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/icon/256.png ${web}/sortdemo.png
    COMMAND ${CMAKE_COMMAND} -E copy ${SORTDEMO_ICON_SVG} ${web}/sortdemo.svg
    DEPENDS sortdemo_icon ${SORTDEMO_ICON_SVG}
    VERBATIM)
add_custom_target(web_icon ALL DEPENDS ${web}/sortdemo.png ${web}/sortdemo.svg)

install(DIRECTORY ${web}/ DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR ${SORTDEMO_PUBLISHER})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-web)
include(CPack)
