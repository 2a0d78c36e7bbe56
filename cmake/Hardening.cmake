# The hardening the toolchains offer. Both: a stack protector. Linux, as
# Debian builds its packages: fortified library calls in optimised builds,
# control-flow protection where the compiler has it (CET on x86-64, pointer
# authentication and branch targets on AArch64), position-independent
# executables, and relocations made read-only at start-up. Windows: the
# executable is marked aware of terminal servers (it keeps no per-user state
# in the system's folders); ASLR, high-entropy ASLR and DEP are the linker's
# defaults already. GNU ld cannot mark Control Flow Guard or CET shadow-stack
# compatibility.
if(EMSCRIPTEN)
    return() # WebAssembly: the browser's sandbox; none of these apply
endif()
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

add_compile_options(-fstack-protector-strong)
if(WIN32)
    # The protector's runtime (libssp) comes with the flag at link time.
    add_link_options(-fstack-protector-strong -Wl,--tsaware)
    return()
endif()

add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
check_cxx_compiler_flag(-fcf-protection HAVE_CF_PROTECTION)
check_cxx_compiler_flag(-mbranch-protection=standard HAVE_BRANCH_PROTECTION)
if(HAVE_CF_PROTECTION)
    add_compile_options(-fcf-protection)
elseif(HAVE_BRANCH_PROTECTION)
    add_compile_options(-mbranch-protection=standard)
endif()
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(-Wl,-z,relro,-z,now)
