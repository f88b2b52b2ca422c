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
# UTF-8 text helper U, the circle constant kPi) or sets up the GL headers'
# prototypes before its includes is found by the patterns below and compiled
# alone too.
set(FLORVANE_ALONE_PATTERNS
  "^(static )?QString U\\(const char\\*"
  "^(static )?constexpr (double|float) kPi ="
  "^#define GL_GLEXT_PROTOTYPES")
set(FLORVANE_BATCH_SIZE 10 CACHE STRING "Source files per batched compile (1: no batches)")

function(florvane_batch_sources target)
  if(FLORVANE_BATCH_SIZE LESS_EQUAL 1)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  set(_folder "")
  set(_n 0)
  foreach(f IN LISTS _sources)
    # Generated files (resources, moc) and files with options of their own
    # are compiled alone.
    get_source_file_property(_options ${f} COMPILE_OPTIONS)
    get_source_file_property(_skip ${f} SKIP_UNITY_BUILD_INCLUSION)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${f}" NORMALIZE _generated)
    if(NOT f MATCHES "\\.cpp$" OR _options OR _skip OR _generated)
      continue()
    endif()
    list(JOIN FLORVANE_ALONE_PATTERNS "|" _alone)
    file(STRINGS ${f} _hits REGEX "${_alone}" LIMIT_COUNT 1)
    if(_hits)
      continue()
    endif()
    get_filename_component(_dir ${f} DIRECTORY)
    if(NOT _dir STREQUAL _folder)
      set(_folder ${_dir})
      set(_n 0)
    endif()
    math(EXPR _batch "${_n} / ${FLORVANE_BATCH_SIZE}")
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_dir})
    string(MAKE_C_IDENTIFIER "${_rel}_${_batch}" _group)
    set_property(SOURCE ${f} PROPERTY UNITY_GROUP ${_group})
    math(EXPR _n "${_n} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
