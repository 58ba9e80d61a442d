# The hardening Debian builds its packages with, for every target of the tree: what
# dpkg-buildflags adds with all hardening features on (fortified functions, stack protector,
# format checks, read-only relocations bound at start-up) over what it gives with them off.
# The rest of its flags (-O2, -g, path maps) stay the build type's. Position-independent
# executables are the compiler's default on Debian.
#
# On by default for a GCC release build, the one packed; the sanitizer build and clang's
# unoptimised test code would gain nothing (fortified calls need the optimiser, and glibc
# warns without it).
set(lmk_hardening_default OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_BUILD_TYPE MATCHES "^Rel")
  set(lmk_hardening_default ON)
endif()
option(LMK_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ${lmk_hardening_default})

# The flags of `variable` that hardening adds, as a list.
function(lmk_hardening_flags variable out)
  foreach(sign + -)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${sign}all
              ${LMK_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags_${sign} UNIX_COMMAND "${flags}")
  endforeach()
  if(flags_-)
    list(REMOVE_ITEM flags_+ ${flags_-})
  endif()
  set(${out} ${flags_+} PARENT_SCOPE)
endfunction()

if(LMK_HARDENING)
  find_program(LMK_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT LMK_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "LMK_HARDENING needs dpkg-buildflags (dpkg-dev; scripts/install-deps.sh)")
  endif()
  lmk_hardening_flags(CPPFLAGS cppflags)
  lmk_hardening_flags(CXXFLAGS cxxflags)
  lmk_hardening_flags(LDFLAGS ldflags)
  string(JOIN " " shown ${cppflags} ${cxxflags} ${ldflags})
  message(STATUS "Hardening: ${shown}")
  # The directories added after this one inherit the top directory's options.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY COMPILE_OPTIONS ${cppflags} ${cxxflags})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY LINK_OPTIONS ${ldflags})
endif()
