# Sourced by ./run and ./test: installs the Debian packages the build needs when any is
# missing (as root), or prints the exact apt-get line and stops; Python writes the fuzz seeds
# at build time (fuzz/make_seeds.py). `ensure_packages test` adds what only the tests need:
# clang 14 with its fuzzer library, the desktop-entry checker, the X tools that read a
# window's class and the exFAT tools that give a test a folder that folds case; `ensure_packages
# web` what the web build needs (below).
LESSON_PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libx11-dev libxcb1-dev libxcb-damage0-dev libcairo2-dev libfontconfig-dev
libfreetype-dev libgtest-dev libbenchmark-dev fonts-ipafont-gothic fonts-liberation xvfb xauth python3"
LESSON_TEST_PACKAGES="clang clang-14 libclang-rt-14-dev desktop-file-utils x11-utils exfatprogs exfat-fuse"
# The web build's (`ensure_packages web`, and the tests'): the compiler for WebAssembly, node for
# lesson-replay.js, fontTools to cut the fonts, the browsers of the tests (Chromium over its DevTools
# protocol, Firefox ESR over WebDriver BiDi, WebKitGTK's MiniBrowser under WebKitWebDriver, on
# xvfb), and numpy and PIL to hold their screenshots against lesson-replay's pictures; and what
# reads the pages as a screen reader does (web/tests/a11y_desktop.py): a D-Bus session with the
# AT-SPI bus, pyatspi, Orca speaking through speech-dispatcher, a window manager and xdotool.
LESSON_WEB_PACKAGES="emscripten nodejs python3-fonttools python3-brotli chromium firefox-esr webkit2gtk-driver
python3-websocket python3-numpy python3-pil dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca speech-dispatcher
speech-dispatcher-espeak-ng openbox xdotool"

ensure_packages() {
  local missing="" wanted="$LESSON_PACKAGES" group
  for group in "$@"; do
    case "$group" in
      test) wanted="$wanted $LESSON_TEST_PACKAGES" ;;
      web) wanted="$wanted $LESSON_WEB_PACKAGES" ;;
      npm) wanted="$wanted npm" ;;  # Debian's npm, for a node that comes without one
    esac
  done
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" != 0 ]; then
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y$missing"
    exit 1
  fi
  echo "Installing:$missing"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
}

# The web tests' npm packages (web/tests/axe/: axe-core at the version its lockfile pins):
# installed with `npm ci` when that version is not there, and left alone when it is, so that a
# machine that has them needs no network.
ensure_npm_packages() {
  local dir=web/tests/axe want have
  want=$(node -p "require('./$dir/package-lock.json').packages['node_modules/axe-core'].version")
  have=$(node -p "require('./$dir/node_modules/axe-core/package.json').version" 2>/dev/null || true)
  [ "$want" = "$have" ] && return 0
  # npm comes with some builds of node; Debian's is a package of its own.
  command -v npm >/dev/null || ensure_packages npm
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
}
