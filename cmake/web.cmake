# The browser build (em++ through emcmake, driven by scripts/web): the libraries from
# Debian's sources under the names find_package gives them on the desktop, and the
# page's link settings.
if(NOT SIEGELINE_WEB_DEPS)
  message(FATAL_ERROR "the browser build needs -DSIEGELINE_WEB_DEPS=<sources>: run scripts/web")
endif()
add_subdirectory(web/deps ${CMAKE_BINARY_DIR}/deps)
# The desktop's g++ options that clang does not know (-Wno-subobject-linkage).
add_compile_options(-Wno-unknown-warning-option)

# One thread, and the browser's fetch for HTTP: nothing to link for either.
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(CURL::libcurl INTERFACE IMPORTED)

# The desktop's HTTP client is libcurl; the page's is the browser's fetch.
set(SIEGELINE_WEB_LEFT_OUT ".*/platform/services/curl_http_client\\.cpp$")

set(SIEGELINE_PAGE_DIR ${CMAKE_BINARY_DIR}/../page CACHE PATH "Where the page is written")

# Library functions SDL's Emscripten code calls from its JavaScript; a file keeps
# their `$` names away from the shell and Ninja.
set(SIEGELINE_WEB_JS_FUNCS ${CMAKE_BINARY_DIR}/generated/web_js_functions.json)
file(WRITE ${SIEGELINE_WEB_JS_FUNCS} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

set(SIEGELINE_WEB_LINK
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=0
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${SIEGELINE_WEB_JS_FUNCS}
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS,ENV,IDBFS,addRunDependency,removeRunDependency,UTF8ToString,stringToUTF8,lengthBytesUTF8)

function(siegeline_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${SIEGELINE_PAGE_DIR})
  # The art and the fonts travel in one .data, fetched before main; the scripts that
  # ?script= names sit beside the page.
  target_link_options(${target} PRIVATE ${SIEGELINE_WEB_LINK} -sENVIRONMENT=web -lidbfs.js
    --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets
    --exclude-file *.md)
  # Each copied whenever it changes, whether or not the program is linked again.
  file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
  file(GLOB script_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.script
       ${CMAKE_SOURCE_DIR}/web/tests/scripts/*.script)
  set(copies)
  macro(siegeline_page_copy from to)
    add_custom_command(OUTPUT ${to} COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to} DEPENDS ${from} VERBATIM)
    list(APPEND copies ${to})
  endmacro()
  foreach(file ${page_files})
    get_filename_component(name ${file} NAME)
    siegeline_page_copy(${file} ${SIEGELINE_PAGE_DIR}/${name})
  endforeach()
  foreach(file ${script_files})
    get_filename_component(name ${file} NAME)
    siegeline_page_copy(${file} ${SIEGELINE_PAGE_DIR}/scripts/${name})
  endforeach()
  siegeline_page_copy(${CMAKE_SOURCE_DIR}/assets/icons/siegeline.svg ${SIEGELINE_PAGE_DIR}/icon.svg)
  add_custom_target(${target}_page_files ALL DEPENDS ${copies})

  # The same program under Node, for `siegeline sim` beside the desktop's.
  add_executable(siegeline_node src/app/main.cpp)
  target_link_libraries(siegeline_node PRIVATE siegeline_app)
  set_target_properties(siegeline_node PROPERTIES SUFFIX ".js")
  target_link_options(siegeline_node PRIVATE ${SIEGELINE_WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
endfunction()
