# Small helpers so that every folder declares its targets the same way.

# playhouse_library(NAME DIR <folder> DEPS <targets...>)
# A shared library of every .cpp below <folder> (shared, so that the static initialisers that
# register component classes always run), whose headers are included by their path from the
# project root (e.g. #include "engine/core/SceneObject.h").
function(playhouse_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PLAYHOUSE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # Component classes register themselves from static initialisers: keep every library linked.
  target_link_options(${name} INTERFACE -Wl,--no-as-needed)
endfunction()

# playhouse_tests(NAME DIR <folder> DEPS <targets...>)
# One GoogleTest program of every .cpp in <folder>, registered with CTest test by test.
function(playhouse_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${PLAYHOUSE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE PLAYHOUSE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             PLAYHOUSE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
                       "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
