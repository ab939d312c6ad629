# The web page: the folder a web server serves (PAWTRIALS_WEB_SITE), holding our own page
# (index.html, page.js) beside the game's script, its WebAssembly and its packed assets.
# tools/web.sh lays the assets out for the web in PAWTRIALS_WEB_ASSETS (from the desktop build's
# generated ones); the page unpacks them at AssetLocator::webRoot before the game starts.
set(PAWTRIALS_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "The folder to serve")
set(PAWTRIALS_WEB_ASSETS "" CACHE PATH "The assets to pack with the page (tools/web.sh)")
set(web_source ${CMAKE_CURRENT_LIST_DIR})
set(storage_script ${CMAKE_SOURCE_DIR}/src/platform/web/BrowserStorage.js)

set_target_properties(pawtrials PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PAWTRIALS_WEB_SITE})
# The assets and the decoded sounds grow the memory past its first 16 MiB; IDBFS is the
# browser's storage the data folder lives in (BrowserStorage). SDL's browser code calls two
# helpers of emscripten's own library (its audio starts at the first key or tap through the
# first), which its emscripten "port" would have linked in; a file names them, as a "$" does not
# pass through CMake's quoting to the shell.
set(sdl_library_functions ${web_source}/sdl-library-functions.txt)
target_link_options(pawtrials PRIVATE -sALLOW_MEMORY_GROWTH=1 -lidbfs.js
                    "SHELL:--pre-js ${storage_script}"
                    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_library_functions})
set_property(TARGET pawtrials APPEND PROPERTY LINK_DEPENDS ${sdl_library_functions})
set_property(TARGET pawtrials APPEND PROPERTY LINK_DEPENDS ${storage_script})
if(PAWTRIALS_WEB_ASSETS)
    file(GLOB_RECURSE web_asset_files CONFIGURE_DEPENDS ${PAWTRIALS_WEB_ASSETS}/*)
    target_link_options(pawtrials PRIVATE "SHELL:--preload-file ${PAWTRIALS_WEB_ASSETS}@/assets")
    set_property(TARGET pawtrials APPEND PROPERTY LINK_DEPENDS ${web_asset_files})
endif()

set(page_outputs)
foreach(file index.html page.js)
    add_custom_command(
        OUTPUT ${PAWTRIALS_WEB_SITE}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${web_source}/${file} ${PAWTRIALS_WEB_SITE}/${file}
        DEPENDS ${web_source}/${file}
        VERBATIM)
    list(APPEND page_outputs ${PAWTRIALS_WEB_SITE}/${file})
endforeach()
add_custom_target(web_page ALL DEPENDS ${page_outputs})
