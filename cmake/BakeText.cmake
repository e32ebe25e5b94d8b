# Merges assets/text into ${SOLVARRA_ASSET_DIR}/XML/Localization.xml and copies the fonts to ${SOLVARRA_ASSET_DIR}/Font.

# Whether a language without a text file fails the build.
set(require_all_languages OFF)

set(text_tools ${PROJECT_SOURCE_DIR}/tools/bake_text)
add_custom_target(bake-text
    COMMAND Python3::Interpreter -B ${text_tools}/bake.py ${PROJECT_SOURCE_DIR}/assets/text
        --output ${SOLVARRA_ASSET_DIR}/XML/Localization.xml $<$<BOOL:${require_all_languages}>:--require-all>
    COMMENT "Baking text"
    COMMAND_EXPAND_LISTS VERBATIM)
add_dependencies(assets bake-text)

add_test(NAME Text.Baker COMMAND Python3::Interpreter -B ${text_tools}/test_bake.py)
