# The one clock of a release: every tool that would stamp the time of the
# build stamps this instead, so that two builds of one commit give the same
# bytes on any day, in any folder. A builder's own SOURCE_DATE_EPOCH wins;
# otherwise it is the time of the commit being built, or, in a source tree
# without git, the release date (midnight UTC).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(SORTDEMO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE SORTDEMO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE not_git ERROR_QUIET)
    if(not_git OR SORTDEMO_SOURCE_DATE_EPOCH STREQUAL "")
        execute_process(COMMAND date -u -d ${SORTDEMO_RELEASE_DATE} +%s
            OUTPUT_VARIABLE SORTDEMO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        # A new commit is a new clock: configure again when HEAD moves.
        execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir
            OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/HEAD)
        if(EXISTS ${git_dir}/logs/HEAD)
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
        endif()
    endif()
endif()
if(NOT SORTDEMO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970, not '${SORTDEMO_SOURCE_DATE_EPOCH}'")
endif()

# The linker stamps PE headers (and would any other time field) from it.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SORTDEMO_SOURCE_DATE_EPOCH})
