# Copies the data tables of assets/tables to ${SOLVARRA_ASSET_DIR}/XML.

file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/tables/*.xml)
set(table_copies)
foreach(table IN LISTS tables)
    cmake_path(GET table FILENAME table_name)
    set(table_copy ${SOLVARRA_ASSET_DIR}/XML/${table_name})
    add_custom_command(OUTPUT ${table_copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${table} ${table_copy}
        DEPENDS ${table}
        VERBATIM)
    list(APPEND table_copies ${table_copy})
endforeach()
add_custom_target(bake-tables DEPENDS ${table_copies})
add_dependencies(assets bake-tables)
