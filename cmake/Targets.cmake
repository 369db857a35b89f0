include(GoogleTest)

# Parsing these is most of the time a small source file takes, so they are precompiled: once for every library and
# program, and once more with the test framework for every test program. A precompiled header takes some 100 MB, so
# the targets share these two, which they can because every target compiles with the same options and links the
# libraries whose definitions the headers read (GCC refuses a precompiled header made with other ones).
set(PLUMAROO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
add_library(plumaroo_common_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(plumaroo_common_headers PRIVATE fmt::fmt)
target_precompile_headers(plumaroo_common_headers PRIVATE ${PLUMAROO_COMMON_HEADERS})
add_library(plumaroo_test_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(plumaroo_test_headers PRIVATE fmt::fmt GTest::gmock)
target_precompile_headers(plumaroo_test_headers PRIVATE ${PLUMAROO_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# The sanitizers' settings that every program carries (none outside a sanitized build).
add_library(plumaroo_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)

# Each sanitized program would carry its own copy of the libraries and of their checks, some 200 MB for the game's, so
# the sanitizer build makes them shared. Installed programs find them in lib/ beside bin/.
option(PLUMAROO_SHARED_LIBRARIES "Build the project's libraries as shared ones" OFF)
set(PLUMAROO_LIBRARY_TYPE STATIC)
if(PLUMAROO_SHARED_LIBRARIES)
    set(PLUMAROO_LIBRARY_TYPE SHARED)
    set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")
endif()

# Every source below the current folder, except a program's main.cpp.
function(plumaroo_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# plumaroo_library(NAME): the current folder as one static library.
function(plumaroo_library name)
    plumaroo_sources(sources)
    if(NOT sources)
        return()
    endif()
    add_library(${name} ${PLUMAROO_LIBRARY_TYPE} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt)
    target_precompile_headers(${name} REUSE_FROM plumaroo_common_headers)
endfunction()

# plumaroo_program(NAME SOURCES ... LIBRARIES ...)
function(plumaroo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} fmt::fmt plumaroo_sanitizer_defaults)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_compile_definitions(${name} PRIVATE PLUMAROO_VERSION="${PROJECT_VERSION}")
    target_precompile_headers(${name} REUSE_FROM plumaroo_common_headers)
endfunction()

# plumaroo_tests(NAME LIBRARIES ... NEEDS ...): the current folder as one test program.
# NEEDS names the programs and assets that the tests use when they run.
function(plumaroo_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;NEEDS")
    plumaroo_sources(sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} fmt::fmt GTest::gmock plumaroo_test_main
                                          plumaroo_sanitizer_defaults)
    target_precompile_headers(${name} REUSE_FROM plumaroo_test_headers)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Adds each folder below the current one that has a CMakeLists.txt.
function(plumaroo_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
