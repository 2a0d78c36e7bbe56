# The web build's folder, ready for any static web host: the page, its
# script and module (the program's build output), the icon and a web app
# manifest; and sortdemo-VERSION-web.zip of it from CPack.
set(web ${PROJECT_BINARY_DIR}/web)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sortdemo.webmanifest.in ${web}/sortdemo.webmanifest
    @ONLY)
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
