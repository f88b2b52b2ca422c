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

# A generator of delivered content in tools/: the executable NAME built from
# SOURCES (linked to LINK) runs with ARGS and makes OUTPUTS from INPUTS, under
# the content target TARGET. FAST builds it optimised and without the
# sanitizers' checks, for generators that paint millions of pixels (their
# tests are the pictures). Without OUTPUTS the generator writes files it
# names itself, and a stamp stands for them.
#
# The generators that link florvane_model with its own options compile over
# the Qt and standard headers precompiled once for all of them (each is one
# or two files, which otherwise spend half their compile on those headers).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tools/tool_headers.cpp CONTENT "// The generators' precompiled headers.\n")
add_library(florvane_tool_headers OBJECT ${CMAKE_BINARY_DIR}/tools/tool_headers.cpp)
target_link_libraries(florvane_tool_headers PRIVATE florvane_model)
set_target_properties(florvane_tool_headers PROPERTIES AUTOMOC OFF)
target_precompile_headers(florvane_tool_headers PRIVATE
  <QCoreApplication> <QString> <QStringList> <QByteArray> <QList> <QHash> <QFile> <QDir> <QImage>
  <vector> <memory> <functional> <algorithm> <cmath> <cstdio> <cstdint>)

function(florvane_content_generator name)
  cmake_parse_arguments(G "FAST" "TARGET;COMMENT" "SOURCES;LINK;ARGS;INPUTS;OUTPUTS" ${ARGN})
  add_executable(${name} ${G_SOURCES})
  target_link_libraries(${name} PRIVATE ${G_LINK})
  florvane_moc_when_needed(${name} ${G_SOURCES})
  if(G_FAST)
    target_compile_options(${name} PRIVATE -O2 $<$<BOOL:${FLORVANE_SANITIZE}>:-fno-sanitize=address,undefined>)
  elseif(G_LINK STREQUAL "florvane_model")
    target_precompile_headers(${name} REUSE_FROM florvane_tool_headers)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  set(_outs ${G_OUTPUTS})
  set(_touch "")
  if(NOT _outs)
    set(_outs ${CMAKE_BINARY_DIR}/tools/${G_TARGET}.stamp)
    set(_touch COMMAND ${CMAKE_COMMAND} -E touch ${_outs})
  endif()
  add_custom_command(OUTPUT ${_outs}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:${name}> ${G_ARGS}
    ${_touch}
    DEPENDS ${name} ${G_INPUTS}
    COMMENT "${G_COMMENT}" VERBATIM)
  add_custom_target(${G_TARGET} DEPENDS ${_outs})
  add_dependencies(florvane_content ${G_TARGET})
endfunction()

set(_res ${CMAKE_SOURCE_DIR}/resources)
set(_tools ${CMAKE_SOURCE_DIR}/tools)

