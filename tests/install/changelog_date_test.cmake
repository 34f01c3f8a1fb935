# The release date read from Debian changelog trailers: run with
# "cmake -DSOURCE_DIR=<top of the sources> -P changelog_date_test.cmake".
include(${SOURCE_DIR}/cmake/MnChangelogDate.cmake)

function(expect trailer wanted)
  mn_changelog_date("${trailer}" date error)
  if(NOT date STREQUAL wanted)
    message(SEND_ERROR "\"${trailer}\": \"${date}\" (${error}), not \"${wanted}\"")
  elseif(NOT wanted AND NOT error)
    message(SEND_ERROR "\"${trailer}\": refused without a reason")
  endif()
endfunction()

set(who " -- The Mnemorion developers <support@mnemorion.example.org>  ")
# Days as dch writes them (two digits) and as older entries may (one).
expect("${who}Sat, 05 Dec 2026 12:00:00 +0000" 2026-12-05)
expect("${who}Sat, 5 Dec 2026 12:00:00 +0000" 2026-12-05)
expect("${who}Sat, 12 Dec 2026 23:59:60 -1130" 2026-12-12)
expect("${who}Thu, 01 Jan 2026 00:00:00 +0100" 2026-01-01)
expect("${who}Thu, 29 Feb 2024 08:00:00 +0000" 2024-02-29)
expect("${who}Tue, 29 Feb 2000 08:00:00 +0000" 2000-02-29)
expect("${who}Mon, 08 Sep 2025 09:09:09 +0000" 2025-09-08)
# Malformed: every one fails the configuration.
foreach(bad
    "Sat, 005 Dec 2026 12:00:00 +0000"
    "Sat, 5 December 2026 12:00:00 +0000"
    "Sat 05 Dec 2026 12:00:00 +0000"
    "Sat, 05 Dec 26 12:00:00 +0000"
    "Sat, 05 Dec 2026 12:00 +0000"
    "Sat, 05 Dec 2026 12:00:00"
    "Sat, 05 Dec 2026 12:00:00 +0000 trailing"
    "Sat, 05 Dek 2026 12:00:00 +0000"
    "Sat, 00 Dec 2026 12:00:00 +0000"
    "Thu, 31 Apr 2026 12:00:00 +0000"
    "Sun, 29 Feb 2026 12:00:00 +0000"
    "Thu, 29 Feb 1900 12:00:00 +0000"
    "Sat, 05 Dec 2026 24:00:00 +0000"
    "Sat, 05 Dec 2026 12:60:00 +0000"
    "Sat, 05 Dec 2026 12:00:61 +0000"
    "Sat, 05 Dec 2026 12:00:00 +0060"
    "Fri, 05 Dec 2026 12:00:00 +0000")
  expect("${who}${bad}" "")
endforeach()
# A right date after a single blank is not where dch puts it.
expect(" -- The Mnemorion developers <support@mnemorion.example.org> Sat, 05 Dec 2026 12:00:00 +0000" "")
expect("" "")
expect(" -- Nobody  Sat, 05 Dec 2026 12:00:00 +0000" "")
