# How the project's libraries and programs are declared.

# What every target is compiled against, and the header precompiled from it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common PUBLIC glm::glm fmt::fmt)
set(COGFIELD_PRECOMPILED
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(common PRIVATE ${COGFIELD_PRECOMPILED})

# Sets <out> to the sources below <folder>, less those whose path matches the regular expression <except>.
function(cogfield_sources out folder except)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(except)
    list(FILTER sources EXCLUDE REGEX ${except})
  endif()
  set(${out} ${PROJECT_BINARY_DIR}/empty.cpp ${sources} PARENT_SCOPE)
endfunction()

# A static library of the sources below FOLDER (by default its name), which may include what it USES.
function(cogfield_library name)
  cmake_parse_arguments(arg "" "FOLDER;EXCEPT" "USES;PRIVATE" ${ARGN})
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${name})
  endif()
  cogfield_sources(sources ${arg_FOLDER} "${arg_EXCEPT}")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC common ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# A program of one source file, linked with the libraries that follow.
function(cogfield_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
