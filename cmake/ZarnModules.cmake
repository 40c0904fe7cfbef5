# Engine-style modules for CMake: each module is a directory with a <Name>.Build.cs that names its
# dependencies, built as an object library so that every static registration in it reaches the
# executables that link it (a static archive would let the linker drop unreferenced registrations).

set(ZARN_GENERATED_DIR "${CMAKE_BINARY_DIR}/Generated")
set_property(GLOBAL PROPERTY ZARN_KNOWN_MODULES "")

# Reads the dependency lists of a Build.cs file. Only the AddRange(new string[] { ... }) form that the
# project uses is understood; anything else that mentions dependencies stops the configure step, so the
# build can never quietly disagree with the file.
function(zarn_read_build_cs file out_public out_private)
  file(READ "${file}" text)
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  # CMake treats ';' as a list separator: give statements another terminator before matching.
  string(REPLACE ";" "@END@" text "${text}")
  foreach(kind Public Private)
    set(names "")
    string(REGEX MATCHALL "${kind}DependencyModuleNames[^@]*@END@" stmts "${text}")
    foreach(stmt IN LISTS stmts)
      if(NOT stmt MATCHES "AddRange[ \t\r\n]*\\([ \t\r\n]*new[ \t\r\n]+string[ \t\r\n]*\\[[ \t\r\n]*\\][ \t\r\n]*{([^}]*)}[ \t\r\n]*\\)[ \t\r\n]*@END@")
        string(REPLACE "@END@" ";" stmt "${stmt}")
      message(FATAL_ERROR "${file}: cannot read '${stmt}': expected ${kind}DependencyModuleNames.AddRange(new string[] { \"Module\", ... });")
      endif()
      string(REGEX MATCHALL "\"[^\"]*\"" quoted "${CMAKE_MATCH_1}")
      foreach(q IN LISTS quoted)
        string(REPLACE "\"" "" q "${q}")
        list(APPEND names "${q}")
      endforeach()
    endforeach()
    set(${kind}_names "${names}")
  endforeach()
  set(${out_public} "${Public_names}" PARENT_SCOPE)
  set(${out_private} "${Private_names}" PARENT_SCOPE)
endfunction()

# zarn_module(<Name> DIR <dir> [API <MACRO>] [REFLECTED] [LIBS <external libs...>])
# Sources: every .cpp under <dir> except Tests/ and <dir>/Main.cpp. Include roots: <dir>/Public and <dir>/Classes when they
# exist (engine layout), else <dir> itself (game-module layout), plus the module's generated headers.
function(zarn_module name)
  cmake_parse_arguments(M "REFLECTED" "DIR;API" "LIBS" ${ARGN})
  set(build_cs "${M_DIR}/${name}.Build.cs")
  if(NOT EXISTS "${build_cs}")
    message(FATAL_ERROR "module ${name}: ${build_cs} is missing")
  endif()
  zarn_read_build_cs("${build_cs}" public_deps private_deps)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${build_cs}")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${M_DIR}/*.cpp")
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" dir_re "${M_DIR}")
  list(FILTER sources EXCLUDE REGEX "^${dir_re}/Tests/")
  # A Main.cpp beside the Build.cs is a program's entry point, compiled into the executable only.
  list(REMOVE_ITEM sources "${M_DIR}/Main.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${M_DIR}/*.h")
  list(FILTER headers EXCLUDE REGEX "^${dir_re}/Tests/")

  add_library(${name} OBJECT ${sources} ${headers})
  # The game's frame runs in these modules: optimised builds vectorise them.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O3>)
  set(includes "")
  foreach(sub Public Classes)
    if(EXISTS "${M_DIR}/${sub}")
      list(APPEND includes "${M_DIR}/${sub}")
    endif()
  endforeach()
  if(NOT includes)
    set(includes "${M_DIR}")
  endif()
  target_include_directories(${name} PUBLIC ${includes})
  if(EXISTS "${M_DIR}/Private")
    target_include_directories(${name} PRIVATE "${M_DIR}/Private")
  endif()
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)

  if(NOT M_API)
    string(TOUPPER "${name}_API" M_API)
  endif()
  # Everything is linked into one executable, so the export macro marks nothing; it is still the
  # marker the reflection generator reads for "required API" classes.
  target_compile_definitions(${name} PUBLIC "${M_API}=")

  set_property(GLOBAL PROPERTY ZARN_MODULE_DEPS_${name} "${public_deps};${private_deps}")
  set_property(GLOBAL PROPERTY ZARN_MODULE_PUBLIC_DEPS_${name} "${public_deps}")
  set_property(GLOBAL PROPERTY ZARN_MODULE_PRIVATE_DEPS_${name} "${private_deps}")
  set_property(GLOBAL PROPERTY ZARN_MODULE_API_${name} "${M_API}")
  set_property(GLOBAL PROPERTY ZARN_MODULE_REFLECTED_${name} "${M_REFLECTED}")
  set_property(GLOBAL PROPERTY ZARN_MODULE_HEADERS_${name} "${headers}")
  set_property(GLOBAL PROPERTY ZARN_MODULE_DIR_${name} "${M_DIR}")
  set_property(GLOBAL APPEND PROPERTY ZARN_KNOWN_MODULES ${name})
  if(M_LIBS)
    target_link_libraries(${name} PUBLIC ${M_LIBS})
  endif()

  if(M_REFLECTED)
    zarn_reflect(${name})
  endif()
