#!/usr/bin/env bash
# Runs a command as on a minimal Debian system, whose only faces are those of fonts-dejavu-core:
# fontconfig is given a configuration that knows those files alone, and Wine's fonts, which
# the program loads from their folder itself, are hidden by an empty folder mounted over theirs
# in a mount namespace of the command's own.
# Usage: with_dejavu_only.sh COMMAND [ARGUMENT...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
core_faces=$(dpkg-query -L fonts-dejavu-core | grep '\.ttf$') \
    || { echo "fonts-dejavu-core is not installed" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pelmira-fonts.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/faces" "$work/cache"
for face in $core_faces; do
    ln -s "$face" "$work/faces/"
done
cat >"$work/fonts.conf" <<CONFIG
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/faces</dir>
  <cachedir>$work/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONFIG
export FONTCONFIG_FILE="$work/fonts.conf"
unshare --map-root-user --mount bash -c \
    'mount -t tmpfs -o size=1m,mode=755 none /usr/share/wine/fonts && exec "$@"' with_dejavu_only "$@"
