#!/usr/bin/env bash
# check_install.sh BUILD_DIR PREFIX APP_ID: installs into PREFIX and checks the tree.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=$1 prefix=$2 id=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
icons=()
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    icons+=(share/icons/hicolor/$size/apps/$id.png share/icons/hicolor/$size/mimetypes/application-x-potmax-circuit.png)
done
expect_tree "$prefix" \
    bin/potmax \
    share/doc/potmax/copyright \
    share/man/man1/potmax.1.gz \
    share/man/it/man1/potmax.1.gz \
    share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml \
    share/mime/packages/$id.xml \
    "${icons[@]}" \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-potmax-circuit.svg
