# Merges assets/text into ${SOLVARRA_ASSET_DIR}/XML/Localization.xml and copies the fonts to ${SOLVARRA_ASSET_DIR}/Font.

set(text_tools ${PROJECT_SOURCE_DIR}/tools/bake_text)
add_custom_target(bake-text
    COMMAND Python3::Interpreter -B ${text_tools}/bake.py ${PROJECT_SOURCE_DIR}/assets/text
        --output ${SOLVARRA_ASSET_DIR}/XML/Localization.xml --require-all
    COMMENT "Baking text"
    VERBATIM)
add_dependencies(assets bake-text)

add_test(NAME Text.Baker COMMAND Python3::Interpreter -B ${text_tools}/test_bake.py)

# src/engine/text/FontBook.cpp says what each is for.
set(SOLVARRA_FONT_DIR /usr/share/fonts/truetype CACHE PATH "Where the font packages put their files")
set(font_copies)
foreach(font IN ITEMS
        comfortaa/Comfortaa-Bold.ttf
        dejavu/DejaVuSans-Bold.ttf
        motoya-l-maruberi/MTLmr3m.ttf
        noto/NotoSansArabic-Bold.ttf
        noto/NotoSansDevanagari-Bold.ttf
        noto/NotoSansHebrew-Bold.ttf
        noto/NotoSansThai-Bold.ttf
        quicksand/Quicksand-Bold.ttf
        woowa-bm/BMJUA_ttf.ttf
        wqy/wqy-microhei.ttc)
    cmake_path(GET font FILENAME font_name)
    set(font_copy ${SOLVARRA_ASSET_DIR}/Font/${font_name})
    add_custom_command(OUTPUT ${font_copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${SOLVARRA_FONT_DIR}/${font} ${font_copy}
        DEPENDS ${SOLVARRA_FONT_DIR}/${font}
        VERBATIM)
    list(APPEND font_copies ${font_copy})
endforeach()
add_custom_target(bake-fonts DEPENDS ${font_copies})
add_dependencies(assets bake-fonts)
