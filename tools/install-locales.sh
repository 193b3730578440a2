#!/bin/sh
# Generates the C library's locales the checks use, where they are missing: `tools/install-locales.sh de_DE he_IL`.
set -eu
missing=""
for name in "$@"; do
    locale -a | grep -qx "$name.utf8" || missing="$missing $name"
done
[ -z "$missing" ] && exit 0
sh "$(dirname "$0")/install-deps.sh" locales
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
for name in $missing; do
    echo "generating the locale $name.UTF-8"
    $sudo sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen || echo "$name.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
done
$sudo locale-gen
