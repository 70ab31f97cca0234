#!/usr/bin/env bash
# The game in a web page: installs what the browser's build needs (Debian packages), builds it
# into build-web/ and serves the page.
#
#   bash scripts/web.sh                      build, then serve on http://127.0.0.1:8000
#   bash scripts/web.sh --address 0.0.0.0    serve to other machines too (a phone on the same
#                                            network opens http://THIS-MACHINE:8000)
#   bash scripts/web.sh --port 8080          another port
#   bash scripts/web.sh --build-only         build, do not serve
#   bash scripts/web.sh --tests              the test suite for node as well (GoogleTest)
#
# It needs Emscripten, CMake, Ninja, Python (the server) and the sources of pugixml, which
# Debian's -dev package does not ship: they come from Debian's source package, fetched once
# with apt-get source into build-web/deps/ through a private apt configuration (the system's
# sources are left as they are). As root it installs missing packages with apt-get; otherwise
# it prints the apt-get line to run and stops. JC_JOBS (default: every core) and JC_WERROR
# (default OFF) shape the build; JC_NATIVE_JEWELS names a native jewels whose runs the suite
# compares with the WebAssembly build's.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${JC_JOBS:-$(nproc)}"
werror="${JC_WERROR:-OFF}"
address=127.0.0.1
port=8000
serve=yes
tests=no
while [ $# -gt 0 ]; do
  case "$1" in
    --address) address="${2:?--address needs an address}"; shift ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    --build-only) serve=no ;;
    --tests) tests=yes ;;
    -h | --help) sed -n '2,19p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option '$1' (--address, --port, --build-only, --tests, --help)"; exit 2 ;;
  esac
  shift
done

packages=(emscripten cmake ninja-build python3 dpkg-dev)
[ "$tests" = yes ] && packages+=(googletest)
# shellcheck source=scripts/packages.sh
source "$here/scripts/packages.sh"
install_missing "${packages[@]}"

build="$here/build-web"
deps="$build/deps"
mkdir -p "$deps"

# pugixml's source, from Debian's source package of the version the system's -dev package has.
pugixml="$(find "$deps" -maxdepth 1 -type d -name 'pugixml-*' | sort | tail -n 1)"
if [ -z "$pugixml" ] || [ ! -f "$pugixml/src/pugixml.cpp" ]; then
  apt_dir="$deps/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  echo "deb-src http://deb.debian.org/debian $codename main" >"$apt_dir/sources.list"
  apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
               -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  echo "Fetching pugixml's source from Debian (apt-get source pugixml)"
  apt-get "${apt_options[@]}" -qq update
  (cd "$deps" && apt-get "${apt_options[@]}" -qq source pugixml 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
  rm -rf "$apt_dir"
  pugixml="$(find "$deps" -maxdepth 1 -type d -name 'pugixml-*' | sort | tail -n 1)"
  [ -n "$pugixml" ] && [ -f "$pugixml/src/pugixml.cpp" ] ||
    { echo "web.sh: no pugixml source in $deps"; exit 1; }
fi

options=(-DCMAKE_TOOLCHAIN_FILE="$here/cmake/web-toolchain.cmake" -DJC_PUGIXML_SOURCE="$pugixml"
         -DJC_WERROR="$werror" -DCMAKE_BUILD_TYPE=RelWithDebInfo
         -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2)
if [ "$tests" = yes ]; then
  options+=(-DJC_TESTS=ON -DJC_NATIVE_JEWELS="${JC_NATIVE_JEWELS:-}")
else
  options+=(-DJC_TESTS=OFF)
fi
cmake -S "$here" -B "$build" -G Ninja "${options[@]}" >/dev/null
if [ "$tests" = yes ]; then
  cmake --build "$build" --parallel "$jobs"
else
  cmake --build "$build" --parallel "$jobs" --target jewels_site
fi

[ "$serve" = yes ] || exit 0
shown="$address"
[ "$address" = 0.0.0.0 ] && shown="$(hostname -I 2>/dev/null | awk '{print $1}')"
echo "Jewel Cascade is served on http://${shown:-$address}:$port/ (Ctrl-C stops it)"
exec python3 -m http.server --bind "$address" --directory "$build/site" "$port"
