# `cmake --install build --prefix P`: the game and its tools in P/bin, the assets (the
# repository's and the generated pictures and sounds) in P/share/deadhall, where an
# installed game looks for them, and a desktop entry with its icon.
install(TARGETS deadhall deadhall-service deadhall-artgen deadhall-sfxgen RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/deadhall/assets)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/deadhall/generated)
install(FILES ${PROJECT_SOURCE_DIR}/app/deadhall.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/textures/app_icon.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME deadhall.png)

if(DEADHALL_TESTS)
  add_test(NAME InstalledGameRunsFromAnyFolder
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/installed_game.sh ${PROJECT_BINARY_DIR})
endif()
