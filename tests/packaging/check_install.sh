#!/usr/bin/env bash
# check_install.sh BUILD_DIR PREFIX APP_ID: installs into PREFIX and checks the tree.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=$1 prefix=$2 id=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
expect_tree "$prefix" \
    bin/potmax \
    share/doc/potmax/copyright \
    share/man/man1/potmax.1.gz \
    share/man/it/man1/potmax.1.gz \
    share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml \
    share/mime/packages/$id.xml \
    share/icons/hicolor/16x16/apps/$id.png \
    share/icons/hicolor/32x32/apps/$id.png \
    share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/scalable/apps/$id.svg
