# lesson_program(NAME): the lesson program NAME, made from the folder whose CMakeLists.txt
# calls it, NAME/ (its code in namespace NAME). The folder's sources and those of its rooms
# (every .cpp under it but the *_test.cpp) make its library, NAME_lessons; the folder's
# program.h declares the program's start-up, NAME::run_NAME(platform::Surface&). The program's title, NAME with a capital
# first letter, is spelled here only: the executable NAME hands the start-up to the window
# back-end under it, the library's program.cpp has it as LESSON_PROGRAM_TITLE for the main
# menu's heading, and the web build hands it to the site's scripts (web/CMakeLists.txt). The *_test.cpp under the folder make NAME_tests. The program is
# installed and added to the program list (the global properties below, read back by the
# top-level CMakeLists.txt).
set(LESSON_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
function(lesson_program name)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  string(SUBSTRING ${name} 0 1 first)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(title ${first}${rest})
  set(entry ${name}::run_${name})
  set(library ${name}_lessons)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  add_library(${library} STATIC ${sources})
  target_link_libraries(${library} PUBLIC shell)
  set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/program.cpp APPEND PROPERTY
               COMPILE_DEFINITIONS LESSON_PROGRAM_TITLE="${title}")

  if(EMSCRIPTEN)  # the program for the browser: its page's script (cmake/web_build.cmake)
    web_program(${name} ${folder} ${entry} ${library})
  else()
    lesson_program_desktop(${name} ${folder} ${title} ${entry} ${library})
  endif()

  set_property(GLOBAL APPEND PROPERTY LESSON_PROGRAM_NAMES ${name})
  set_property(GLOBAL APPEND PROPERTY LESSON_PROGRAM_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY LESSON_PROGRAM_LIBRARIES ${library})
  set_property(GLOBAL APPEND PROPERTY LESSON_PROGRAM_TITLES ${title})
  set_property(GLOBAL APPEND PROPERTY LESSON_PROGRAM_ENTRIES ${entry})
endfunction()

# The desktop's executable, its install rule and the program's tests.
function(lesson_program_desktop name folder title entry library)
  configure_file(${LESSON_CMAKE_DIR}/program_main.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/main.cpp @ONLY)
  add_executable(${name} ${CMAKE_CURRENT_BINARY_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library} platform_window)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    lesson_tests(${name}_tests LIBS ${library} replay SOURCES ${tests})
  endif()
endfunction()

# The engine's rooms, then every program of LESSON_PROGRAM_FOLDERS; then the program list, for
# the folders added after: LESSON_PROGRAM_NAMES, _FOLDERS, _LIBRARIES, _TITLES and _ENTRIES
# (names, folders, libraries, window titles and start-up functions, in the same order), set
# where it is called.
macro(add_lesson_programs)
  foreach(room IN ITEMS platform typeset shell ${LESSON_PROGRAM_FOLDERS})
    add_subdirectory(${room})
  endforeach()
  foreach(field IN ITEMS NAMES FOLDERS LIBRARIES TITLES ENTRIES)
    get_property(LESSON_PROGRAM_${field} GLOBAL PROPERTY LESSON_PROGRAM_${field})
  endforeach()
endmacro()
