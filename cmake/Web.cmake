# The browser build (emcmake, from scripts/web): the libraries come from the prefix that
# scripts/web builds from Debian's source packages, and the game links into a page.

# The generated art and sounds, drawn by a desktop build of the tools.
set(DEADHALL_WEB_GENERATED_ASSETS "" CACHE PATH "Folder of the generated art and sounds to pack into the page")
if(NOT IS_DIRECTORY "${DEADHALL_WEB_GENERATED_ASSETS}")
  message(FATAL_ERROR "DEADHALL_WEB_GENERATED_ASSETS must name the generated assets folder of a desktop build")
endif()
set(DEADHALL_WEB_FONTS "" CACHE PATH "Folder of the page's fonts (DejaVuSans.ttf, wqy-zenhei.ttf)")
if(NOT IS_DIRECTORY "${DEADHALL_WEB_FONTS}")
  message(FATAL_ERROR "DEADHALL_WEB_FONTS must name the folder of the page's fonts")
endif()

# The static libraries name their targets <name>-static; the game links the plain names.
set(CMAKE_FIND_PACKAGE_TARGETS_GLOBAL ON)
find_package(SDL2 REQUIRED)
foreach(library SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${library} REQUIRED)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
  endif()
endforeach()

# Standard headers the browser's older C++ library lacks.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web-include)

# The game catches exceptions (bad data files), which the browser build must then support.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(deadhall_web_page)
  set(page ${PROJECT_SOURCE_DIR}/app/web)
  set_target_properties(deadhall PROPERTIES OUTPUT_NAME index SUFFIX ".html")
  target_link_options(deadhall PRIVATE
    "SHELL:--shell-file ${page}/shell.html"
    "SHELL:--pre-js ${page}/page.js"
    -lidbfs.js
    -sFETCH=1
    -sFETCH_SUPPORT_INDEXEDDB=0
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=FS
    "SHELL:--js-library ${page}/library.js"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=deadhall_sdl_helpers
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${DEADHALL_WEB_GENERATED_ASSETS}@/generated"
    "SHELL:--preload-file ${DEADHALL_WEB_FONTS}@/fonts")
  # A changed asset re-packs the page.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/* ${DEADHALL_WEB_GENERATED_ASSETS}/*
    ${DEADHALL_WEB_FONTS}/*)
  set_property(TARGET deadhall APPEND PROPERTY LINK_DEPENDS ${page}/shell.html ${page}/page.js ${page}/library.js ${packed})
endfunction()
