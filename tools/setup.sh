# Shared set-up of ./run and ./test: installs the Debian packages the build
# needs, generates the test locale, and wires ccache. Sourced, not executed.

LORRIMOND_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libicu-dev libboost-regex-dev libexpat1-dev libsecret-1-dev
  libhunspell-dev hunspell-en-us libcurl4-openssl-dev libsndfile1-dev
  qt6-base-dev qt6-multimedia-dev qt6-speech-dev qt6-speech-speechd-plugin libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core locales tzdata xvfb xauth poppler-utils evilwm xdotool
  openssl dovecot-pop3d nodejs clang
)

lorrimond_missing_packages() {
  local pkg
  for pkg in "${LORRIMOND_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      printf '%s\n' "$pkg"
  done
}

lorrimond_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

lorrimond_install_packages() {
  local missing
  missing=$(lorrimond_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing Debian packages:" $missing
  lorrimond_as_root apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive lorrimond_as_root apt-get install -y -qq --no-install-recommends $missing
}

lorrimond_ensure_locale() {
  locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$' && return 0
  lorrimond_as_root sed -i 's/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/' /etc/locale.gen
  lorrimond_as_root locale-gen >/dev/null
}

lorrimond_setup() {
  lorrimond_install_packages
  lorrimond_ensure_locale
  export CCACHE_BASEDIR="$LORRIMOND_ROOT"
  export CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS=time_macros
  LORRIMOND_JOBS=${LORRIMOND_JOBS:-$(nproc)}
}

# Configures (when needed) and builds one build folder: $1 folder, rest CMake options.
lorrimond_build() {
  local dir=$1
  shift
  cmake -S "$LORRIMOND_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$LORRIMOND_JOBS"
}
