# Code signing of the Windows build. Given a certificate, the program, the
# installer and the installer's uninstaller are signed with osslsigncode;
# without one they are built unsigned. The certificate's password is read
# from the environment (SORTDEMO_SIGNING_PASSWORD) while building and
# packaging, never from the cache.
set(SORTDEMO_SIGNING_CERTIFICATE "" CACHE FILEPATH
    "PKCS#12 file with the code-signing certificate and its key; empty to build unsigned")
set(SORTDEMO_TIMESTAMP_URL "" CACHE STRING
    "RFC 3161 time-stamping service for the signatures; empty for none")

set(SORTDEMO_SIGN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/sign.sh)
if(SORTDEMO_SIGNING_CERTIFICATE)
    find_program(SORTDEMO_OSSLSIGNCODE osslsigncode REQUIRED)
endif()

# Signs TARGET's file once it is linked; call it where TARGET is made.
function(sortdemo_sign target)
    if(SORTDEMO_SIGNING_CERTIFICATE)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SORTDEMO_SOURCE_DATE_EPOCH}
                bash ${SORTDEMO_SIGN_SCRIPT} ${SORTDEMO_SIGNING_CERTIFICATE}
                ${SORTDEMO_PRODUCT_NAME} "${SORTDEMO_TIMESTAMP_URL}" $<TARGET_FILE:${target}>
            VERBATIM)
    endif()
endfunction()
