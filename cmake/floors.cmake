# Sets `result` to the C++ sources below the given folders.
function(pomvel_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target the project's options and precompiles the standard headers, and any others named, for it.
function(pomvel_compile target)
  target_link_libraries(${target} PUBLIC pomvel_options)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional>
    <ranges> <set> <span> <stdexcept> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# One floor of the project: the library pomvel_<name>, made of everything in its folders.
function(pomvel_floor name)
  cmake_parse_arguments(floor "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  pomvel_sources(sources ${floor_FOLDERS})
  add_library(pomvel_${name} STATIC ${sources})
  target_link_libraries(pomvel_${name} PUBLIC ${floor_PUBLIC} PRIVATE ${floor_PRIVATE})
  pomvel_compile(pomvel_${name})
endfunction()
