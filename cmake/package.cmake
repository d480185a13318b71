# What a desktop needs besides the program and its assets, and the Debian package of all of it.

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(packaged ${CMAKE_BINARY_DIR}/packaged)

# The icons are drawn from the sprite of the window's icon, in every size that the hicolor theme knows.
add_executable(quorrin-icons tools/icons/make_icons.cpp)
target_link_libraries(quorrin-icons PRIVATE desktop PkgConfig::Desktop)
set(iconSizes 16 24 32 48 64 128 256 512)
set(icons ${packaged}/icons/scalable/apps/quorrin.svg)
foreach(side ${iconSizes})
    list(APPEND icons ${packaged}/icons/${side}x${side}/apps/quorrin.png)
endforeach()
# A sheet may build on others, so any of them can change the sprite.
file(GLOB_RECURSE artFiles CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.svg)
add_custom_command(OUTPUT ${icons}
    COMMAND quorrin-icons ${packaged}/icons
    DEPENDS quorrin-icons ${artFiles}
    COMMENT "Drawing the desktop's icons" VERBATIM)

# Whoever builds the package maintains it, named as Debian's tools name them or as the repository knows them. The
# game has no address of its own, so a builder who is neither gets one that says as much.
if(DEFINED ENV{DEBEMAIL})
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
    execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} config user.name OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} config user.email OUTPUT_VARIABLE email
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(name AND email)
        set(maintainer "${name} <${email}>")
    else()
        set(maintainer "Quorrin packager <packager@quorrin.invalid>")
    endif()
endif()
string(STRIP "${maintainer}" CPACK_DEBIAN_PACKAGE_MAINTAINER)

execute_process(COMMAND date -u -R -d ${QUORRIN_RELEASE_DATE} OUTPUT_VARIABLE releaseDateRfc2822
                OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${packaging}/quorrin.metainfo.xml.in ${packaged}/quorrin.metainfo.xml @ONLY)
configure_file(${packaging}/quorrin.6 ${packaged}/quorrin.6 @ONLY)
configure_file(${packaging}/changelog.in ${packaged}/changelog @ONLY)
# Debian wants both compressed, and with no time stamp, so that the same sources make the same package.
foreach(page quorrin.6 changelog)
    add_custom_command(OUTPUT ${packaged}/${page}.gz
        COMMAND sh -c "gzip -9nc '${packaged}/${page}' > '${packaged}/${page}.gz'"
        DEPENDS ${packaged}/${page} VERBATIM)
endforeach()
add_custom_target(desktop-files ALL DEPENDS ${icons} ${packaged}/quorrin.6.gz ${packaged}/changelog.gz)

# Debian keeps games apart from other programs. The game finds its assets in ../share/quorrin from either.
install(TARGETS quorrin DESTINATION games)
# Bound at start, as Debian builds its programs.
target_link_options(quorrin PRIVATE LINKER:-z,relro,-z,now)
install(DIRECTORY assets/ DESTINATION share/quorrin)
install(FILES ${packaging}/quorrin.desktop DESTINATION share/applications)
install(DIRECTORY ${packaged}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${packaged}/quorrin.metainfo.xml DESTINATION share/metainfo RENAME brimvale.quorrin.quorrin.metainfo.xml)
install(FILES ${packaged}/quorrin.6.gz DESTINATION share/man/man6)
install(FILES ${packaging}/copyright DESTINATION share/doc/quorrin)
install(FILES ${packaged}/changelog.gz DESTINATION share/doc/quorrin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorrin)
set(CPACK_PACKAGE_VENDOR "The makers of Quorrin")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle tycoon game of candy, trains and two cities")
# Lines as Debian shows them, of less than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "On the island of Brimvale the Rodive make candy, a train and a ship turn it
into cash, and you grow ten production scenes and two cities on a chocolate
and an ice-cream continent. They keep earning while you are away. It plays
with the mouse or a touch screen, in a window of any size, with no network
and no account, in eight languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from the program itself; the fonts that its text is set in are not linked, so they are named.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
