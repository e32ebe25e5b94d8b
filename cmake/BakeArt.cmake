# Bakes the drawings of assets/art, and what its rigs draw, into ${SOLVARRA_ASSET_DIR}/Images.

pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
find_package(Threads REQUIRED)

solvarra_sources(baker_sources tools/bake_art)
add_executable(solvarra-bake-art ${baker_sources}
    src/engine/assets/AtlasFormat.cpp src/engine/core/Files.cpp src/engine/render/Resample.cpp)
target_include_directories(solvarra-bake-art PRIVATE src)
target_link_libraries(solvarra-bake-art PRIVATE PkgConfig::RSVG PkgConfig::ZSTD pugixml::pugixml Threads::Threads)
# Without debug information the program is the same in every build folder, and so are the names it gives its atlases.
target_compile_options(solvarra-bake-art PRIVATE -O2 -g0)

set(art ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB drawings CONFIGURE_DEPENDS ${art}/*/*.svg)
file(GLOB rigs CONFIGURE_DEPENDS ${art}/rigs/draw_*.py)
file(GLOB_RECURSE rig_modules CONFIGURE_DEPENDS ${art}/rigs/*.py)
list(FILTER rig_modules EXCLUDE REGEX "/draw_[^/]*$")

# Each rig draws into an emptied folder of its own, so nothing it has stopped drawing is left behind.
set(rig_folders)
set(rig_stamps)
foreach(rig IN LISTS rigs)
    cmake_path(GET rig STEM rig_name)
    set(rig_folder ${PROJECT_BINARY_DIR}/rigs/${rig_name})
    add_custom_command(OUTPUT ${rig_folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${rig_folder}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${rig_folder}
        COMMAND Python3::Interpreter -B ${rig} ${rig_folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${rig_folder}.stamp
        DEPENDS ${rig} ${rig_modules}
        COMMENT "Running the rig ${rig_name}"
        VERBATIM)
    list(APPEND rig_folders ${rig_folder})
    list(APPEND rig_stamps ${rig_folder}.stamp)
endforeach()

# This list changes when a drawing is removed, which no file's date would show.
set(drawing_list ${PROJECT_BINARY_DIR}/generated/drawings.txt)
file(CONFIGURE OUTPUT ${drawing_list} CONTENT "${drawings}")

set(sprite_index ${SOLVARRA_ASSET_DIR}/Images/Sprites.index)
add_custom_command(OUTPUT ${sprite_index}
    COMMAND solvarra-bake-art ${SOLVARRA_ASSET_DIR} ${art} ${rig_folders}
    DEPENDS solvarra-bake-art ${drawings} ${drawing_list} ${rig_stamps}
    COMMENT "Baking art"
    VERBATIM)
add_custom_target(bake-art DEPENDS ${sprite_index})
add_dependencies(assets bake-art)
