#!/usr/bin/env bash
# package-test.sh BUILD_DIR VERSION DRIVER_LIBRARY
# Builds the Debian package, checks its name, dependencies and files, unpacks it into
# a temporary root and runs the unpacked program from another folder with an empty
# home: it must find its English language file under usr/share/tolvex, keep its
# settings in the user's configuration folder and write nothing into usr/bin.
set -euo pipefail
build=$1 version=$2 driver=$3

for tool in dpkg dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "Skipped: $tool is missing (Debian packages dpkg-dev, desktop-file-utils, appstream)."
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
problem() {
    echo "FAIL: $*"
    problems=$((problems + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
deb=$work/out/tolvex_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    ls "$work/out"
    echo "FAIL: no $(basename "$deb")"
    exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
# libqt6network6 through the network plugin, which the program loads, not links.
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6; do
    [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] ||
        problem "Depends lacks $lib: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
for file in usr/bin/tolvex usr/share/tolvex/russian.lng usr/share/tolvex/english.lng \
    usr/share/applications/tolvex.desktop usr/share/icons/hicolor/scalable/apps/tolvex.svg \
    usr/share/metainfo/org.example.tolvex.metainfo.xml usr/share/man/man1/tolvex.1.gz \
    usr/lib/tolvex/libtolvex_network.so; do
    [ -f "$root/$file" ] || problem "the package lacks /$file"
done
desktop-file-validate "$root/usr/share/applications/tolvex.desktop" ||
    problem "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.tolvex.metainfo.xml" ||
    problem "appstreamcli validate"
for option in --screenshot --window --group --print-to TOLVEX_HOME tolvex.ini; do
    zcat "$root/usr/share/man/man1/tolvex.1.gz" | sed 's/\\-/-/g' | grep -q -- "$option" ||
        problem "the manual page does not name $option"
done

# The unpacked program, run as a user would: another folder, an empty home, and the
# unpacked usr/bin writable (the test may run as root).
mkdir -p "$work/home" "$work/elsewhere"
mkdir -m 700 "$work/runtime"
chmod u+w "$root/usr/bin"
before=$(ls -A "$root/usr/bin")
status=0
(cd "$work/elsewhere" &&
    env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=offscreen \
        LD_PRELOAD="$driver" timeout 120 "$root/usr/bin/tolvex") || status=$?
[ "$status" -eq 0 ] || problem "the unpacked program ended with $status"
ini=$work/home/.config/Tolvex/tolvex/tolvex.ini
if [ -f "$ini" ]; then
    grep -q '^english=1' "$ini" || problem "English is not saved in $ini: $(cat "$ini")"
    grep -q '^Spisok_material=' "$ini" || problem "the material is not saved in $ini"
else
    problem "no settings file in the user's configuration folder"
    find "$work" -name tolvex.ini
fi
[ "$(ls -A "$root/usr/bin")" = "$before" ] ||
    problem "written into usr/bin: $(ls -A "$root/usr/bin" | tr '\n' ' ')"
[ -z "$(ls -A "$work/elsewhere")" ] ||
    problem "written into the working folder: $(ls -A "$work/elsewhere" | tr '\n' ' ')"

[ "$problems" -eq 0 ] && echo "The package installs and runs."
exit $((problems > 0))
