set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Fused multiply-adds would make the same seed play differently from one processor to the next.
add_compile_options(-Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
    -Woverloaded-virtual -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 sees overlaps in std::string's operator+ that are not there.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# For everything that runs the game. The bakers leave it out: they would only be slower for it.
add_library(solvarra-options INTERFACE)
if(SOLVARRA_DEVELOPMENT)
    target_compile_definitions(solvarra-options INTERFACE SOLVARRA_DEVELOPMENT)
endif()
if(SOLVARRA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(solvarra-options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(solvarra-options INTERFACE SOLVARRA_SANITIZE)
    target_link_options(solvarra-options INTERFACE ${sanitizers})
    # Every program, the tests, the fuzzer and the tools too, starts with the game's own sanitizer options.
    target_sources(solvarra-options INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/../tools/sanitizers/DefaultOptions.cpp>)
endif()

# Sets `result` to every source file below the given folders.
function(solvarra_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Lets `target` and its users include "<folder>/..." without showing them the rest of src/.
function(solvarra_expose_folder target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
