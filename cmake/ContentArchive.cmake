# The packed archive of content/: one zip file the game reads through PhysicsFS exactly as it
# reads the folder (`playhouse --content build/playhouse-content.zip`). The phone build ships it
# as its assets; the tests play the game from it too. Remade whenever a content file changes.

set(PLAYHOUSE_CONTENT_ARCHIVE ${PROJECT_BINARY_DIR}/playhouse-content.zip)
file(GLOB_RECURSE playhouse_content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
# The archive's top holds what content/ holds (scenes/, templates/, art/, audio/, anim/).
file(GLOB playhouse_content_top RELATIVE ${PROJECT_SOURCE_DIR}/content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
add_custom_command(
  OUTPUT ${PLAYHOUSE_CONTENT_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${PLAYHOUSE_CONTENT_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${PLAYHOUSE_CONTENT_ARCHIVE} --format=zip -- ${playhouse_content_top}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/content
  DEPENDS ${playhouse_content_files}
  COMMENT "Packing content/ into playhouse-content.zip"
  VERBATIM)
add_custom_target(playhouse_content_archive ALL DEPENDS ${PLAYHOUSE_CONTENT_ARCHIVE})
