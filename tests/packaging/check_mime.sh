#!/usr/bin/env bash
# check_mime.sh PREFIX APP_ID: the installed shared-mime-info file is valid and
# gives *.potmax the type that the desktop entry and the AppStream data name.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prefix=$1 id=$2
xml=$prefix/share/mime/packages/$id.xml
type=application/x-potmax-circuit

[ -f "$xml" ] || fail "no MIME type file at $xml"
report=$(xmllint --noout "$xml" 2>&1) || fail "xmllint: $report"

# The database built from this file alone, as update-mime-database builds it
# on installation, knows the type by its glob.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
database=$data/mime
mkdir -p "$database/packages"
cp "$xml" "$database/packages/"
report=$(XDG_DATA_DIRS=$data update-mime-database "$database" 2>&1) || fail "update-mime-database: $report"
[ -z "$report" ] || fail "update-mime-database: $report"
grep -qx "[0-9]*:$type:\*\.potmax" "$database/globs2" || fail "no glob *.potmax for $type: $(cat "$database/globs2")"
[ -f "$database/application/x-potmax-circuit.xml" ] || fail "the database has no $type"

# Its icon, named in the type, is in the theme at every size.
icon=${type/\//-}
grep -q "<icon name=\"$icon\"/>" "$xml" || fail "the type names no icon $icon"
[ "$(sed -n "s|^$type:||p" "$database/icons" 2>/dev/null)" = "$icon" ] ||
    fail "the database gives $type no icon $icon: $(cat "$database/icons" 2>/dev/null)"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    [ -f "$prefix/share/icons/hicolor/$size/mimetypes/$icon.png" ] || fail "no $size icon for $type"
done
[ -f "$prefix/share/icons/hicolor/scalable/mimetypes/$icon.svg" ] || fail "no scalable icon for $type"

grep -q "^MimeType=$type;\$" "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not name $type"
grep -q "<mediatype>$type</mediatype>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream data does not name $type"