# The delivered plant databank, generated from the authored table.
file(GLOB _plantdb_tables CONFIGURE_DEPENDS ${_res}/plantdb/*.tsv)
if(_plantdb_tables)
  florvane_content_generator(plantdb_generator TARGET content_plantdb
    SOURCES ${_tools}/plantdb/generate_databank.cpp LINK florvane_model
    ARGS ${_res}/plantdb ${FLORVANE_BASE_DIR}/Data INPUTS ${_plantdb_tables}
    OUTPUTS ${FLORVANE_BASE_DIR}/Data/Dreviny.dat ${FLORVANE_BASE_DIR}/Data/Dreviny-CS.dat
            ${FLORVANE_BASE_DIR}/Data/Dreviny-SK.dat ${FLORVANE_BASE_DIR}/Data/Poznamky.dat
    COMMENT "Generating the delivered plant databank")
endif()

# The delivered texture pictures, drawn from the authored texture tables into
# the textures folder (some 60 million pixels).
file(GLOB _texture_tables CONFIGURE_DEPENDS ${_res}/textures/*.tsv)
florvane_content_generator(texture_generator TARGET content_textures FAST
  SOURCES ${_tools}/textures/generate_textures.cpp ${_tools}/textures/texture_painting.cpp LINK florvane_model
  ARGS ${_res}/textures ${FLORVANE_BASE_DIR}/Textury INPUTS ${_texture_tables}
  COMMENT "Drawing the delivered texture pictures")

# The sky pictures of the perspective views, painted from the authored table
# into the textures folder (some 35 million pixels).
florvane_content_generator(sky_generator TARGET content_skies FAST
  SOURCES ${_tools}/sky/generate_skies.cpp LINK Qt6::Gui
  ARGS ${_res}/sky ${FLORVANE_BASE_DIR}/Textury INPUTS ${_res}/sky/skies.tsv
  COMMENT "Painting the sky pictures")

# The delivered sprinkler catalogue "Zavlahy1.dat", written from the authored table.
florvane_content_generator(irrigation_catalogue_generator TARGET content_irrigation
  SOURCES ${_tools}/irrigation/generate_catalogue.cpp LINK florvane_model
  ARGS ${_res}/irrigation/sprinklers.tsv ${FLORVANE_BASE_DIR}/Data/Zavlahy1.dat
  INPUTS ${_res}/irrigation/sprinklers.tsv OUTPUTS ${FLORVANE_BASE_DIR}/Data/Zavlahy1.dat
  COMMENT "Generating the delivered sprinkler catalogue")

# The delivered archive of windows, doors and openings "Onz1.dat" in the
# textures folder, written from the authored table.
florvane_content_generator(wall_object_archive_generator TARGET content_wall_objects
  SOURCES ${_tools}/wall_objects/generate_archive.cpp LINK florvane_model
  ARGS ${_res}/wall_objects/wall_objects.tsv ${FLORVANE_BASE_DIR}/Textury/Onz1.dat
  INPUTS ${_res}/wall_objects/wall_objects.tsv OUTPUTS ${FLORVANE_BASE_DIR}/Textury/Onz1.dat
  COMMENT "Generating the delivered window and door archive")

# The delivered catalogue of ready-made manufacturer products: per
# manufacturer folder of the textures folder the product files, the 2D and
# 3D drawings as DXF cache files and the preview pictures, written from the
# authored table and the products' geometry descriptions.
file(GLOB _dxf_catalogue_sources CONFIGURE_DEPENDS ${_res}/dxfcatalogue/products.tsv ${_res}/dxfcatalogue/geometry/*.txt)
florvane_content_generator(dxf_catalogue_generator TARGET content_dxf_catalogue
  SOURCES ${_tools}/dxfcatalogue/generate_catalogue.cpp ${_tools}/dxfcatalogue/catalogue_geometry.cpp LINK florvane_model
  ARGS ${_res}/dxfcatalogue ${FLORVANE_BASE_DIR}/Textury INPUTS ${_dxf_catalogue_sources}
  COMMENT "Generating the delivered catalogue of manufacturer products")

# The delivered list of recommended WMS servers "WmsDoporucene.txt" in the
# data folder, written from the authored tables.
florvane_content_generator(wms_server_list_generator TARGET content_wms_servers
  SOURCES ${_tools}/wms/generate_server_list.cpp LINK florvane_model
  ARGS ${_res}/wms/servers.tsv ${_res}/wms/notes.tsv ${FLORVANE_BASE_DIR}/Data/WmsDoporucene.txt
  INPUTS ${_res}/wms/servers.tsv ${_res}/wms/notes.tsv OUTPUTS ${FLORVANE_BASE_DIR}/Data/WmsDoporucene.txt
  COMMENT "Generating the delivered list of recommended WMS servers")

# The delivered vector plant shapes: "TVARY.DAT" and the ".VDF" files it
# names, written into the textures folder from their authored sources.
file(GLOB _shape_sources CONFIGURE_DEPENDS ${_res}/plantshapes/*)
florvane_content_generator(shape_generator TARGET content_plantshapes
  SOURCES ${_tools}/plantshapes/generate_shapes.cpp LINK florvane_model
  ARGS ${_res}/plantshapes ${FLORVANE_BASE_DIR}/Textury INPUTS ${_shape_sources}
  COMMENT "Writing the delivered vector plant shapes")

# The delivered sample price lists "Ceniky.dat" and delivery forms
# "Specifikace.dat", written from the authored tables (plants by their row in
# the plant table, which is their databank index).
file(GLOB _price_list_tables CONFIGURE_DEPENDS ${_res}/pricelists/*.tsv)
florvane_content_generator(price_list_generator TARGET content_price_lists
  SOURCES ${_tools}/pricelists/generate_price_lists.cpp LINK florvane_model
  ARGS ${_res}/pricelists ${_res}/plantdb/plants.tsv ${FLORVANE_BASE_DIR}/Data
  INPUTS ${_price_list_tables} ${_res}/plantdb/plants.tsv
  OUTPUTS ${FLORVANE_BASE_DIR}/Data/Ceniky.dat ${FLORVANE_BASE_DIR}/Data/Specifikace.dat
  COMMENT "Generating the delivered sample price lists")

# The list of changes the news window shows, beside the program.
add_custom_command(OUTPUT ${FLORVANE_BASE_DIR}/Novinky.txt
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/resources/news/Novinky.txt ${FLORVANE_BASE_DIR}/Novinky.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/news/Novinky.txt VERBATIM)
add_custom_target(content_news DEPENDS ${FLORVANE_BASE_DIR}/Novinky.txt)
add_dependencies(florvane_content content_news)

# The sample projects, built from their readable descriptions into one ZIP
# archive that the program carries as ":/rcdata/Ukazky".
add_executable(sample_generator ${CMAKE_SOURCE_DIR}/tools/samples/generate_samples.cpp)
target_link_libraries(sample_generator PRIVATE florvane_model)
florvane_moc_when_needed(sample_generator ${CMAKE_SOURCE_DIR}/tools/samples/generate_samples.cpp)
target_precompile_headers(sample_generator REUSE_FROM florvane_tool_headers)
set_target_properties(sample_generator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
file(GLOB _sample_descriptions CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/samples/*.txt)
set(_samples_zip ${CMAKE_BINARY_DIR}/samples/Ukazky.zip)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/samples)
add_custom_command(OUTPUT ${_samples_zip}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:sample_generator> ${CMAKE_SOURCE_DIR}/resources/samples
          ${FLORVANE_BASE_DIR}/Data/Dreviny.dat ${_samples_zip}
  DEPENDS sample_generator ${_sample_descriptions} ${FLORVANE_BASE_DIR}/Data/Dreviny.dat
          ${FLORVANE_BASE_DIR}/Data/Zavlahy1.dat
  COMMENT "Building the sample projects" VERBATIM)
set_source_files_properties(${_samples_zip} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS Ukazky)
qt_add_resources(florvane_ui florvane_samples PREFIX /rcdata BASE ${CMAKE_BINARY_DIR}/samples
  OPTIONS ${FLORVANE_RCC_OPTIONS} FILES ${_samples_zip})

# The Slovak translation module beside the program ("quv.SK"), joined from
# the table's pieces (resources/lang/sk/*.tsv: the Czech text, a TAB, the
# Slovak text), which are checked on the way.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB _slovak_pieces CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/lang/sk/*.tsv)
add_custom_command(OUTPUT ${FLORVANE_BASE_DIR}/bin/quv.SK
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/lang/interface_texts.py join
          ${CMAKE_SOURCE_DIR}/resources/lang/sk ${FLORVANE_BASE_DIR}/bin/quv.SK
  DEPENDS ${_slovak_pieces} ${CMAKE_SOURCE_DIR}/tools/lang/interface_texts.py
  COMMENT "Joining the Slovak texts" VERBATIM)
add_custom_target(content_languages DEPENDS ${FLORVANE_BASE_DIR}/bin/quv.SK)
add_dependencies(florvane_content content_languages)

# The delivered tree models "Modely00", one definition file for every woody
# plant of the delivered bank, from the authored habit tables.
florvane_content_generator(tree_model_generator TARGET content_tree_models
  SOURCES ${_tools}/treemodels/generate_tree_models.cpp LINK florvane_model
  ARGS ${_res}/treemodels ${_res}/plantdb/plants.tsv ${FLORVANE_BASE_DIR}
  INPUTS ${_res}/treemodels/habits.tsv ${_res}/treemodels/assignment.tsv ${_res}/plantdb/plants.tsv
  COMMENT "Writing the delivered tree models")

# The delivered plant drawings: the raster drawings of woody plants ("Vdn"
# folders) and the vector drawings of perennials (".vd2"), painted into the
# textures folder from their authored tables.
file(GLOB _plant_drawing_tables CONFIGURE_DEPENDS ${_res}/plantdrawings/*.tsv)
florvane_content_generator(plant_drawing_generator TARGET content_plant_drawings FAST
  SOURCES ${_tools}/plantdrawings/generate_plant_drawings.cpp LINK florvane_model
  ARGS ${_res}/plantdrawings ${FLORVANE_BASE_DIR}/Textury INPUTS ${_plant_drawing_tables}
  COMMENT "Painting the delivered plant drawings")

# The built-in pictures of people and animals: the authored SVG drawings
# rendered into the "Obrazky" folder of the textures folder.
file(GLOB _picture_drawings CONFIGURE_DEPENDS ${_res}/pictures/*.svg)
florvane_content_generator(picture_renderer TARGET content_pictures
  SOURCES ${_tools}/pictures/render_pictures.cpp LINK Qt6::Gui Qt6::Svg
  ARGS ${_res}/pictures ${FLORVANE_BASE_DIR}/Textury/Obrazky INPUTS ${_picture_drawings}
  COMMENT "Rendering the built-in pictures")

# The user guide: its pages written in resources/help become the HTML help of
# the base folder's "Napoveda" (with the table of help contexts F1 reads) and
# the handbook "quv.pdf"; menu items and keys come from the action table.
file(GLOB _help_sources CONFIGURE_DEPENDS ${_res}/help/*.md ${_res}/help/*.tsv ${_res}/help/*.css ${_res}/help/obrazky/*.png)
florvane_content_generator(help_builder TARGET content_help
  SOURCES ${_tools}/help/build_help.cpp LINK florvane_model
  ARGS ${_res}/help ${FLORVANE_BASE_DIR} INPUTS ${_help_sources}
  OUTPUTS ${FLORVANE_BASE_DIR}/quv.pdf ${FLORVANE_BASE_DIR}/Napoveda/index.html ${FLORVANE_BASE_DIR}/Napoveda/kontexty.txt
  COMMENT "Building the user guide and the handbook quv.pdf")
