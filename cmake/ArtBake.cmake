# The pictures a start to the title needs, painted once at build time into the build tree
# (art-baked/, the picture cache's form), so that a first start reads them instead of painting.
# The game itself paints them: a short headless run with its cache pointed there. Whatever the
# run did not reach, or a picture that no longer matches its key, is painted when first used.
# The same run keeps the synthesised sounds in sound-baked/, read before synthesising.
if(NOT CMAKE_CROSSCOMPILING)
  set(QUORVEL_BAKED_ART ${CMAKE_BINARY_DIR}/art-baked)
  set(QUORVEL_BAKED_SOUND ${CMAKE_BINARY_DIR}/sound-baked)
  set(bake_data ${CMAKE_BINARY_DIR}/art-bake-data)
  add_custom_command(
    OUTPUT ${QUORVEL_BAKED_ART}/.baked
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUORVEL_BAKED_ART} ${QUORVEL_BAKED_SOUND} ${bake_data}
    COMMAND ${CMAKE_COMMAND} -E env QUORVEL_ART_CACHE=${QUORVEL_BAKED_ART} QUORVEL_SOUND_CACHE=${QUORVEL_BAKED_SOUND}
            QUORVEL_HEADLESS=1
            SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
            $<TARGET_FILE:quorvel> --headless --frames 600 --data-dir ${bake_data}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${bake_data}
    COMMAND ${CMAKE_COMMAND} -E touch ${QUORVEL_BAKED_ART}/.baked
    DEPENDS quorvel ${CMAKE_SOURCE_DIR}/assets/art/sprite_texts.json
    COMMENT "Painting the start's pictures and synthesising its sounds"
    VERBATIM)
  add_custom_target(quorvel_baked_art ALL DEPENDS ${QUORVEL_BAKED_ART}/.baked)
endif()
