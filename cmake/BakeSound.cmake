# Bakes the scores and effect recipes of assets/sound into ${SOLVARRA_ASSET_DIR}/Sound.

find_file(SOLVARRA_SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED
    DOC "The General MIDI sound font that plays the music")

set(sound_tools ${PROJECT_SOURCE_DIR}/tools/bake_sound)
set(sound_folders ${PROJECT_SOURCE_DIR}/assets/sound ${SOLVARRA_ASSET_DIR})

# Runs on every build: the baker compares content hashes itself, so a checkout that only touches files costs nothing.
add_custom_target(bake-sound
    COMMAND Python3::Interpreter -B ${sound_tools}/bake.py ${sound_folders}
        --sound-font ${SOLVARRA_SOUND_FONT} --state ${PROJECT_BINARY_DIR}/baked-sound.json
    COMMENT "Baking sound"
    VERBATIM)
add_dependencies(assets bake-sound)

add_test(NAME Sound.LevelsAndSeams COMMAND Python3::Interpreter -B ${sound_tools}/check.py ${sound_folders})
