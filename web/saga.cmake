# The browser build's link: saga.js and saga.wasm, with the assets and the font packed in
# saga.data, the save and settings folders kept in the browser's IndexedDB (pre.js), and the
# page's test hook exported. scripts/web builds it and writes the page beside it.
set(saga_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${saga_font})
  message(FATAL_ERROR "The browser build packs ${saga_font} (Debian package fonts-dejavu-core)")
endif()
set_target_properties(saga PROPERTIES SUFFIX .js)
set_property(TARGET saga APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
target_link_options(saga PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  # What the SDL library's own browser code calls on the page (a file: the names start with $).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-page-functions.txt
  -sEXPORTED_FUNCTIONS=_main,_saga_page_state
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${saga_font}@${saga_font}")
