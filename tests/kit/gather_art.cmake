# Gathers the kit program's art folder: the game's art files without level 1's, and the fixture
# level's file. The folder is emptied first, so that a file the game no longer has is not kept.
#   cmake -DASSETS=dir -DFIXTURE=file -DOUT=dir -P gather_art.cmake
file(GLOB old "${OUT}/*.json")
if(old)
  file(REMOVE ${old})
endif()
file(GLOB game "${ASSETS}/*.json")
list(FILTER game EXCLUDE REGEX "/level1[^/]*\\.json$")
file(COPY ${game} ${FIXTURE} DESTINATION "${OUT}")
file(TOUCH "${OUT}/.gathered")
