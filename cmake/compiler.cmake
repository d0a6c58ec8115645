set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
# Arithmetic is part of the rules: a fused multiply-add would play a seed differently on another CPU.
add_compile_options(-ffp-contract=off)
# GCC 12 raises these falsely inside std::string and std::optional once it optimises.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    # Clang blames the caller for a deprecated function inside GCC 12's own std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

option(LUMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LUMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    # Some kernels place a movable program inside GCC 12's sanitizer heap, and it then dies as it starts.
    add_link_options(-fsanitize=address,undefined -no-pie)
endif()

# A program that reads pictures and replies from anywhere is hardened as Debian hardens its packages (what
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives): checked buffers in the C library's functions,
# a guard on the stack, a program that loads anywhere, and its tables of addresses bound and made read-only
# before it starts. The sanitizers have checks of their own, and load the program where they want it.
if(NOT LUMORA_SANITIZE)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # Only an optimised build can check buffers. A packager who names a level of checking of their own keeps it:
    # a second, different definition would be an error under -Werror.
    if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}" MATCHES "_FORTIFY_SOURCE")
        add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

option(LUMORA_FUZZ "Instrument the code for libFuzzer; needs Clang" OFF)
if(LUMORA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                    CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
