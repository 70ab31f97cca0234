# shellcheck shell=bash
# Sourced by setup.sh and test.sh: which Debian packages are installed, and installing the
# missing ones. As root it installs them with apt-get; otherwise it prints the apt-get line to
# run and stops the calling script, since nothing after it could build.

# True when the Debian package $1 is installed.
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# Installs those of the packages named that are missing.
install_missing() {
  local missing=() p
  for p in "$@"; do
    installed "$p" || missing+=("$p")
  done
  [ "${#missing[@]}" -gt 0 ] || return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # A mirror that cannot be reached for fresh lists still leaves the lists at hand.
    apt-get update -qq || echo "apt-get update failed; installing from the package lists at hand"
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "These packages are missing. Install them, then run this again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}
