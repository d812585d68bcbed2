# Compiler settings, and the two flavours in which code is built:
#   release_flavour  what ships and what the benchmarks time
#   checked_flavour  what the unit tests link: assertions, and undefined behaviour stops the test

option(SANITIZE "Run the native tests under AddressSanitizer and UBSan" OFF)
option(FUZZ "Also instrument them for libFuzzer, which needs Clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wall$<SEMICOLON>-Wextra$<SEMICOLON>-Werror>)
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers>)

add_library(release_flavour INTERFACE)
target_compile_options(release_flavour INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-O2 -fno-math-errno>)
target_compile_definitions(release_flavour INTERFACE NDEBUG)
target_link_options(release_flavour INTERFACE -s -Wl,--gc-sections)

add_library(checked_flavour INTERFACE)
target_compile_options(checked_flavour INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Og -g1>)
target_compile_definitions(checked_flavour INTERFACE CHECKED_BUILD _GLIBCXX_ASSERTIONS)

if(WIN32)
    enable_language(RC)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
    # The stack is only aligned to 16 bytes here, whatever AVX code would like.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wa,-muse-unaligned-vector-move>)
    add_link_options(-static)
    set(CMAKE_SHARED_MODULE_PREFIX "")
    target_compile_options(checked_flavour INTERFACE
        $<$<COMPILE_LANGUAGE:CXX>:-fsanitize=undefined -fno-sanitize=vptr,null,alignment,pointer-overflow,object-size
                                  -fsanitize-undefined-trap-on-error>)
elseif(SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(checked_flavour INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(checked_flavour INTERFACE ${sanitizers})
    if(FUZZ)
        target_compile_options(checked_flavour INTERFACE -fsanitize=fuzzer-no-link)
    endif()
endif()
