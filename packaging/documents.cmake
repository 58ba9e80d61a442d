# Each program's manual page, made from its --help by help2man, and the bash completion of
# the command-line programs. A program is documented by one line:
#
#   lmk_document(<target> "<what it is, for the NAME line>" [COMPLETION])
#   lmk_document(<target> "<what it does>" SUBCOMMAND <word>...)
#
# A subcommand's page is PROGRAM-WORD...(1), made from `PROGRAM WORD... --help`. COMPLETION
# has bash complete the program from the usage lines of its --help (completion/lmk.bash.in).
# The pages and the completion are made once every target of the tree is known, so a line
# may name a target defined later or one this build leaves out.
#
# A --help that reads well as a page: "Usage: PROGRAM ..." with further forms on lines
# "  or:  PROGRAM ...", a blank line, paragraphs, then groups under a heading ending in ':'
# whose items are indented two blanks, an item's text two blanks or more after it
# ("Options:", "Commands:", "Exit status:").

find_program(LMK_HELP2MAN help2man)
find_program(LMK_GZIP gzip)

function(lmk_document target summary)
  cmake_parse_arguments(PARSE_ARGV 2 arg "COMPLETION" "" "SUBCOMMAND")
  get_property(count GLOBAL PROPERTY LMK_DOCUMENTS)
  if(NOT count)
    set(count 0)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _lmk_make_documents)
  endif()
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY LMK_DOCUMENTS ${count})
  set_property(GLOBAL PROPERTY LMK_DOCUMENT_${count} ${target} "${summary}" "${arg_COMPLETION}"
               ${arg_SUBCOMMAND})
endfunction()

# Reads document `i`: its target, summary, completion flag (TRUE/FALSE) and subcommand
# words, and its page name, empty when the build leaves the target out.
macro(_lmk_read_document i)
  get_property(words GLOBAL PROPERTY LMK_DOCUMENT_${i})
  list(POP_FRONT words target summary completion)
  set(name)
  if(TARGET ${target})
    get_target_property(name ${target} OUTPUT_NAME)
    if(NOT name)
      set(name ${target})
    endif()
    if(words)
      list(JOIN words - suffix)
      string(APPEND name -${suffix})
    endif()
  endif()
endmacro()

# Runs once the whole tree is read: one rule per page, the completion, their install rules.
function(_lmk_make_documents)
  if(NOT LMK_HELP2MAN OR NOT LMK_GZIP)
    message(STATUS "Manual pages left out: help2man or gzip not found (scripts/install-deps.sh)")
    return()
  endif()
  get_property(count GLOBAL PROPERTY LMK_DOCUMENTS)
  set(pages)
  foreach(i RANGE 1 ${count})
    _lmk_read_document(${i})
    list(APPEND pages ${name})
  endforeach()

  set(dir ${PROJECT_BINARY_DIR}/packaging/man)
  set(made)
  set(completed)
  foreach(i RANGE 1 ${count})
    _lmk_read_document(${i})
    if(NOT name)
      continue()
    endif()
    # The NAME line and every other page, for SEE ALSO; help2man reads a file in the locale's
    # encoding, unlike its arguments.
    set(others ${pages})
    list(REMOVE_ITEM others ${name})
    list(TRANSFORM others REPLACE "-" "\\\\-")
    list(TRANSFORM others REPLACE "(.+)" ".BR \\1 (1)")
    list(JOIN others ",\n" others)
    file(CONFIGURE OUTPUT ${dir}/${name}.h2m
         CONTENT "[NAME]\n${name} \\- ${summary}\n[SEE ALSO]\n${others}\n" @ONLY)

    set(program $<TARGET_FILE:${target}>)
    set(version_option)
    if(words)
      # help2man names the page after the program it runs.
      set(program ${dir}/bin/${name})
      list(JOIN words " " arguments)
      file(GENERATE OUTPUT ${program}
           CONTENT "#!/bin/sh\nexec '$<TARGET_FILE:${target}>' ${arguments} \"$@\"\n"
           FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                            WORLD_READ WORLD_EXECUTE)
      set(version_option --version-string=${PROJECT_VERSION})
    endif()
    add_custom_command(
      OUTPUT ${dir}/${name}.1.gz
      COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${LMK_RELEASE_EPOCH}
              ${LMK_HELP2MAN} --no-info --locale=C.UTF-8 --section=1
              --include=${dir}/${name}.h2m ${version_option} --output=${dir}/${name}.1 ${program}
      COMMAND ${LMK_GZIP} -9nf ${dir}/${name}.1
      DEPENDS ${target} ${dir}/${name}.h2m
      COMMENT "Manual page ${name}(1)"
      VERBATIM)
    list(APPEND made ${dir}/${name}.1.gz)
    if(completion)
      list(APPEND completed ${name})
    endif()
  endforeach()
  add_custom_target(lmk_manual_pages ALL DEPENDS ${made})
  install(FILES ${made} DESTINATION share/man/man1)

  if(completed)
    set(script ${PROJECT_BINARY_DIR}/packaging/completion/lmk.bash)
    set(template ${PROJECT_SOURCE_DIR}/packaging/completion/lmk.bash.in)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging/completion)
    add_custom_command(
      OUTPUT ${script}
      COMMAND lmk_fill_completion ${template} ${script} ${completed}
      DEPENDS lmk_fill_completion ${template}
      COMMENT "Bash completion"
      VERBATIM)
    add_custom_target(lmk_completion ALL DEPENDS ${script})
    # bash-completion loads the file named after the command being completed.
    foreach(name ${completed})
      install(FILES ${script} DESTINATION share/bash-completion/completions RENAME ${name})
    endforeach()
  endif()
endfunction()
