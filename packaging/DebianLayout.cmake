# Run by CPack on the staged package tree before it is packed: Debian keeps games in /usr/games
# (on every player's PATH), so the program moves there from /usr/bin. The game still finds its
# assets as ../share/pawtrials beside its folder.
file(GLOB_RECURSE staged_programs LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/pawtrials"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/pawtrials")
foreach(program ${staged_programs})
    get_filename_component(bin ${program} DIRECTORY)
    get_filename_component(usr ${bin} DIRECTORY)
    file(MAKE_DIRECTORY ${usr}/games)
    file(RENAME ${program} ${usr}/games/pawtrials)
    file(REMOVE_RECURSE ${bin})
endforeach()
