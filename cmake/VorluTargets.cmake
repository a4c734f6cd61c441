# Common settings for every Vorlu target.
function(vorlu_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
endfunction()

# Two shared precompiled headers, one for the logic libraries and one for the
# window libraries: the Qt headers in everyday use, built once and reused by
# every library of that kind. (Whole Qt modules would make each one hundreds of
# megabytes to load per source file.)
# <QVariantList> brings Qt's JSON and CBOR headers, a quarter of a second of each
# source that includes it (more than a hundred do).
set(VORLU_PCH_CORE
  <QString> <QStringList> <QVariant> <QVariantList> <QList> <QHash> <QMap> <QSet> <QObject> <QDate>
  <QDir> <QFile> <QFileInfo> <QTemporaryDir> <QProcess> <QTimer> <QColor> <QImage> <QRegularExpression>
  <functional> <memory> <optional> <vector>)
set(VORLU_PCH_GUI ${VORLU_PCH_CORE}
  <QWidget> <QDialog> <QMainWindow> <QLabel> <QLineEdit> <QPlainTextEdit> <QPushButton> <QComboBox>
  <QCheckBox> <QRadioButton> <QGroupBox> <QFrame> <QBoxLayout> <QGridLayout> <QMenu> <QMenuBar>
  <QToolBar> <QAction> <QTableWidget> <QHeaderView> <QPainter> <QEvent> <QKeyEvent> <QApplication>)

file(WRITE ${CMAKE_BINARY_DIR}/vorlu_pch_anchor.cpp "// anchor for the shared precompiled headers\n")
add_library(vorlu_pch_core STATIC ${CMAKE_BINARY_DIR}/vorlu_pch_anchor.cpp)
target_link_libraries(vorlu_pch_core PUBLIC Qt6::Core Qt6::Gui)
target_precompile_headers(vorlu_pch_core PRIVATE ${VORLU_PCH_CORE})
vorlu_target_defaults(vorlu_pch_core)

add_library(vorlu_pch_gui STATIC ${CMAKE_BINARY_DIR}/vorlu_pch_anchor.cpp)
target_link_libraries(vorlu_pch_gui PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(vorlu_pch_gui PRIVATE ${VORLU_PCH_GUI})
vorlu_target_defaults(vorlu_pch_gui)

option(VORLU_UNITY_LIBRARIES "Compile each library's sources in batches" ON)

# vorlu_library(<name> [WIDGETS] SOURCES ... LIBS ...)
# A library's sources are compiled eight to a batch (unity build), so names in
# anonymous namespaces and static functions must differ between its files.
function(vorlu_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui ${ARG_LIBS})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
    target_precompile_headers(${name} REUSE_FROM vorlu_pch_gui)
  else()
    target_precompile_headers(${name} REUSE_FROM vorlu_pch_core)
  endif()
  vorlu_target_defaults(${name})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VORLU_UNITY_LIBRARIES} UNITY_BUILD_BATCH_SIZE 8)
  vorlu_moc_if_needed(${name} ${ARG_SOURCES})
endfunction()

# Runs moc only for a target whose headers declare a Q_OBJECT or Q_GADGET class
# (looked at when CMake configures).
function(vorlu_moc_if_needed target)
  foreach(source ${ARGN})
    if(source MATCHES "\\.h$")
      if(NOT IS_ABSOLUTE ${source})
        set(source ${CMAKE_CURRENT_SOURCE_DIR}/${source})
      endif()
      file(STRINGS ${source} meta REGEX "^[ \t]*Q_(OBJECT|GADGET)")
      if(meta)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# vorlu_group_executables(<group> <folder> [UNDER_TOOLS] [EXCEPT target ...]):
# every executable defined in <folder> and below (with UNDER_TOOLS, only those
# built from a tools/ folder) is left out of the default build and built by the
# target <group> instead.
function(vorlu_group_executables group folder)
  cmake_parse_arguments(ARG "UNDER_TOOLS" "" "EXCEPT" ${ARGN})
  set(members "")
  set(folders ${folder})
  while(folders)
    list(POP_FRONT folders dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      get_target_property(type ${t} TYPE)
      if(NOT type STREQUAL "EXECUTABLE" OR t IN_LIST ARG_EXCEPT)
        continue()
      endif()
      if(ARG_UNDER_TOOLS)
        get_target_property(sources ${t} SOURCES)
        list(FILTER sources INCLUDE REGEX "(^|/)tools/")
        if(NOT sources)
          continue()
        endif()
      endif()
      set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL ON)
      list(APPEND members ${t})
    endforeach()
  endwhile()
  add_custom_target(${group})
  if(members)
    add_dependencies(${group} ${members})
  endif()
endfunction()
