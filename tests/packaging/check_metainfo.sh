#!/usr/bin/env bash
# check_metainfo.sh PREFIX APP_ID: the installed AppStream data validates
# without warnings, alone and together with the desktop entry and icons.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
prefix=$1 id=$2
metainfo=$prefix/share/metainfo/$id.metainfo.xml

for mode in "validate --no-net --pedantic $metainfo" "validate-tree --no-net $prefix"; do
    # shellcheck disable=SC2086
    report=$(appstreamcli $mode 2>&1) || fail "appstreamcli $mode: $report"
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
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the AppStream licence is not GPL-3.0-or-later"
