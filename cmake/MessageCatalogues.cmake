# The message catalogues of the programs without a window (orvik-cli, the SANE backend), made
# from the window's translation files so that there is one source of every translation: each
# .ts becomes a .po (the toolkit's converter, which puts "<context>|" in front of each source's
# context) and then a .mo. Unfinished and vanished translations are left out, so those texts
# stay English. Built into <build>/locale, where a program of the build tree looks, and
# installed to <localedir>/<language>/LC_MESSAGES/orvik-utilities.mo.
#
# A catalogue is named by the primary language alone, so every variant of a language finds it,
# as the window chooses its translation by the primary language (core/session/user_language.h).
find_program(ORVIK_MSGFMT msgfmt REQUIRED)  # Debian: gettext
set(ORVIK_CATALOGUE_LANGUAGES DE:de FRA:fr CSY:cs PLK:pl PTB:pt RUS:ru CHS:zh JPN:ja)
set(ORVIK_CATALOGUE_DIR ${PROJECT_BINARY_DIR}/locale)
set(catalogues)
foreach(entry IN LISTS ORVIK_CATALOGUE_LANGUAGES)
  string(REPLACE ":" ";" pair ${entry})
  list(GET pair 0 suffix)
  list(GET pair 1 language)
  set(ts ${PROJECT_SOURCE_DIR}/gui/resources/translations/orvik-utilities${suffix}.ts)
  set(po ${CMAKE_CURRENT_BINARY_DIR}/catalogues/orvik-utilities${suffix}.po)
  set(mo ${ORVIK_CATALOGUE_DIR}/${language}/LC_MESSAGES/orvik-utilities.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/catalogues
                             ${ORVIK_CATALOGUE_DIR}/${language}/LC_MESSAGES
    COMMAND Qt6::lconvert -no-obsolete -of po -o ${po} ${ts}
    COMMAND ${ORVIK_MSGFMT} --check-format -o ${mo} ${po}
    DEPENDS ${ts}
    COMMENT "Message catalogue ${language} from orvik-utilities${suffix}.ts"
    VERBATIM)
  list(APPEND catalogues ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
add_custom_target(orvik_message_catalogues ALL DEPENDS ${catalogues})
