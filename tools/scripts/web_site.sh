# Sourced by ./run web and ./test: `build_web_site` builds the web version into build-web/
# (the programs for the browser, tools/lesson-replay.js for node, and site/, the static site)
# with Debian's emscripten, which downloads nothing (no ports are used). The site's icons are
# the desktop build's (make-icon in build/), which it builds first. Needs packages.sh's web
# packages. Its arguments are passed to the configuring of build-web/, which they make anew
# (./test asks for warnings as errors).
build_web_site() {
  if [ -f build/build.ninja ]; then
    ninja -C build build.ninja >/dev/null
  else
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  local icons=() name
  for name in $(cut -d' ' -f1 build/programs.txt); do icons+=("${name}_icons"); done
  ninja -C build "${icons[@]}" >/dev/null
  # Debian's emscripten runs its JavaScript tools with node, which finds Debian's acorn here.
  export NODE_PATH=/usr/share/nodejs
  if [ ! -f build-web/build.ninja ] || [ $# -gt 0 ]; then
    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DLESSONS_ICONS_DIR=$PWD/build/desktop/icons" \
      "$@" >/dev/null
  fi
  ninja -C build-web
}
