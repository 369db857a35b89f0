# `cmake --install build/release --prefix DIR` lays out the game and the server as the build tree does, bin/ beside
# share/plumaroo/, so that both run from wherever DIR is. Each is a component of its own; the server's needs none of
# the game's libraries or art, only the pictures of its web root:
#   cmake --install build/release --component server --prefix /opt/plumaroo
install(TARGETS plumaroo RUNTIME DESTINATION bin COMPONENT game)
install(DIRECTORY ${PLUMAROO_SHARE_DIR}/ DESTINATION share/plumaroo COMPONENT game
        PATTERN words EXCLUDE PATTERN *.toml EXCLUDE PATTERN web EXCLUDE)

install(TARGETS plumaroo-server RUNTIME DESTINATION bin COMPONENT server)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION share/plumaroo COMPONENT server)
install(DIRECTORY ${PLUMAROO_SHARE_DIR}/web DESTINATION share/plumaroo COMPONENT server)

# The shared libraries of a build that makes them, each with the programs that need it.
if(PLUMAROO_SHARED_LIBRARIES)
    install(TARGETS plumaroo_server plumaroo_protocol plumaroo_cli LIBRARY DESTINATION lib COMPONENT server)
    install(TARGETS plumaroo_game plumaroo_vantorix plumaroo_providers plumaroo_runtime plumaroo_protocol plumaroo_cli
            LIBRARY DESTINATION lib COMPONENT game)
endif()
