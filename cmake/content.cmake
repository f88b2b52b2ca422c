# Delivered content: the textures and data folders of the base folder are
# filled from resources/ (and, later, by the generators of tools/).
file(MAKE_DIRECTORY ${FLORVANE_BASE_DIR}/Textury ${FLORVANE_BASE_DIR}/Data)
add_custom_target(florvane_content ALL)
add_dependencies(quv florvane_content)

# Copies a resources/ subfolder into the base folder when any file in it changes.
function(florvane_copy_resources src_subdir dst_subdir)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${src_subdir}/*)
  set(_outs "")
  foreach(f IN LISTS _files)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/resources/${src_subdir} ${f})
    set(out ${FLORVANE_BASE_DIR}/${dst_subdir}/${rel})
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${out} DEPENDS ${f} VERBATIM)
    list(APPEND _outs ${out})
  endforeach()
  string(MAKE_C_IDENTIFIER "content_${dst_subdir}" tgt)
  add_custom_target(${tgt} DEPENDS ${_outs})
  add_dependencies(florvane_content ${tgt})
endfunction()

florvane_copy_resources(Srafy Textury/Srafy)
florvane_copy_resources(Cary Textury/Cary)
