# Compiler settings, and the two ways in which a folder becomes a target.

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# GCC 12 reports overlaps that cannot happen inside std::string's operator+.
add_compile_options(-Wno-restrict)
# The sanitizers' checks mislead GCC's flow analysis, so warnings are left to the release build.
if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-fsanitize")
  add_compile_options(-w)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# An archive's member can be drawn in for no more than its copy of a template; this drops the rest of it again.
add_link_options(LINKER:--gc-sections)
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Relative paths let checkouts share one cache; the sloppiness is what precompiled headers need.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

add_library(precompiled OBJECT cmake/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
  <string> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
target_link_libraries(precompiled PRIVATE fmt::fmt)

# Every source below `folder` but main.cpp; the remaining arguments go to target_link_libraries.
function(tumbrelin_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
  cmake_path(GET folder PARENT_PATH include_root)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(tumbrelin_program name library)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${library})
  add_dependencies(${name} assets)
endfunction()
