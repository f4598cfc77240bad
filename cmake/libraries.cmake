# The system's libraries; packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)

# Only the link flags: their headers are included as <SDL2/SDL.h> and the like, and their extra definitions would not
# match the precompiled header.
pkg_check_modules(DESKTOP REQUIRED sdl2 SDL2_image SDL2_ttf openal stb libcurl x11)
add_library(desktop_libraries INTERFACE)
target_link_libraries(desktop_libraries INTERFACE ${DESKTOP_LINK_LIBRARIES})
