#!/usr/bin/env bash
# The desktop files validate, lintian finds nothing to warn of in the Debian package, the
# package installs on this machine, and the installed program runs from the PATH: `tools/check-install.sh <build folder>` (after `make package`).
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
desktop-file-validate data/org.dorvex.Dorvex.desktop
appstreamcli validate --no-net "$build/data/org.dorvex.Dorvex.metainfo.xml"
deb=$(ls "$build"/dorvex_*.deb)
# Debian's own package checker: any error or warning fails the check.
lintian --fail-on error,warning --display-info "$deb"
echo "lintian: no error, no warning"
# Qt loads its Wayland plugin at run time, out of dpkg-shlibdeps' sight.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -qw qt6-wayland <<<"$recommends" || { echo "FAIL: the package does not recommend qt6-wayland" >&2; exit 1; }
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$(realpath "$deb")"
installed=$(command -v dorvex)
echo "installed: $installed ($(dpkg-query -W -f='${Package} ${Version}' dorvex))"
[ "$installed" = /usr/bin/dorvex ] || { echo "FAIL: dorvex on the PATH is $installed, not the package's" >&2; exit 1; }
dorvex --version
