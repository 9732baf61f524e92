#!/usr/bin/env bash
# check_metainfo.sh PREFIX APP_ID SOURCE_DIR: the installed AppStream data validates
# without warnings, alone and together with the desktop entry and icons.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prefix=$1 id=$2 source=$3
metainfo=$prefix/share/metainfo/$id.metainfo.xml

for mode in "validate --no-net --pedantic $metainfo" "validate-tree --no-net $prefix"; do
    # shellcheck disable=SC2086
    report=$(appstreamcli $mode 2>&1) || fail "appstreamcli $mode: $report"
    # The developer is given as AppStream 1.0 has it; a validator older than
    # 1.0 does not know the tag yet.
    if dpkg --compare-versions "$(appstreamcli --version | sed -n 's/^AppStream version: //p')" lt 1.0; then
        report=$(grep -v ': unknown-tag developer$' <<<"$report" || true)
    fi
    # Errors, warnings, infos and pedantic notes all fail.
    ! grep -q '^[EWIP]: ' <<<"$report" || fail "appstreamcli $mode: $report"
    grep -q 'Validation was successful' <<<"$report" || fail "appstreamcli $mode: $report"
done

grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
grep -q '<p xml:lang="it">' "$metainfo" || fail "no Italian description"
grep -q '<name>Maximum Power to the Load</name>' "$metainfo" || fail "no English name"
grep -q '<name xml:lang="it">Potenza massima al carico</name>' "$metainfo" || fail "no Italian name"
grep -q '<summary xml:lang="it">' "$metainfo" || fail "no Italian summary"
# Each screenshot is one that scripts/screenshots makes, captioned in both languages.
images=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|.*/docs/screenshots/||; s|</image>||')
[ "$(wc -l <<<"$images")" -eq "$(ls "$source/docs/screenshots" | wc -l)" ] ||
    fail "the metainfo lists $(wc -l <<<"$images") screenshots: $images"
for image in $images; do
    [ -f "$source/docs/screenshots/$image" ] || fail "screenshot $image is not in docs/screenshots"
done
[ "$(grep -c '<caption xml:lang="it">' "$metainfo")" -eq "$(wc -l <<<"$images")" ] ||
    fail "not every screenshot has an Italian caption"
grep -q '<url type="homepage">https://github.com/potmax/potmax</url>' "$metainfo" || fail "no homepage"
grep -q '<url type="bugtracker">https://github.com/potmax/potmax/issues</url>' "$metainfo" || fail "no bug tracker"
grep -q '<developer id="[^"]*">' "$metainfo" || fail "no developer with its id"
# Every release has its notes.
[ "$(grep -c '<release ' "$metainfo")" -eq "$(grep -c '<release [^>]*[^/]>' "$metainfo")" ] ||
    fail "a release has no notes"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the AppStream licence is not GPL-3.0-or-later"
