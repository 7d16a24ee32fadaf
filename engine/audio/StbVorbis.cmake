# stb_vorbis from libstb-dev, for both builds: Debian's libvorbis is native code only, which the web
# build cannot link. It is copied into the build tree so that the web build can include it
# without seeing the system's other headers. The host's pkg-config knows where it is, also while
# cross-building for the web.
#
# The copy carries a fix: the decoder trusts the lengths in a file's comment header, so a damaged
# file could make it write past its buffers or walk a list it never allocated. We never read the
# comments; absurd lengths are refused as a bad header instead.
find_package(PkgConfig REQUIRED)
pkg_get_variable(GLOOPIX_STB_INCLUDEDIR stb includedir)
find_file(GLOOPIX_STB_VORBIS stb_vorbis.h HINTS ${GLOOPIX_STB_INCLUDEDIR} PATH_SUFFIXES stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GLOOPIX_STB_VORBIS})

file(READ ${GLOOPIX_STB_VORBIS} text)
# Replaces OLD by NEW in `text` (the strings hold semicolons, so they cannot travel in a list).
macro(gloopix_stb_fix old new)
  string(FIND "${text}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stb_vorbis.h has changed: the comment header fix no longer applies (${GLOOPIX_STB_VORBIS})")
  endif()
  string(REPLACE "${old}" "${new}" text "${text}")
endmacro()
gloopix_stb_fix("   len = get32_packet(f);\n   f->vendor = "
  "   len = get32_packet(f);\n   if (len < 0 || len > (1 << 20)) return error(f, VORBIS_invalid_setup);\n   f->vendor = ")
gloopix_stb_fix("   f->comment_list = NULL;\n   if (f->comment_list_length > 0)\n"
  "   f->comment_list = NULL;\n   if (f->comment_list_length < 0 || f->comment_list_length > (1 << 16)) { f->comment_list_length = 0; return error(f, VORBIS_invalid_setup); }\n   if (f->comment_list_length > 0)\n")
gloopix_stb_fix("if (f->comment_list == NULL)                  return error(f, VORBIS_outofmem);"
  "if (f->comment_list == NULL) { f->comment_list_length = 0; return error(f, VORBIS_outofmem); }")
gloopix_stb_fix("      len = get32_packet(f);\n      f->comment_list[i] = "
  "      len = get32_packet(f);\n      if (len < 0 || len > (1 << 20)) { f->comment_list_length = i; return error(f, VORBIS_invalid_setup); }\n      f->comment_list[i] = ")
gloopix_stb_fix("if (f->comment_list[i] == NULL)               return error(f, VORBIS_outofmem);"
  "if (f->comment_list[i] == NULL) { f->comment_list_length = i; return error(f, VORBIS_outofmem); }")

set(GLOOPIX_STB_VORBIS_COPY ${PROJECT_BINARY_DIR}/third_party/stb/stb_vorbis.h)
set(previous "")
if(EXISTS ${GLOOPIX_STB_VORBIS_COPY})
  file(READ ${GLOOPIX_STB_VORBIS_COPY} previous)
endif()
if(NOT previous STREQUAL text)
  file(WRITE ${GLOOPIX_STB_VORBIS_COPY} "${text}")
endif()
