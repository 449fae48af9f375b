# Attaches every resource file to TARGET under the prefix "/":
# texts/NAME.html, pictures/NAME.svg, sql/*.sql, and the compiled
# translation tables lang/CLASS.lng.
function(aleatorium_add_resources target)
    set(res_dir ${PROJECT_SOURCE_DIR}/resources)
    file(GLOB_RECURSE res_files CONFIGURE_DEPENDS
        RELATIVE ${res_dir}
        ${res_dir}/texts/* ${res_dir}/pictures/* ${res_dir}/sql/* ${res_dir}/cursors/*)
    list(FILTER res_files EXCLUDE REGEX "(^|/)\\.")
    # Generators of the texts stay out of the program.
    list(FILTER res_files EXCLUDE REGEX "^texts/tools/")
    list(TRANSFORM res_files PREPEND ${res_dir}/)
    if(res_files)
        qt_add_resources(${target} aleatorium_data
            PREFIX "/"
            BASE ${res_dir}
            FILES ${res_files})
    endif()
endfunction()
