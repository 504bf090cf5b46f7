# The game as a web page (included by src/app for the browser build). switchyard.js, .wasm and .data
# (the fonts) go to the top of the build folder, and web/stage-page.mjs puts our page beside them;
# tools/serve-web serves that folder.
target_sources(switchyard PRIVATE ${PROJECT_SOURCE_DIR}/src/app/BrowserHooks.cpp)

# The fonts the look is made for (fonts-dejavu-core); the page carries them.
find_file(SWITCHYARD_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(SWITCHYARD_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(SWITCHYARD_NODE node NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(web ${PROJECT_SOURCE_DIR}/web)
set_target_properties(switchyard PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(switchyard PRIVATE
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  # SDL's sound calls two functions of emscripten's library that only its own SDL port would bring
  # in (a file: make and the shell would mangle their $ names).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sound-functions.txt
  "-sEXPORTED_RUNTIME_METHODS=['ccall']"
  -lidbfs.js
  "SHELL:--pre-js ${web}/storage.js"
  "SHELL:--preload-file ${SWITCHYARD_FONT_REGULAR}@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${SWITCHYARD_FONT_BOLD}@/fonts/DejaVuSans-Bold.ttf"
)
set_property(TARGET switchyard APPEND PROPERTY LINK_DEPENDS
  ${web}/storage.js ${web}/sound-functions.txt ${SWITCHYARD_FONT_REGULAR} ${SWITCHYARD_FONT_BOLD})

set(page_sources
  ${web}/index.html ${web}/page.js ${web}/manifest.webmanifest ${web}/service-worker.js
  ${web}/draw-icons.mjs ${web}/stage-page.mjs)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/files.json
  COMMAND ${SWITCHYARD_NODE} ${web}/stage-page.mjs ${web} ${CMAKE_BINARY_DIR}
  DEPENDS switchyard ${page_sources}
  COMMENT "Putting the web page together"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/files.json)
