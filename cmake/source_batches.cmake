# Batched compiles (a unity build): the .cpp files of each source folder of a
# target are compiled together, a few at a time, since each file alone spends
# most of its time on the same Qt and project headers. The batches are made
# per folder and in the folder's file order, so a file added to one folder
# changes only that folder's batches (and the compiler cache still serves the
# rest). Set FLORVANE_BATCH_SIZE to 1 for one compile per file (which also
# shows a file that misses an include the batch gave it).
#
# In a batch, names of a file's anonymous namespace and its static functions
# are seen by the files after it: two files of a folder may not give such
# helpers the same name. A file that cannot share a batch is marked
#   set_source_files_properties(<file> PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# (files with compile options of their own are compiled alone anyway). A file
# that defines one of the helpers many files define alike for themselves (the
# UTF-8 text helper U, the circle constant kPi) is found by the patterns
# below and shares a batch only with files that do not define the same
# helper: each batch holds at most one definer of each (compiled alone, the
# sixty-odd such files each spent their time again on the same headers and
# inline code). A file that sets up the GL headers' prototypes before its
# includes is compiled alone.
set(FLORVANE_ONE_PER_BATCH_PATTERNS
  "^(static )?QString U\\(const char\\*"
  "^(static )?constexpr (double|float) kPi =")
set(FLORVANE_ALONE_PATTERNS
  "^#define GL_GLEXT_PROTOTYPES")
set(FLORVANE_BATCH_SIZE 30 CACHE STRING "Source files per batched compile (1: no batches)")
# Files that start a new batch of their folder: a helper of theirs is named
# like one of a file before them in the folder (paths below the source folder).
set(FLORVANE_BATCH_BREAKS
  canvas/image_object.cpp
  core/xml_utils.cpp
  elements/built/other_building.cpp
  elements/built/standing_picture.cpp
  elements/built/wall_objects.cpp
  elements/plants/planting_3d.cpp
  geodata/surveyed_points.cpp
  plantdb/record_display.cpp
  platform/user_interaction.cpp
  platform/video_capture.cpp
  terrain/terrain_triangulation.cpp
  tests/canvas/painter_canvas_test.cpp
  tests/core/esri_shp_test.cpp
)

# florvane_batch_sources(<target> [SIZE <n>] [ONE_SEQUENCE])
# SIZE: files per batch (default FLORVANE_BATCH_SIZE). ONE_SEQUENCE: the
# target's files are batched in one run across folders, and the files like
# the helpers' patterns share batches too (a test program: its own folder's
# test files and its main).
function(florvane_batch_sources target)
  cmake_parse_arguments(B "ONE_SEQUENCE" "SIZE" "" ${ARGN})
  if(NOT B_SIZE)
    set(B_SIZE ${FLORVANE_BATCH_SIZE})
  endif()
  if(FLORVANE_BATCH_SIZE LESS_EQUAL 1 OR B_SIZE LESS_EQUAL 1)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_target_dir ${target} SOURCE_DIR)
  list(JOIN FLORVANE_ALONE_PATTERNS "|" _alone)
  set(_folder "")
  set(_n 0)
  set(_batch 0)
  set(_held "")
  foreach(f IN LISTS _sources)
    if(NOT f MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY ${_target_dir} NORMALIZE OUTPUT_VARIABLE _abs)
    # Generated files (resources, moc) and files with options of their own
    # are compiled alone.
    get_source_file_property(_options ${f} COMPILE_OPTIONS)
    get_source_file_property(_skip ${f} SKIP_UNITY_BUILD_INCLUSION)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${_abs}" NORMALIZE _generated)
    if(_options OR _skip OR _generated)
      continue()
    endif()
    set(_kinds "")
    if(NOT B_ONE_SEQUENCE)
      file(STRINGS ${_abs} _hits REGEX "${_alone}" LIMIT_COUNT 1)
      if(_hits)
        continue()
      endif()
      set(_k 0)
      foreach(_pattern IN LISTS FLORVANE_ONE_PER_BATCH_PATTERNS)
        file(STRINGS ${_abs} _hits REGEX "${_pattern}" LIMIT_COUNT 1)
        if(_hits)
          list(APPEND _kinds ${_k})
        endif()
        math(EXPR _k "${_k} + 1")
      endforeach()
    endif()
    get_filename_component(_dir ${_abs} DIRECTORY)
    if(B_ONE_SEQUENCE)
      set(_rel ${target})
    else()
      if(NOT _dir STREQUAL _folder)
        set(_folder ${_dir})
        set(_n 0)
        set(_batch 0)
        set(_held "")
      endif()
      file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_dir})
    endif()
    file(RELATIVE_PATH _file ${CMAKE_SOURCE_DIR} ${_abs})
    # a helper this file defines that a file of the batch already defines
    set(_clash OFF)
    foreach(_k IN LISTS _kinds)
      if(_k IN_LIST _held)
        set(_clash ON)
      endif()
    endforeach()
    if(_n GREATER_EQUAL B_SIZE OR (_n GREATER 0 AND _file IN_LIST FLORVANE_BATCH_BREAKS) OR _clash)
      math(EXPR _batch "${_batch} + 1")
      set(_n 0)
      set(_held "")
    endif()
    list(APPEND _held ${_kinds})
    string(MAKE_C_IDENTIFIER "${_rel}_${_batch}" _group)
    set_property(SOURCE ${f} PROPERTY UNITY_GROUP ${_group})
    math(EXPR _n "${_n} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
