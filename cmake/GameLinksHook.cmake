# For CMAKE_PROJECT_INCLUDE: writes <build>/game-links.txt at the end of the configure step.
include(${CMAKE_CURRENT_LIST_DIR}/GameLinks.cmake)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL gloopix_write_game_links)