endfunction()

# Runs the reflection generator over the module's headers. It writes <Header>.generated.h for every
# reflected header and one <Module>.gen.cpp with the registration glue, all in the build tree.
function(zarn_reflect name)
  get_property(headers GLOBAL PROPERTY ZARN_MODULE_HEADERS_${name})
  get_property(api GLOBAL PROPERTY ZARN_MODULE_API_${name})
  get_property(dir GLOBAL PROPERTY ZARN_MODULE_DIR_${name})
  set(out "${ZARN_GENERATED_DIR}/${name}")
  file(MAKE_DIRECTORY "${out}/Inc")
  set(gen_cpp "${out}/${name}.gen.cpp")
  set(byproducts "")
  foreach(h IN LISTS headers)
    get_filename_component(base "${h}" NAME_WE)
    file(STRINGS "${h}" hits REGEX "#include[ \t]*\"${base}\\.generated\\.h\"")
    if(hits)
      list(APPEND byproducts "${out}/Inc/${base}.generated.h")
    endif()
  endforeach()
  set(list_file "${out}/${name}.headers.txt")
  string(REPLACE ";" "\n" header_lines "${headers}")
  file(WRITE "${list_file}.in" "${header_lines}\n")
  configure_file("${list_file}.in" "${list_file}" COPYONLY)
  # The records of every reflected module this one builds on: their classes are the bases and
  # property types of this module's declarations.
  get_property(direct GLOBAL PROPERTY ZARN_MODULE_DEPS_${name})
  zarn_module_closure(closure ${direct})
  set(dep_args "")
  set(dep_files "")
  foreach(d IN LISTS closure)
    get_property(refl GLOBAL PROPERTY ZARN_MODULE_REFLECTED_${d})
    if(refl)
      set(f "${ZARN_GENERATED_DIR}/${d}/${d}.reflection.json")
      list(APPEND dep_args --deps "${f}")
      list(APPEND dep_files "${f}")
    endif()
  endforeach()
  add_custom_command(
    OUTPUT "${gen_cpp}" "${out}/${name}.reflection.json"
    BYPRODUCTS ${byproducts}
    COMMAND HeaderTool --module ${name} --api ${api} --root "${dir}" --headers "${list_file}" --out "${out}" ${dep_args}
    DEPENDS HeaderTool ${headers} "${list_file}" ${dep_files}
    COMMENT "Reflecting ${name}"
    VERBATIM)
  add_custom_target(${name}_Reflection DEPENDS "${gen_cpp}")
  target_sources(${name} PRIVATE "${gen_cpp}")
  target_include_directories(${name} PUBLIC "${out}/Inc")
  add_dependencies(${name} ${name}_Reflection)
endfunction()

# Resolves module dependencies once every module is declared: an unknown module named in a Build.cs
# stops the configure step with the file that names it.
function(zarn_resolve_modules)
  get_property(mods GLOBAL PROPERTY ZARN_KNOWN_MODULES)
  foreach(m IN LISTS mods)
    get_property(pub GLOBAL PROPERTY ZARN_MODULE_PUBLIC_DEPS_${m})
    get_property(priv GLOBAL PROPERTY ZARN_MODULE_PRIVATE_DEPS_${m})
    get_property(dir GLOBAL PROPERTY ZARN_MODULE_DIR_${m})
    foreach(d IN LISTS pub priv)
      if(NOT d IN_LIST mods)
        message(FATAL_ERROR "${dir}/${m}.Build.cs: depends on module \"${d}\", which this build does not have")
      endif()
    endforeach()
    if(pub)
      target_link_libraries(${m} PUBLIC ${pub})
    endif()
    if(priv)
      target_link_libraries(${m} PRIVATE ${priv})
    endif()
    # Reflection of a module reads the generated headers of the modules it includes.
    foreach(d IN LISTS pub priv)
      if(TARGET ${d}_Reflection)
        add_dependencies(${m} ${d}_Reflection)
      endif()
    endforeach()
  endforeach()
endfunction()

# The modules a module needs, itself included, dependencies first.
function(zarn_module_closure out)
  set(result "")
  set(stack ${ARGN})
  while(stack)
    list(POP_FRONT stack m)
    if(m IN_LIST result)
      continue()
    endif()
    list(APPEND result ${m})
    get_property(deps GLOBAL PROPERTY ZARN_MODULE_DEPS_${m})
    list(APPEND stack ${deps})
  endwhile()
  list(REVERSE result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Links an executable against modules and everything they need, each module's objects exactly once.
function(zarn_link_modules target)
  zarn_module_closure(mods ${ARGN})
  target_link_libraries(${target} PRIVATE ${mods})
endfunction()
