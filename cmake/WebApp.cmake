# The web page: smokestack.js and smokestack.wasm (the game), smokestack.data (the content
# folder and the fonts, as files at the paths the desktop build reads them from), and the page's
# own files from web/, all in ${CMAKE_BINARY_DIR}/site.
set(SMOKESTACK_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(SMOKESTACK_FONT_DIR "/usr/share/fonts/truetype/dejavu")
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS "${SMOKESTACK_FONT_DIR}/${font}")
        message(FATAL_ERROR "${SMOKESTACK_FONT_DIR}/${font} is missing (Debian's fonts-dejavu-core)")
    endif()
endforeach()

file(WRITE "${CMAKE_BINARY_DIR}/sdl-js-helpers.rsp"
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]\n")

# Link options shared by the game and the frame-logic measurement.
set(SMOKESTACK_WEB_LINK_OPTIONS
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=FS,ccall
    # What SDL's own code for the browser calls from its JavaScript (in a response file: the
    # names start with a dollar sign, which no quoting brings through the build tool and shell).
    "@${CMAKE_BINARY_DIR}/sdl-js-helpers.rsp"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
    "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/content/autoplay"
    "SHELL:--preload-file ${SMOKESTACK_FONT_DIR}/DejaVuSans.ttf@${SMOKESTACK_FONT_DIR}/DejaVuSans.ttf"
    "SHELL:--preload-file ${SMOKESTACK_FONT_DIR}/DejaVuSans-Bold.ttf@${SMOKESTACK_FONT_DIR}/DejaVuSans-Bold.ttf")

set_target_properties(smokestack PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SMOKESTACK_SITE_DIR}"
                                            SUFFIX ".js")
target_link_options(smokestack PRIVATE ${SMOKESTACK_WEB_LINK_OPTIONS}
    -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_smokestack_page_visibility,_smokestack_scenario,_smokestack_screen_point,_smokestack_frame_times,_smokestack_file_picked
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/storage.pre.js")
set_property(TARGET smokestack APPEND PROPERTY LINK_DEPENDS
             "${PROJECT_SOURCE_DIR}/web/storage.pre.js")
# The packed content changes with any file of the content folder.
file(GLOB_RECURSE SMOKESTACK_CONTENT_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
set_property(TARGET smokestack APPEND PROPERTY LINK_DEPENDS ${SMOKESTACK_CONTENT_FILES})

# The page's own files (page, manifest, service worker, icons).
file(GLOB SMOKESTACK_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
list(FILTER SMOKESTACK_PAGE_FILES EXCLUDE REGEX "\\.pre\\.js$")
add_custom_command(
    OUTPUT "${SMOKESTACK_SITE_DIR}/index.html" "${SMOKESTACK_SITE_DIR}/icon-192.png"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${SMOKESTACK_SITE_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy ${SMOKESTACK_PAGE_FILES} "${SMOKESTACK_SITE_DIR}"
    COMMAND python3 "${PROJECT_SOURCE_DIR}/scripts/web/make-icons.py" "${SMOKESTACK_SITE_DIR}"
    DEPENDS ${SMOKESTACK_PAGE_FILES} "${PROJECT_SOURCE_DIR}/scripts/web/make-icons.py"
    COMMENT "Copying the page's files")
add_custom_target(smokestack_page ALL DEPENDS "${SMOKESTACK_SITE_DIR}/index.html"
                                              "${SMOKESTACK_SITE_DIR}/icon-192.png")
# The service worker's cache is named after the build (a hash of the files it keeps), so a new
# build replaces the old files and an unchanged one keeps them.
add_custom_target(smokestack_site ALL
    COMMAND python3 "${PROJECT_SOURCE_DIR}/scripts/web/stamp-build.py" "${SMOKESTACK_SITE_DIR}"
    DEPENDS smokestack smokestack_page
    COMMENT "Naming the build for the service worker")

# The headless frame logic of the same scene as on the desktop (bench/frame_logic), run in the
# browser by tests/web.
add_executable(smokestack_frame_logic bench/frame_logic/FrameLogic.cpp)
target_link_libraries(smokestack_frame_logic PRIVATE app)
target_link_options(smokestack_frame_logic PRIVATE ${SMOKESTACK_WEB_LINK_OPTIONS}
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/bench/frame_logic/first_factory_full.txt@/bench/first_factory_full.txt")
set_target_properties(smokestack_frame_logic PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                      "${CMAKE_BINARY_DIR}/bench" SUFFIX ".js")
smokestack_warnings(smokestack_frame_logic)
configure_file(bench/frame_logic/index.html "${CMAKE_BINARY_DIR}/bench/index.html" COPYONLY)
