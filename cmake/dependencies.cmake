# The libraries that scripts/packages.txt installs, as targets.

# Offers the header-only package in <folder> of the system's headers. The compiler sees a link to that one folder:
# the cross-compiler must never see the rest of them.
function(add_header_package name folder)
    find_path(${name}_HEADERS ${folder} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH PATHS /usr/include /usr/local/include)
    set(view ${PROJECT_BINARY_DIR}/packages/${name})
    if(${name}_HEADERS)
        file(MAKE_DIRECTORY ${view})
        file(CREATE_LINK ${${name}_HEADERS}/${folder} ${view}/${folder} SYMBOLIC)
    else()
        message(FATAL_ERROR "The headers of ${name} are missing: scripts/setup installs them")
    endif()
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${view})
endfunction()

add_header_package(agg agg2)
add_header_package(cli11 CLI)
add_header_package(fmt fmt)
add_header_package(kissfft kissfft)
add_header_package(xsimd xsimd)
target_compile_definitions(fmt INTERFACE FMT_HEADER_ONLY)

find_library(ZLIB_LIBRARY NAMES libz.a z REQUIRED)
add_library(zlib INTERFACE)
target_link_libraries(zlib INTERFACE ${ZLIB_LIBRARY})

find_path(GTEST_ROOT src/gtest-all.cc NO_CMAKE_FIND_ROOT_PATH PATHS /usr/src/googletest/googletest REQUIRED)
add_library(gtest STATIC ${GTEST_ROOT}/src/gtest-all.cc)
target_include_directories(gtest SYSTEM PUBLIC ${GTEST_ROOT}/include PRIVATE ${GTEST_ROOT})
target_compile_options(gtest PRIVATE -w)
target_link_libraries(gtest PUBLIC checked_flavour)
