#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
# The installed tool speaks Slovak under a Slovak locale: installed into a scratch prefix, and into a
# scratch usr/ whose bin/ also holds a file named "locale", as /usr/bin does (glibc's program).
#   language_test.sh BUILD SCRATCH
set -euo pipefail
build=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
# The build tree's own manifest belongs to the user's installation: kept aside and put back.
manifest=$build/install_manifest.txt
[ -e "$manifest" ] && cp "$manifest" "$scratch/users_manifest.txt"
restore() {
    if [ -e "$scratch/users_manifest.txt" ]; then cp "$scratch/users_manifest.txt" "$manifest"; else rm -f "$manifest"; fi
}
trap restore EXIT

slovak="Ukáže plán premenovania v adresári; nič nepremenuje"
fail=0
speaks_slovak() { # PREFIX WHAT
    local out
    out=$(env -i PATH=/usr/bin:/bin HOME="$scratch/home" LANG=sk_SK.UTF-8 "$1/bin/kodrava2" --help 2>&1) || true
    if grep -qF "$slovak" <<<"$out"; then
        echo "ok: $2 speaks Slovak"
    else
        echo "FAIL: $2 does not speak Slovak; its --help began:"
        head -5 <<<"$out"
        fail=1
    fi
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
speaks_slovak "$scratch/prefix" "an installation in a scratch prefix"

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
printf '#!/bin/sh\n' >"$scratch/usr/bin/locale"
chmod +x "$scratch/usr/bin/locale"
speaks_slovak "$scratch/usr" "an installation whose bin/ holds a program named locale"

# English where the locale asks for it, from the same installation.
if env -i PATH=/usr/bin:/bin HOME="$scratch/home" LANG=C.UTF-8 "$scratch/usr/bin/kodrava2" --help 2>&1 |
    grep -qF "Show the rename plan of a directory; rename nothing"; then
    echo "ok: the same installation speaks English under C.UTF-8"
else
    echo "FAIL: no English under C.UTF-8"
    fail=1
fi
rm -rf "$scratch"
exit $fail
