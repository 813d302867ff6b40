# Language, warnings, compiler cache and linker: the same for every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
add_compile_options(-Wno-deprecated-declarations)  # libstdc++ 12 trips it inside its own std::stable_sort.
add_compile_options(-ffp-contract=off)  # One seed, one result, on any processor.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")  # Lets the cache keep precompiled headers.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

option(QUAZRIG_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(QUAZRIG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# A release build is guided by a profile of the game at play (tools/train-profile writes it). Functions changed since
# it was written are built as if it had none; the warnings that say so would only repeat that. The indexed profile is
# named for its text, so that a new profile rebuilds what it guides.
set(QUAZRIG_PROFILE "" CACHE FILEPATH "A text profile of the game at play that guides the optimiser")
if(QUAZRIG_PROFILE)
  find_program(LLVM_PROFDATA NAMES llvm-profdata-19 llvm-profdata REQUIRED)
  file(SHA1 ${QUAZRIG_PROFILE} profile_sha)
  string(SUBSTRING ${profile_sha} 0 12 profile_sha)
  set(indexed_profile ${CMAKE_BINARY_DIR}/profile-${profile_sha}.profdata)
  if(NOT EXISTS ${indexed_profile})
    execute_process(COMMAND ${LLVM_PROFDATA} merge -o ${indexed_profile} ${QUAZRIG_PROFILE} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUAZRIG_PROFILE})
  add_compile_options(-fprofile-instr-use=${indexed_profile} -Wno-profile-instr-unprofiled -Wno-profile-instr-out-of-date)
  add_link_options(-fprofile-instr-use=${indexed_profile})
endif()
