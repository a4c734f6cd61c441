# Sourced by the build scripts. vorlu_configure_options <folder> sets `options`, what CMake is
# given to configure that build folder. A new folder gets Ninja (it compiles a library's sources
# while the libraries it links are still being built, where make waits for them) and clang when
# it is installed and neither CC nor CXX is set: clang compiles the program and its tests with
# about a third less processor time than g++. Otherwise CMake takes CC and CXX, or the system's
# compiler (g++). A folder keeps the compiler it was made with. VORLU_WARNINGS_AS_ERRORS=ON in
# the environment makes every compiler warning an error (CI); the folder keeps it until
# VORLU_WARNINGS_AS_ERRORS=OFF.
vorlu_configure_options() {
  options=()
  if [ ! -f "$1/CMakeCache.txt" ]; then
    options+=(-G Ninja)
    if [ -z "${CC:-}" ] && [ -z "${CXX:-}" ] && command -v clang >/dev/null && command -v clang++ >/dev/null; then
      options+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    fi
  fi
  if [ -n "${VORLU_WARNINGS_AS_ERRORS:-}" ]; then
    options+=(-DVORLU_WARNINGS_AS_ERRORS="$VORLU_WARNINGS_AS_ERRORS")
  fi
}
