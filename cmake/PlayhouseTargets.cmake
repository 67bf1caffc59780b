# Small helpers so that every folder declares its targets the same way.

# Headers precompiled once per target: the standard library's most used ones, and the JSON
# library that every component's reflection includes (it dominates compile times otherwise).
set(PLAYHOUSE_STD_PCH <algorithm> <functional> <memory> <string> <vector>)
set(PLAYHOUSE_PCH ${PLAYHOUSE_STD_PCH} <nlohmann/json.hpp>)

# They are compiled once for all libraries and once for all test programs, and reused by each
# (the flags that differ between targets, such as a library's export macro, do not touch them).
# Written only when its text changes, so that a new configure run rebuilds nothing.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch_anchor.cpp
     CONTENT "// Gives the precompiled-header targets a source.\n")
add_library(playhouse_pch_library OBJECT ${CMAKE_BINARY_DIR}/pch_anchor.cpp)
set_target_properties(playhouse_pch_library PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_compile_options(playhouse_pch_library PRIVATE ${PLAYHOUSE_WARNINGS})
target_precompile_headers(playhouse_pch_library PRIVATE ${PLAYHOUSE_PCH})
target_link_libraries(playhouse_pch_library PRIVATE nlohmann_json::nlohmann_json)

# playhouse_library(NAME DIR <folder> DEPS <targets...> [STD_ONLY])
# A shared library of every .cpp below <folder> (shared, so that the static initialisers that
# register component classes always run), whose headers are included by their path from the
# project root (e.g. #include "engine/core/SceneObject.h").
# STD_ONLY: the library uses the standard library only (no precompiled JSON header).
function(playhouse_library name)
  cmake_parse_arguments(ARG "STD_ONLY" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_library(${name} SHARED ${sources})
  if(ARG_STD_ONLY)
    target_precompile_headers(${name} PRIVATE ${PLAYHOUSE_STD_PCH})
  else()
    target_precompile_headers(${name} REUSE_FROM playhouse_pch_library)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PLAYHOUSE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # Component classes register themselves from static initialisers: keep every library linked.
  target_link_options(${name} INTERFACE -Wl,--no-as-needed)
endfunction()

# playhouse_tests(NAME DIR <folder> DEPS <targets...> [STD_ONLY])
# One GoogleTest program of every .cpp in <folder>, registered with CTest test by test.
function(playhouse_tests name)
  cmake_parse_arguments(ARG "STD_ONLY" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  if(ARG_STD_ONLY)
    target_precompile_headers(${name} PRIVATE ${PLAYHOUSE_STD_PCH} <gtest/gtest.h>)
  else()
    if(NOT TARGET playhouse_pch_tests)
      add_library(playhouse_pch_tests OBJECT ${CMAKE_BINARY_DIR}/pch_anchor.cpp)
      target_compile_options(playhouse_pch_tests PRIVATE ${PLAYHOUSE_WARNINGS})
      target_precompile_headers(playhouse_pch_tests PRIVATE ${PLAYHOUSE_PCH} <gtest/gtest.h>)
      target_link_libraries(playhouse_pch_tests PRIVATE nlohmann_json::nlohmann_json GTest::gtest)
    endif()
    target_precompile_headers(${name} REUSE_FROM playhouse_pch_tests)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PLAYHOUSE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE PLAYHOUSE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             PLAYHOUSE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
                       "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
