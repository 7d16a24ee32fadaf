# Shared build helpers: warnings, sanitizers, module libraries, test and bench executables.

add_library(gloopix_options INTERFACE)
target_include_directories(gloopix_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(gloopix_options INTERFACE -Wall -Wextra -Wshadow -Wconversion)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Clang's -Wconversion takes in -Wsign-conversion, which gcc keeps apart in C++: the web and
  # fuzz builds warn about the same conversions as the native ones.
  target_compile_options(gloopix_options INTERFACE -Wno-sign-conversion)
endif()
if(GLOOPIX_SANITIZE)
  # The float-to-integer check is not part of "undefined" and must be named.
  target_compile_options(gloopix_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  target_link_options(gloopix_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
  # Clang before 17 copies the function-type check of a coroutine that is not a member function
  # into its resume and destroy parts as an offset from the coroutine's own entry; the coverage
  # the fuzz build adds places those parts in sections of their own, where no offset can span
  # ("Cannot represent a difference across sections"). The fuzz build goes without that check.
  if(GLOOPIX_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 17)
    target_compile_options(gloopix_options INTERFACE -fno-sanitize=function)
  endif()
endif()
if(EMSCRIPTEN)
  target_compile_definitions(gloopix_options INTERFACE GLOOPIX_WEB=1)
  # Its libc++ ships only <experimental/coroutine>, which its own clang calls deprecated.
  target_compile_options(gloopix_options INTERFACE -Wno-deprecated-experimental-coroutine)
endif()

# Adds FOLDER/*/ that have a CMakeLists.txt, in name order.
function(gloopix_add_subdirs folder)
  set(base ${PROJECT_SOURCE_DIR}/${folder})
  if(NOT EXISTS ${base})
    return()
  endif()
  if(EXISTS ${base}/CMakeLists.txt)
    add_subdirectory(${base} ${PROJECT_BINARY_DIR}/${folder})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${base} ${base}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${base}/${child} AND EXISTS ${base}/${child}/CMakeLists.txt)
      add_subdirectory(${base}/${child} ${PROJECT_BINARY_DIR}/${folder}/${child})
    endif()
  endforeach()
endfunction()

# gloopix_module(NAME [SOURCES ...] [DEPS ...]): a static library of the listed .cpp files of the
# calling folder, or, without SOURCES, of every .cpp there that no earlier module of the folder took.
# A folder's narrow part (one that needs less of the engine) is declared first with its SOURCES.
function(gloopix_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  get_directory_property(claimed GLOOPIX_CLAIMED)
  if(M_SOURCES)
    list(TRANSFORM M_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set(srcs ${M_SOURCES})
    list(APPEND claimed ${srcs})
    set_directory_properties(PROPERTIES GLOOPIX_CLAIMED "${claimed}")
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(claimed)
      list(REMOVE_ITEM srcs ${claimed})
    endif()
  endif()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC gloopix_options ${M_DEPS})
endfunction()

# gloopix_tests(NAME [SHARDS N] [DEPS ...]): one GoogleTest executable of every *_test.cpp in the
# folder. With SHARDS, CTest runs it as N tests NAME_1..NAME_N, each a share of its cases, so a long
# executable of game-binary scripts keeps every core busy. ${NAME}_TESTS names the CTest tests.
function(gloopix_tests name)
  cmake_parse_arguments(T "" "SHARDS" "DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE gloopix_options ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(env "GLOOPIX_SOURCE_DIR=${PROJECT_SOURCE_DIR};GLOOPIX_BINARY_DIR=${PROJECT_BINARY_DIR}")
  if(T_SHARDS)
    set(tests "")
    foreach(i RANGE 1 ${T_SHARDS})
      math(EXPR index "${i} - 1")
      add_test(NAME ${name}_${i} COMMAND ${name} --gtest_brief=1)
      set_tests_properties(${name}_${i} PROPERTIES
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${index}")
      list(APPEND tests ${name}_${i})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    set(tests ${name})
  endif()
  set(${name}_TESTS ${tests} PARENT_SCOPE)
endfunction()

# gloopix_bench(NAME SOURCES... [DEPS ...]): a Google Benchmark executable with the shared main
# (bench/BenchMain.cpp).
function(gloopix_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES} ${PROJECT_SOURCE_DIR}/bench/BenchMain.cpp)
  target_link_libraries(${name} PRIVATE gloopix_options ${B_DEPS} benchmark::benchmark)
endfunction()
