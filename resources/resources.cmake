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
    list(TRANSFORM res_files PREPEND ${res_dir}/)
    if(res_files)
        qt_add_resources(${target} aleatorium_data
            PREFIX "/"
            BASE ${res_dir}
            FILES ${res_files})
    endif()

    # lang/CLASS.txt is the readable form; the program carries lang/CLASS.lng.
    file(GLOB lang_sources CONFIGURE_DEPENDS ${res_dir}/lang/*.txt)
    set(lang_dir ${PROJECT_BINARY_DIR}/lang)
    set(lang_files)
    foreach(source IN LISTS lang_sources)
        get_filename_component(class ${source} NAME_WE)
        set(output ${lang_dir}/${class}.lng)
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${lang_dir}
            COMMAND aleatorium-langc ${source} ${output}
            DEPENDS aleatorium-langc ${source}
            COMMENT "Compiling translation table ${class}"
            VERBATIM)
        list(APPEND lang_files ${output})
    endforeach()
    if(lang_files)
        qt_add_resources(${target} aleatorium_lang
            PREFIX "/lang"
            BASE ${lang_dir}
            FILES ${lang_files})
    endif()
endfunction()
