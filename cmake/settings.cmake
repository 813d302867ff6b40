# Settings of the build, such as `cmake --preset release -DQUAZRIG_DEVELOPER_MODE=ON`. They reach the code through
# one generated source file, so changing one recompiles nothing else.
set(QUAZRIG_VERSION "" CACHE STRING "The version that players see; empty: the project's")
set(QUAZRIG_SAVE_PASSWORD "" CACHE STRING "Encrypts save files (16 random base64 characters); empty: they are kept in plain text")
set(QUAZRIG_GEOLOCATION_URL "" CACHE STRING "The JSON endpoint that names the player's country; empty: none is asked")
option(QUAZRIG_DEVELOPER_MODE "Switch on the cheat panel and the test tools" OFF)

# The message never shows the password, which would then stand in build logs.
string(LENGTH "${QUAZRIG_SAVE_PASSWORD}" save_password_length)
if(NOT save_password_length EQUAL 0
   AND (NOT save_password_length EQUAL 16 OR NOT QUAZRIG_SAVE_PASSWORD MATCHES "^[A-Za-z0-9+/=]+$"))
  message(FATAL_ERROR "QUAZRIG_SAVE_PASSWORD must be 16 base64 characters, or empty")
endif()

if(QUAZRIG_VERSION STREQUAL "")
  set(QUAZRIG_VERSION ${PROJECT_VERSION})
endif()
configure_file(cmake/build_settings.cpp.in build_settings.cpp @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
target_sources(engine PRIVATE ${PROJECT_BINARY_DIR}/build_settings.cpp)
