# System libraries. Only the engine sees their headers.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PLATFORM REQUIRED
                  sdl2 SDL2_image glesv2 egl freetype2 harfbuzz bullet openal libfyaml sqlite3 libcrypto libcurl fmt)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(platform_headers INTERFACE)
target_include_directories(platform_headers SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
                      ${PLATFORM_LINK_LIBRARIES} Recast Detour DetourCrowd DetourTileCache Threads::Threads)
