# The game's content, made from the text sources in assets/ by the authoring program: the catalogue,
# the index groups, the payloads and the bundles go to content/ beside bin/ (the game looks for them
# at <executable>/../content), and the generated headers to generated/.

set(VELMORA_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)
set(VELMORA_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
set(VELMORA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

# Every source, so that editing one cell or one picture reruns the build, which then redoes only
# what depends on that file. New and removed files are seen at the next configure, which the glob
# triggers by itself.
file(GLOB_RECURSE velmora_asset_sources CONFIGURE_DEPENDS ${VELMORA_ASSETS_DIR}/*)
# A file moved or checked out keeps an old time, older than the last run: the list of sources, which
# is rewritten only when it changes, makes such a file count too.
string(REPLACE ";" "\n" velmora_asset_list "${velmora_asset_sources}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/content_sources.txt CONTENT "${velmora_asset_list}\n" @ONLY)

# The manifest is rewritten by every successful run, so it serves as the run's stamp; a failed run
# leaves it older than the sources and the next build tries again.
# The generated headers are named as by-products, so that a header the run rewrites makes what
# includes it build again in the same build; a header made again the same keeps its file and time.
file(GLOB velmora_table_sources CONFIGURE_DEPENDS ${VELMORA_ASSETS_DIR}/ScriptableObject/Excel/*.tsv)
set(velmora_generated_headers
  ${VELMORA_GENERATED_DIR}/content/catalogue/resource_id.h
  ${VELMORA_GENERATED_DIR}/content/catalogue/resource_folder.h
  ${VELMORA_GENERATED_DIR}/content/index/load_addressables.h
  ${VELMORA_GENERATED_DIR}/content/save/local_data_properties.h)
foreach(table IN LISTS velmora_table_sources)
  get_filename_component(table_name ${table} NAME_WE)
  list(APPEND velmora_generated_headers ${VELMORA_GENERATED_DIR}/content/tables/${table_name}.h)
endforeach()
add_custom_command(
  OUTPUT ${VELMORA_CONTENT_DIR}/.manifest
  BYPRODUCTS ${velmora_generated_headers}
  COMMAND velmora-author build --assets ${VELMORA_ASSETS_DIR} --out ${VELMORA_CONTENT_DIR}
          --generated ${VELMORA_GENERATED_DIR}
  DEPENDS velmora-author ${velmora_asset_sources} ${CMAKE_CURRENT_BINARY_DIR}/content_sources.txt
  COMMENT "Building the content"
  USES_TERMINAL)
add_custom_target(content DEPENDS ${VELMORA_CONTENT_DIR}/.manifest)

add_dependencies(velmora content)
add_dependencies(velmora_foundation content)
get_target_property(velmora_foundation_type velmora_foundation TYPE)
if(velmora_foundation_type STREQUAL "INTERFACE_LIBRARY")
  target_include_directories(velmora_foundation INTERFACE ${VELMORA_GENERATED_DIR})
else()
  target_include_directories(velmora_foundation PUBLIC ${VELMORA_GENERATED_DIR})
endif()
