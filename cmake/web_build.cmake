# The web build, configured with emcmake (tools/scripts/web_site.sh does): the same lesson
# code compiled to WebAssembly, with no test of its own (the native build's tests and
# web/tests/ run it).
#   - each program, NAME.js for its page on the site (platform/web/web_page.h), whose waits
#     for a key sleep on the browser's events through Asyncify;
#   - tools/lesson-replay.js, lesson-replay for node, its files on node's file system;
#   - site/, the static site that serves them, and site_facts.json, what the site's scripts
#     take from the build (web/CMakeLists.txt).
# Everything is compiled with exceptions (a run-time error and the end of a run are thrown)
# and nothing comes from emscripten's ports.
# Optimised as a whole at the link (-flto), which leaves out more of what no program reaches:
# about a twentieth of each .wasm, which a first visit over a slow line fetches. (-Os would
# save as much again, but slows a key's step by about a fifth on a slow processor.)
add_compile_options(-fexceptions -flto)
add_link_options(-fexceptions -flto -sALLOW_MEMORY_GROWTH=1)

# A lesson's run-time error or end unwinds through the stack a wait has put aside.
# Asyncify makes ready to sleep every function that may reach a wait, and takes an indirect
# call or a call through JavaScript (each call that may throw) for one. asyncify_remove.json
# names the functions that never wait although they seem to: the allocation (whose end when
# memory runs out writes through the C library's function pointers), the throws, the C
# library's formatting, the run-time type checks, std::string, the typesetter (which only
# draws), the calls the page keeps, and the run-time's and numbers' texts. Through the first
# of them nearly every function that allocates seemed to wait: with the list each .wasm is
# some 50 KB smaller, 13.5 KB gzip'd. A function named there must never call back into the
# lesson; a name that matches nothing is a warning at the link.
set(LESSONS_WEB_PROGRAM_LINK_OPTIONS -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536
    -sASYNCIFY_REMOVE=@${CMAKE_CURRENT_LIST_DIR}/asyncify_remove.json -sENVIRONMENT=web)

# The tests are the native build's: lesson_tests() makes nothing here.
function(lesson_tests name)
endfunction()

# web_program(NAME FOLDER ENTRY LIBRARY): the program's script for its page, NAME.js beside
# NAME.wasm in the build's folder for the site.
function(web_program name folder entry library)
  configure_file(${LESSON_CMAKE_DIR}/program_web_main.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/web_main.cpp @ONLY)
  add_executable(${name} ${CMAKE_CURRENT_BINARY_DIR}/web_main.cpp)
  target_link_libraries(${name} PRIVATE ${library} platform_web)
  target_link_options(${name} PRIVATE ${LESSONS_WEB_PROGRAM_LINK_OPTIONS})
  set_target_properties(${name} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/programs
                                           LINK_DEPENDS ${LESSON_CMAKE_DIR}/asyncify_remove.json)
endfunction()

include(GNUInstallDirs)
include(cmake/lesson_program.cmake)
add_lesson_programs()
add_subdirectory(tools)
add_subdirectory(web)
