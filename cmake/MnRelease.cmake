# The release being built: the project version, and from the newest entry of
# the Debian changelog its package revision and date (the metainfo's release
# date and the manual page's). The changelog must have an entry for the
# project version, so the two never disagree.
include(${CMAKE_CURRENT_LIST_DIR}/MnChangelogDate.cmake)
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian changelog_heads REGEX "^mnemorion \\(")
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian changelog_trailers REGEX "^ -- ")
list(GET changelog_heads 0 head)
list(GET changelog_trailers 0 trailer)
if(NOT head MATCHES "^mnemorion \\(([^)-]+)-([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog.Debian: no version in \"${head}\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog.Debian: the newest entry is for ${CMAKE_MATCH_1}, "
                      "the project version is ${PROJECT_VERSION}")
endif()
set(MNEMORION_DEBIAN_REVISION ${CMAKE_MATCH_2})
mn_changelog_date("${trailer}" MNEMORION_RELEASE_DATE date_error)
if(NOT MNEMORION_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog.Debian: ${date_error}")
endif()
