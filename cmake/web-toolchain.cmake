# The browser's build (scripts/web.sh): Emscripten's own toolchain file, with what Debian's
# Emscripten 3.1.6 and node 20 need mended around it, so that `cmake --build` and `ctest` in
# build-web/ work without a prepared shell.
#
# - Test programs run under node. emcmake would name `node --experimental-wasm-threads`, which
#   node 20 refuses, and node 20's own fetch breaks this Emscripten's loader, so node runs
#   with --no-experimental-fetch.
# - Linking at -O2 and above runs Emscripten's JS optimiser, which needs Debian's acorn module
#   from /usr/share/nodejs: every link runs with NODE_PATH pointing there.

find_program(JC_EM_CONFIG em-config)
if(NOT JC_EM_CONFIG)
  message(FATAL_ERROR "No Emscripten (em-config): apt-get install emscripten")
endif()
execute_process(COMMAND ${JC_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE jc_em_root
                OUTPUT_STRIP_TRAILING_WHITESPACE)

find_program(JC_NODE NAMES node nodejs)
if(JC_NODE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${JC_NODE};--no-experimental-fetch"
      CACHE STRING "How test programs run: node, without its own fetch")
endif()

include("${jc_em_root}/cmake/Modules/Platform/Emscripten.cmake")

set(JC_NODE_PATH "/usr/share/nodejs" CACHE PATH "Where Debian keeps the JS optimiser's modules")
set(CMAKE_C_LINKER_LAUNCHER env "NODE_PATH=${JC_NODE_PATH}")
set(CMAKE_CXX_LINKER_LAUNCHER env "NODE_PATH=${JC_NODE_PATH}")
