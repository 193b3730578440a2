#!/bin/sh
# Installs the Debian packages the build needs, and only those that are missing.
set -eu
packages="cmake make g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libxcb1-dev libicu-dev fonts-dejavu-core fonts-cantarell libgtest-dev libgmock-dev libbenchmark-dev libical-dev faketime tzdata locales $*"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends $missing
