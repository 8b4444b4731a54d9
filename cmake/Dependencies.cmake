# Third-party libraries, all from Debian packages (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image)
# SDL_mixer's headers and flags only: the audio code opens the library itself when a sound
# device is wanted (engine/audio/MixerLibrary), so a headless start never loads it or the
# codecs and synthesisers it links.
get_target_property(sdl2_libraries PkgConfig::SDL2 INTERFACE_LINK_LIBRARIES)
list(FILTER sdl2_libraries EXCLUDE REGEX "SDL2_mixer")
set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES "${sdl2_libraries}")
# libcurl's headers only, the same way: the shared server's store opens it when it is made
# (engine/datastore/CurlLibrary), so a start with the embedded store never loads it or the TLS
# and HTTP libraries it links.
add_library(quorvel_curl_headers INTERFACE)
target_include_directories(quorvel_curl_headers INTERFACE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

add_library(quorvel_deps INTERFACE)
target_link_libraries(quorvel_deps INTERFACE
  SQLite::SQLite3 PkgConfig::BULLET glm::glm nlohmann_json::nlohmann_json
  quorvel_curl_headers OpenSSL::Crypto PkgConfig::SDL2 PkgConfig::UTF8PROC Threads::Threads ${CMAKE_DL_LIBS})
target_compile_definitions(quorvel_deps INTERFACE
  GLM_FORCE_XYZW_ONLY=1
  QUORVEL_JAPANESE_FONT="/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf")
