# Delivered content: the textures and data folders of the base folder are
# filled from resources/ (and, later, by the generators of tools/).
file(MAKE_DIRECTORY ${FLORVANE_BASE_DIR}/Textury ${FLORVANE_BASE_DIR}/Data)
# The marker "Post403.dat": with it the program keeps the user's data,
# autosave copies and projects in the user's folders. The build tree carries
# it too, so a program started from the build tree behaves as installed and
# writes nothing into the build tree.
set(FLORVANE_MARKER_FILE ${FLORVANE_BASE_DIR}/Post403.dat)
if(NOT EXISTS ${FLORVANE_MARKER_FILE})
  file(WRITE ${FLORVANE_MARKER_FILE} "")
endif()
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

# The delivered plant databank, generated from the authored table.
add_executable(plantdb_generator ${CMAKE_SOURCE_DIR}/tools/plantdb/generate_databank.cpp)
target_link_libraries(plantdb_generator PRIVATE florvane_model)
set_target_properties(plantdb_generator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
file(GLOB _plantdb_tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/plantdb/*.tsv)
set(_plantdb_outputs ${FLORVANE_BASE_DIR}/Data/Dreviny.dat ${FLORVANE_BASE_DIR}/Data/Dreviny-CS.dat
    ${FLORVANE_BASE_DIR}/Data/Dreviny-SK.dat ${FLORVANE_BASE_DIR}/Data/Poznamky.dat)
if(_plantdb_tables)
  add_custom_command(OUTPUT ${_plantdb_outputs}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:plantdb_generator> ${CMAKE_SOURCE_DIR}/resources/plantdb ${FLORVANE_BASE_DIR}/Data
    DEPENDS plantdb_generator ${_plantdb_tables}
    COMMENT "Generating the delivered plant databank" VERBATIM)
  add_custom_target(content_plantdb DEPENDS ${_plantdb_outputs})
  add_dependencies(florvane_content content_plantdb)
endif()

# The delivered texture pictures, drawn from the authored texture tables into
# the textures folder (again whenever a table or the generator changes). The
# generator's own files are built optimised and without the sanitizers' checks
# (it runs them over some 60 million pixels; its tests are the pictures), so a
# sanitized build draws the whole folder in well under a minute.
add_executable(texture_generator ${CMAKE_SOURCE_DIR}/tools/textures/generate_textures.cpp
               ${CMAKE_SOURCE_DIR}/tools/textures/texture_painting.cpp)
target_link_libraries(texture_generator PRIVATE florvane_model)
target_compile_options(texture_generator PRIVATE -O2 $<$<BOOL:${FLORVANE_SANITIZE}>:-fno-sanitize=address,undefined>)
set_target_properties(texture_generator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
file(GLOB _texture_tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/textures/*.tsv)
set(_texture_stamp ${CMAKE_BINARY_DIR}/tools/textures.stamp)
add_custom_command(OUTPUT ${_texture_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:texture_generator> ${CMAKE_SOURCE_DIR}/resources/textures ${FLORVANE_BASE_DIR}/Textury
  COMMAND ${CMAKE_COMMAND} -E touch ${_texture_stamp}
  DEPENDS texture_generator ${_texture_tables}
  COMMENT "Drawing the delivered texture pictures" VERBATIM)
add_custom_target(content_textures DEPENDS ${_texture_stamp})
add_dependencies(florvane_content content_textures)

# The sky pictures of the perspective views, painted from the authored table
# into the textures folder. Optimised and unsanitised like the texture
# generator: it paints some 35 million pixels.
add_executable(sky_generator ${CMAKE_SOURCE_DIR}/tools/sky/generate_skies.cpp)
target_link_libraries(sky_generator PRIVATE Qt6::Gui)
target_compile_options(sky_generator PRIVATE -O2 $<$<BOOL:${FLORVANE_SANITIZE}>:-fno-sanitize=address,undefined>)
set_target_properties(sky_generator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(_sky_stamp ${CMAKE_BINARY_DIR}/tools/skies.stamp)
add_custom_command(OUTPUT ${_sky_stamp}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:sky_generator> ${CMAKE_SOURCE_DIR}/resources/sky ${FLORVANE_BASE_DIR}/Textury
  COMMAND ${CMAKE_COMMAND} -E touch ${_sky_stamp}
  DEPENDS sky_generator ${CMAKE_SOURCE_DIR}/resources/sky/skies.tsv
  COMMENT "Painting the sky pictures" VERBATIM)
add_custom_target(content_skies DEPENDS ${_sky_stamp})
add_dependencies(florvane_content content_skies)

# The delivered sprinkler catalogue "Zavlahy1.dat", written from the authored table.
add_executable(irrigation_catalogue_generator ${CMAKE_SOURCE_DIR}/tools/irrigation/generate_catalogue.cpp)
target_link_libraries(irrigation_catalogue_generator PRIVATE florvane_model)
set_target_properties(irrigation_catalogue_generator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(_irrigation_catalogue ${FLORVANE_BASE_DIR}/Data/Zavlahy1.dat)
add_custom_command(OUTPUT ${_irrigation_catalogue}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:irrigation_catalogue_generator> ${CMAKE_SOURCE_DIR}/resources/irrigation/sprinklers.tsv
          ${_irrigation_catalogue}
  DEPENDS irrigation_catalogue_generator ${CMAKE_SOURCE_DIR}/resources/irrigation/sprinklers.tsv
  COMMENT "Generating the delivered sprinkler catalogue" VERBATIM)
add_custom_target(content_irrigation DEPENDS ${_irrigation_catalogue})
add_dependencies(florvane_content content_irrigation)

# The built-in pictures of people and animals: the authored SVG drawings
# rendered into the "Obrazky" folder of the textures folder.
add_executable(picture_renderer ${CMAKE_SOURCE_DIR}/tools/pictures/render_pictures.cpp)
target_link_libraries(picture_renderer PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(picture_renderer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
file(GLOB _picture_drawings CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/pictures/*.svg)
set(_picture_stamp ${CMAKE_BINARY_DIR}/tools/pictures.stamp)
add_custom_command(OUTPUT ${_picture_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:picture_renderer> ${CMAKE_SOURCE_DIR}/resources/pictures ${FLORVANE_BASE_DIR}/Textury/Obrazky
  COMMAND ${CMAKE_COMMAND} -E touch ${_picture_stamp}
  DEPENDS picture_renderer ${_picture_drawings}
  COMMENT "Rendering the built-in pictures" VERBATIM)
add_custom_target(content_pictures DEPENDS ${_picture_stamp})
add_dependencies(florvane_content content_pictures)
