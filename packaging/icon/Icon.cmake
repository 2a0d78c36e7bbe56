# The application's icon, drawn once as SVG and rendered by the build: PNGs
# for the hicolor theme and the Linux window, an .ico for Windows. Included
# from the top level, so that every folder can use what it makes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(SORTDEMO_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/sortdemo.svg)
set(icon_dir ${PROJECT_BINARY_DIR}/icon)

# The sizes the desktop's icon theme takes, and those a Windows icon holds.
if(WIN32)
    set(icon_sizes 16 20 24 32 40 48 64 256)
else()
    set(icon_sizes 16 24 32 48 64 128 256)
endif()

set(SORTDEMO_ICON_PNGS)
foreach(size IN LISTS icon_sizes)
    set(png ${icon_dir}/${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${SORTDEMO_ICON_SVG}
        DEPENDS ${SORTDEMO_ICON_SVG}
        VERBATIM)
    list(APPEND SORTDEMO_ICON_PNGS ${png})
endforeach()
set(icon_outputs ${SORTDEMO_ICON_PNGS})

if(WIN32)
    # The 256 px image is kept as PNG inside the .ico, as Windows Vista and
    # later read it; the smaller ones as bitmaps.
    find_program(ICOTOOL icotool REQUIRED)
    set(SORTDEMO_ICON_ICO ${icon_dir}/sortdemo.ico)
    set(bitmaps ${SORTDEMO_ICON_PNGS})
    list(FILTER bitmaps EXCLUDE REGEX "/256\\.png$")
    add_custom_command(OUTPUT ${SORTDEMO_ICON_ICO}
        COMMAND ${ICOTOOL} --create --output=${SORTDEMO_ICON_ICO} ${bitmaps}
            --raw=${icon_dir}/256.png
        DEPENDS ${icon_outputs}
        VERBATIM)
    list(APPEND icon_outputs ${SORTDEMO_ICON_ICO})
endif()
set_source_files_properties(${icon_outputs} PROPERTIES GENERATED TRUE)
add_custom_target(sortdemo_icon ALL DEPENDS ${icon_outputs})
