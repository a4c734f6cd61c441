# qpdf 11.3's JSON.hh (Debian 12's) defaults the destructor of its nested JSON_array, which holds
# a std::vector<JSON>, inside class JSON, where JSON is not yet complete. Since C++20 that
# destructor is constexpr, and clang instantiates it on the spot and refuses the header (g++
# waits until the class is complete; qpdf 11.4 moved the definition out). With clang the qpdf
# users read a copy of that header, written into the build folder, whose destructor is declared
# inline there and defaulted just after class JSON (inline, so that the class's vtable stays in
# libqpdf); everything else in it stays as installed.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  find_file(VORLU_QPDF_JSON_HH qpdf/JSON.hh PATHS ${QPDF_INCLUDE_DIRS} NO_CACHE REQUIRED)
  file(READ ${VORLU_QPDF_JSON_HH} json_hh)
  set(in_class "virtual ~JSON_array() = default;")
  string(FIND "${json_hh}" "${in_class}" at)
  if(at GREATER -1)
    string(REPLACE "${in_class}" "inline virtual ~JSON_array();" json_hh "${json_hh}")
    string(REGEX REPLACE "(#endif[^\n]*\n*)$" "inline JSON::JSON_array::~JSON_array() = default;\n\n\\1"
           json_hh "${json_hh}")
    set(dir ${CMAKE_BINARY_DIR}/qpdf_json)
    set(written "")
    if(EXISTS ${dir}/qpdf/JSON.hh)
      file(READ ${dir}/qpdf/JSON.hh written)
    endif()
    # Rewritten only when it differs, so a new configure does not rebuild the qpdf users.
    if(NOT written STREQUAL json_hh)
      file(WRITE ${dir}/qpdf/JSON.hh "${json_hh}")
    endif()
    target_include_directories(PkgConfig::QPDF SYSTEM BEFORE INTERFACE ${dir})
  endif()
endif()
