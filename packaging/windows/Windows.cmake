# The Windows packages, built by the cross build with CPack: a portable zip
# (the program and a short readme) and a 64-bit installer that NSIS makes
# from NSIS.template.in beside this file.
set(out ${CMAKE_CURRENT_BINARY_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/readme.txt.in ${out}/readme.txt @ONLY NEWLINE_STYLE CRLF)
install(TARGETS sortdemo RUNTIME DESTINATION .)
install(FILES ${out}/readme.txt DESTINATION .)

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR ${SORTDEMO_PUBLISHER})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${SORTDEMO_PRODUCT_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_NSIS_DISPLAY_NAME ${SORTDEMO_PRODUCT_NAME})
# CPack hands its own CPACK_ variables to the template, so these are named so.
set(CPACK_SORTDEMO_APPLICATION_ID ${SORTDEMO_APPLICATION_ID})
set(CPACK_SORTDEMO_ICON ${SORTDEMO_ICON_ICO})
set(CPACK_SORTDEMO_COPYRIGHT ${SORTDEMO_COPYRIGHT})
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}) # where CPack finds the template
include(CPack)
